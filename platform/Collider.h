#pragma once
// A collider: a shape on a scene object that reports trigger contacts and stops ray casts.
// The rules of contacts and ray casts are in PhysicsWorld.h.
#include <cstdint>
#include <variant>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

class RigidBody;

// A collider's shape in world space, worked out from its transform when asked.
struct WorldBox {  // axis-aligned
  Vec3 min;
  Vec3 max;
};
struct WorldCapsule {  // the segment a-b swept by the radius
  Vec3 a;
  Vec3 b;
  float radius;
};
using WorldShape = std::variant<WorldBox, WorldCapsule>;

// The axis-aligned box around a shape.
WorldBox boundsOf(const WorldShape& shape);

class Collider : public Component {
 public:
  // A trigger reports contacts; a pair of colliders needs at least one.
  bool isTrigger = false;
  // The middle of the shape, in the object's own space.
  Vec3 center{0, 0, 0};

  virtual WorldShape worldShape() const = 0;
  WorldBox worldBounds() const { return boundsOf(worldShape()); }
  // The body the collider moves with: the first enabled RigidBody on its object, else on the
  // nearest ancestor that has one; null when none is shown.
  RigidBody* attachedRigidBody() const;

 protected:
  Collider() = default;
  Collider(const Collider& other)
      : Component(other), isTrigger(other.isTrigger), center(other.center) {}

  // Joins the physics world while shown and enabled.
  void onEnable() final;
  void onDisable() final;

 private:
  friend class PhysicsWorld;
  // Set by the world while registered, fresh at each registration; 0 otherwise.
  std::uint64_t registration_ = 0;
};

}  // namespace platform
