#pragma once
// A behaviour attached to a scene object. The engine calls its moments in this order:
// - onCreate:   once, when the object is first shown in the hierarchy of a live scene
//               (at once for an object made shown, or when a scene build or a copy finishes).
// - onEnable:   right after onCreate and at every later show of the object or enabling of
//               the component; synchronously, inside the call that shows or enables.
// - onDisable:  at every hide of the object or disabling of the component, synchronously;
//               and before onDestroy when a shown object is destroyed.
// - onStart:    once, in the first frame that begins with the component enabled and shown,
//               before its first onUpdate; never inside the call that enabled it, so fields
//               set right after enabling are seen.
// - onUpdate:   every frame while enabled and shown (after onStart).
// - onTriggerEnter / onTriggerExit: when a trigger collider of this object starts or stops
//               touching another collider (see PhysicsWorld.h).
// - onDestroy:  at the end of the frame in which the object or component was destroyed, if
//               onCreate ran.
// Timed sequences started with startRoutine stop when the object is hidden or destroyed
// (not when the component is merely disabled).
// A moment that throws is logged with the object's path and the component's type, and ends
// there; the engine goes on with the next calls as if it had returned.
#include <memory>
#include <string>

#include "platform/Routine.h"

namespace platform {

class Collider;
class Engine;
class GameObject;
class ReferenceMap;

class Component {
 public:
  virtual ~Component();

  GameObject& gameObject() const { return *owner_; }
  Engine& engine() const;

  // Disabled components get no onUpdate and no onStart; their object still counts as shown.
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, not destroyed, and its object shown in a live scene.
  bool isActiveAndEnabled() const;
  bool isDestroyed() const { return destroyed_; }
  bool hasStarted() const { return started_; }
  // Whether the next frames may show something new because of this component: while no
  // component moves and nothing else is due, a front end draws nothing (FrameDemand.h). A
  // component with an onUpdate of its own moves, unless it overrides this to say when it
  // rests; one without moves only until its first onUpdate has shown it has none.
  virtual bool isMoving() const { return !updatesNothing_; }

  RoutineId startRoutine(Routine routine);
  void stopRoutine(RoutineId id);
  void stopAllRoutines();
  bool isRoutineRunning(RoutineId id) const;

  // A token that expires when the component goes; see Weak.h.
  std::weak_ptr<const void> lifetimeToken() const { return lifetime_; }

  // A copy of this component for a copied object; references into the copied tree are then
  // redirected by remapReferences. Derive from ComponentOf<T> to get it from T's copy
  // constructor.
  virtual std::unique_ptr<Component> clone() const = 0;
  // Redirects the component's references to objects and components of a copied tree to
  // their copies; references outside the copied tree stay as they are.
  virtual void remapReferences(ReferenceMap&) {}

 protected:
  Component() = default;
  // Copies only what a scene author set: the enabled flag. The copy starts unattached.
  Component(const Component& other) : enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;

  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onStart() {}
  // Only a component without an onUpdate of its own runs this one (an override never calls
  // it): it marks the component as one the engine no longer needs to update.
  virtual void onUpdate() { updatesNothing_ = true; }
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  virtual void onDestroy() {}

 private:
  friend class Engine;
  friend class GameObject;
  friend class PhysicsWorld;
  friend class RoutineScheduler;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool enabledCalled_ = false;
  bool destroyed_ = false;
  bool updatesNothing_ = false;
  int routineCount_ = 0;
  std::size_t updaterIndex_ = static_cast<std::size_t>(-1);
  std::shared_ptr<const void> lifetime_ = std::make_shared<int>(0);
};

// Gives a component class its clone() from its copy constructor. Base is Component or an
// abstract component class deriving from it.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
 public:
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace platform
