#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Routine.h"

namespace platform {

class Component;

// Runs the routines of every component: part of the engine's frame.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the routine up to its first co_await and keeps it for later frames.
  RoutineId start(Component& owner, Routine routine, std::uint64_t frame);
  void stop(RoutineId id);
  void stopAllOf(const Component& owner);
  bool isRunning(RoutineId id) const;
  std::size_t liveCount() const;
  // Seconds of frame time until the first routine is due: 0 when one waits for the next
  // frame, the rest of the shortest timed wait, infinity when the others wait on conditions
  // (which only the frames that run for other reasons check) or there are none.
  double secondsUntilDue() const;

  // The frame's routine pass: resumes every routine whose wait is over.
  void runFrame(double frameTime, std::uint64_t frame);
  // The end-of-frame pass: resumes the routines waiting for the end of this frame.
  void runEndOfFrame(std::uint64_t frame);

 private:
  struct Slot {
    RoutineId id;
    Component* owner;
    Routine::Handle handle;
    std::uint64_t suspendedFrame;
    bool dead = false;
    bool running = false;
  };

  void resume(Slot& slot, std::uint64_t frame);
  void kill(Slot& slot);
  void compact();

  std::vector<std::unique_ptr<Slot>> slots_;
  RoutineId nextId_ = 1;
};

}  // namespace platform
