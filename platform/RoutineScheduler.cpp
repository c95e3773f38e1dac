#include "platform/RoutineScheduler.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/Component.h"
#include "platform/Guarded.h"

namespace platform {

namespace {

// Frame times summed in double still miss exact sums such as 48 / 60 by an ulp.
constexpr double kWaitTolerance = 1e-6;

// A coroutine of the tree that waits for time, not for children, and that this pass has not
// looked at yet.
detail::RoutineFrame* uncheckedLeaf(detail::RoutineFrame& frame, std::uint64_t pass) {
  if (frame.children.empty()) return frame.lastPass == pass ? nullptr : &frame;
  for (detail::RoutineFrame* child : frame.children)
    if (auto* leaf = uncheckedLeaf(*child, pass)) return leaf;
  return nullptr;
}

detail::RoutineFrame* firstUnstarted(detail::RoutineFrame& frame) {
  if (!frame.started) return &frame;
  for (detail::RoutineFrame* child : frame.children)
    if (auto* unstarted = firstUnstarted(*child)) return unstarted;
  return nullptr;
}

// The soonest of the tree's leaves: a parent awaiting children waits for them.
double leafSecondsUntilDue(const detail::RoutineFrame& frame) {
  if (!frame.children.empty()) {
    double soonest = std::numeric_limits<double>::infinity();
    for (const detail::RoutineFrame* child : frame.children)
      soonest = std::min(soonest, leafSecondsUntilDue(*child));
    return soonest;
  }
  switch (frame.wait) {
    case WaitKind::Seconds:
      return std::max(0.0, frame.seconds - frame.elapsed);
    case WaitKind::Until:
    case WaitKind::While:
      return std::numeric_limits<double>::infinity();
    case WaitKind::NextFrame:
    case WaitKind::EndOfFrame:
    case WaitKind::Running:
    case WaitKind::Children:  // handed on within this frame
      return 0;
  }
  return 0;
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
  for (auto& slot : slots_)
    if (!slot->dead) kill(*slot);
}

RoutineId RoutineScheduler::start(Component& owner, Routine routine, std::uint64_t frame) {
  Routine::Handle handle = routine.release();
  Frame* root = handle ? &handle.promise() : nullptr;
  if (root && root->started) {  // it ran as a child already, and is done
    handle.destroy();
    root = nullptr;
  }
  detail::requireFresh(root);
  auto slot = std::make_unique<Slot>(Slot{nextId_++, &owner, root});
  Slot& ref = *slot;
  ++owner.routineCount_;
  slots_.push_back(std::move(slot));
  drive(ref, *root, frame);
  return ref.id;
}

void RoutineScheduler::drive(Slot& slot, Frame& first, std::uint64_t frame) {
  slot.running = true;
  const bool stepped = guardCall(log_, slot.owner, "a routine step", [&] {
    for (Frame* f = &first; f && !slot.dead; f = nextToResume(slot, *f)) {
      f->started = true;
      f->lastPass = pass_;
      f->handle.resume();
      f->suspendedFrame = frame;
      if (f->error) std::rethrow_exception(f->error);
    }
  });
  slot.running = false;
  if (slot.dead) {
    // Stopped while it ran: its coroutines could only go once they had yielded.
    destroyTree(slot);
  } else if (!stepped || slot.root->handle.done()) {
    kill(slot);
  }
}

RoutineScheduler::Frame* RoutineScheduler::nextToResume(Slot& slot, Frame& resumed) {
  if (!resumed.handle.done()) return firstUnstarted(*slot.root);
  // A child ended: its parent goes on now (and a firstOf stops its other children then).
  Frame* parent = resumed.parent;
  if (parent) parent->children.clear();
  return parent;
}

bool RoutineScheduler::isDue(Slot& slot, Frame& leaf, double frameTime, std::uint64_t frame,
                             bool endOfFrame) {
  if (endOfFrame) return leaf.wait == WaitKind::EndOfFrame;
  if (leaf.suspendedFrame >= frame) return false;
  switch (leaf.wait) {
    case WaitKind::Seconds:
      leaf.elapsed += frameTime;
      return leaf.elapsed + kWaitTolerance >= leaf.seconds;
    case WaitKind::Until:
    case WaitKind::While:
      return conditionMet(slot, leaf);
    case WaitKind::NextFrame:
    case WaitKind::Running:
      return true;
    case WaitKind::EndOfFrame:
    case WaitKind::Children:
      return false;
  }
  return false;
}

bool RoutineScheduler::conditionMet(Slot& slot, Frame& leaf) {
  bool holds = false;
  slot.running = true;  // the condition may hide the owner
  const bool checked =
      guardCall(log_, slot.owner, "a routine's wait condition", [&] { holds = leaf.condition(); });
  slot.running = false;
  if (slot.dead) {
    destroyTree(slot);
  } else if (!checked) {
    kill(slot);
  }
  return !slot.dead && holds == (leaf.wait == WaitKind::Until);
}

void RoutineScheduler::runPass(double frameTime, std::uint64_t frame, bool endOfFrame) {
  ++pass_;
  // Routines started during the pass first run in the next one.
  const std::size_t count = slots_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Slot& slot = *slots_[i];
    while (!slot.dead) {
      Frame* leaf = uncheckedLeaf(*slot.root, pass_);
      if (!leaf) break;
      leaf->lastPass = pass_;
      if (isDue(slot, *leaf, frameTime, frame, endOfFrame)) {
        drive(slot, *leaf, frame);
      } else if (leaf == slot.root) {
        break;  // a routine awaiting no child has no other leaf
      }
    }
  }
  compact();
}

void RoutineScheduler::runFrame(double frameTime, std::uint64_t frame) {
  runPass(frameTime, frame, false);
}

void RoutineScheduler::runEndOfFrame(std::uint64_t frame) { runPass(0, frame, true); }

void RoutineScheduler::kill(Slot& slot) {
  slot.dead = true;
  ++deadSlots_;
  --slot.owner->routineCount_;
  if (!slot.running) destroyTree(slot);
}

void RoutineScheduler::destroyTree(Slot& slot) {
  // The root's coroutine owns the children it awaits, so they go with it.
  if (slot.root) slot.root->handle.destroy();
  slot.root = nullptr;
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

std::vector<const Component*> RoutineScheduler::liveOwners() const {
  std::vector<const Component*> owners;
  for (const auto& slot : slots_)
    if (!slot->dead) owners.push_back(slot->owner);
  return owners;
}

double RoutineScheduler::secondsUntilDue() const {
  double soonest = std::numeric_limits<double>::infinity();
  for (const auto& slot : slots_)
    if (!slot->dead && slot->root) soonest = std::min(soonest, leafSecondsUntilDue(*slot->root));
  return soonest;
}

void RoutineScheduler::compact() {
  if (deadSlots_ == 0) return;
  deadSlots_ = 0;
  for (auto& slot : slots_)
    if (slot->dead) destroyTree(*slot);
  slots_.erase(std::remove_if(slots_.begin(), slots_.end(), [](const auto& s) { return s->dead; }),
               slots_.end());
}

}  // namespace platform
