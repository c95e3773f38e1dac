#include "platform/RoutineScheduler.h"

#include <algorithm>
#include <limits>

#include "platform/Component.h"

namespace platform {

namespace {
// Frame times summed in double still miss exact sums such as 48 / 60 by an ulp.
constexpr double kWaitTolerance = 1e-6;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
  for (auto& slot : slots_)
    if (!slot->dead) kill(*slot);
}

RoutineId RoutineScheduler::start(Component& owner, Routine routine, std::uint64_t frame) {
  auto slot = std::make_unique<Slot>(Slot{nextId_++, &owner, routine.release(), frame});
  Slot& ref = *slot;
  ++owner.routineCount_;
  slots_.push_back(std::move(slot));
  resume(ref, frame);
  return ref.id;
}

void RoutineScheduler::resume(Slot& slot, std::uint64_t frame) {
  slot.running = true;
  slot.handle.resume();
  slot.running = false;
  slot.suspendedFrame = frame;
  const std::exception_ptr error = slot.handle.promise().error;
  if (slot.dead) {
    // Stopped while it ran: its frame could only go once it had yielded.
    slot.handle.destroy();
    slot.handle = {};
  } else if (slot.handle.done()) {
    kill(slot);
  }
  if (error) std::rethrow_exception(error);
}

void RoutineScheduler::kill(Slot& slot) {
  slot.dead = true;
  --slot.owner->routineCount_;
  if (!slot.running) {
    slot.handle.destroy();
    slot.handle = {};
  }
}

void RoutineScheduler::stop(RoutineId id) {
  for (auto& slot : slots_)
    if (slot->id == id && !slot->dead) return kill(*slot);
}

void RoutineScheduler::stopAllOf(const Component& owner) {
  for (auto& slot : slots_)
    if (slot->owner == &owner && !slot->dead) kill(*slot);
}

bool RoutineScheduler::isRunning(RoutineId id) const {
  return std::any_of(slots_.begin(), slots_.end(),
                     [&](const auto& slot) { return slot->id == id && !slot->dead; });
}

std::size_t RoutineScheduler::liveCount() const {
  return static_cast<std::size_t>(
      std::count_if(slots_.begin(), slots_.end(), [](const auto& slot) { return !slot->dead; }));
}

double RoutineScheduler::secondsUntilDue() const {
  double soonest = std::numeric_limits<double>::infinity();
  for (const auto& slot : slots_) {
    if (slot->dead) continue;
    const auto& promise = slot->handle.promise();
    switch (promise.wait) {
      case WaitKind::Seconds:
        soonest = std::min(soonest, std::max(0.0, promise.seconds - promise.elapsed));
        break;
      case WaitKind::Until:
      case WaitKind::While:
        break;
      case WaitKind::NextFrame:
      case WaitKind::EndOfFrame:
      case WaitKind::Running:
        return 0;
    }
  }
  return soonest;
}

void RoutineScheduler::runFrame(double frameTime, std::uint64_t frame) {
  const std::size_t count = slots_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Slot& slot = *slots_[i];
    if (slot.dead || slot.suspendedFrame >= frame) continue;
    auto& promise = slot.handle.promise();
    bool due = false;
    switch (promise.wait) {
      case WaitKind::Seconds:
        promise.elapsed += frameTime;
        due = promise.elapsed + kWaitTolerance >= promise.seconds;
        break;
      case WaitKind::Until:
        due = promise.condition();
        break;
      case WaitKind::While:
        due = !promise.condition();
        break;
      case WaitKind::NextFrame:
      case WaitKind::Running:
        due = true;
        break;
      case WaitKind::EndOfFrame:
        break;
    }
    if (due && !slot.dead) resume(slot, frame);
  }
  compact();
}

void RoutineScheduler::runEndOfFrame(std::uint64_t frame) {
  const std::size_t count = slots_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Slot& slot = *slots_[i];
    if (slot.dead || slot.handle.promise().wait != WaitKind::EndOfFrame) continue;
    slot.handle.promise().wait = WaitKind::Running;
    resume(slot, frame);
  }
  compact();
}

void RoutineScheduler::compact() {
  for (auto& slot : slots_)
    if (slot->dead && slot->handle) {
      slot->handle.destroy();
      slot->handle = {};
    }
  slots_.erase(std::remove_if(slots_.begin(), slots_.end(), [](const auto& s) { return s->dead; }),
               slots_.end());
}

}  // namespace platform
