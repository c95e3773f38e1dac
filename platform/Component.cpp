/*
 * Links a component to its engine: turning it on or off passes to the engine, and its routines go
 * through the engine's scheduler, with the component as their owner.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace platform {

Component::~Component() = default;

Engine& Component::engine() const { return owner_->engine(); }

bool Component::isActiveAndEnabled() const {
  // The owner check comes before its use, as a fresh copy is not attached to an object yet and
  // counts as inactive.
  return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is already stored here; for a component not yet created, destroyed or on a hidden
  // object, nothing more happens now.
  if (!owner_ || !created_ || destroyed_ || !owner_->activeInHierarchy()) return;
  if (enabled) {
    engine().wakeComponent(*this);
  } else {
    engine().disableComponent(*this);
  }
}

RoutineId Component::startRoutine(Routine routine) {
  Engine& e = engine();
  // A disabled component may still start a routine; only a hidden object or a destroyed component
  // prevents it.
  if (!owner_->activeInHierarchy() || destroyed_) {
    e.log().warning("a routine was started on \"" + owner_->path() +
                    "\", which is hidden or destroyed; it does not run (show the object first)");
    return 0;
  }
  return e.routines().start(*this, std::move(routine), e.frameCount());
}

void Component::stopRoutine(RoutineId id) { engine().routines().stop(id); }

void Component::stopAllRoutines() {
  // The count spares the scheduler a call when this component has no routines.
  if (routineCount_ > 0) engine().routines().stopAllOf(*this);
}

bool Component::isRoutineRunning(RoutineId id) const { return engine().routines().isRunning(id); }

}  // namespace platform
