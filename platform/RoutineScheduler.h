#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Routine.h"

namespace platform {

class Component;
class Log;

// Runs the routines of every component: part of the engine's frame. Each started routine is
// a tree of coroutines (itself and the children it awaits); the passes resume its leaves.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(Log& log) : log_(log) {}
  RoutineScheduler(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the routine up to its first wait and keeps it for later frames.
  RoutineId start(Component& owner, Routine routine, std::uint64_t frame);
  void stop(RoutineId id);
  void stopAllOf(const Component& owner);
  bool isRunning(RoutineId id) const;
  std::size_t liveCount() const;
  // The components that own the live routines, one entry per routine.
  std::vector<const Component*> liveOwners() const;
  // Seconds of frame time until the first routine is due: 0 when one waits for the next
  // frame, the rest of the shortest timed wait, infinity when the others wait on conditions
  // (which only the frames that run for other reasons check) or there are none.
  double secondsUntilDue() const;

  // The frame's routine pass: resumes every routine whose wait is over.
  void runFrame(double frameTime, std::uint64_t frame);
  // The end-of-frame pass: resumes the routines waiting for the end of this frame.
  void runEndOfFrame(std::uint64_t frame);

 private:
  using Frame = detail::RoutineFrame;
  struct Slot {
    RoutineId id;
    Component* owner;
    Frame* root;  // null once destroyed
    bool dead = false;
    bool running = false;
  };

  void runPass(double frameTime, std::uint64_t frame, bool endOfFrame);
  // Whether the leaf's wait is over in this pass.
  bool isDue(Slot& slot, Frame& leaf, double frameTime, std::uint64_t frame, bool endOfFrame);
  // Calls a waitUntil/waitWhile condition; one that throws ends the routine.
  bool conditionMet(Slot& slot, Frame& leaf);
  // Resumes first, then whatever it hands on to (a child it awaits, the parent of a child that
  // ended), until every coroutine of the routine waits; a throw ends the routine.
  void drive(Slot& slot, Frame& first, std::uint64_t frame);
  Frame* nextToResume(Slot& slot, Frame& resumed);
  void kill(Slot& slot);
  void destroyTree(Slot& slot);
  void compact();

  Log& log_;
  std::vector<std::unique_ptr<Slot>> slots_;
  RoutineId nextId_ = 1;
  std::size_t deadSlots_ = 0;  // killed since the last compact
  std::uint64_t pass_ = 0;
};

}  // namespace platform
