#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

// Makes its object a moving body: colliders on the object and below it belong to the body
// (see Collider::attachedRigidBody), and the physics step moves the object by its velocity,
// speeding it up with gravity when useGravity is set. Kinematic bodies are moved only by the
// game. Nothing pushes a body back: there is no collision response. A disabled body neither
// moves nor owns colliders.
class RigidBody : public ComponentOf<RigidBody> {
 public:
  RigidBody() = default;
  RigidBody(const RigidBody& other)
      : ComponentOf(other),
        useGravity(other.useGravity),
        isKinematic(other.isKinematic),
        velocity(other.velocity) {}

  bool useGravity = true;
  bool isKinematic = false;
  // World units per second, in world space.
  Vec3 velocity{0, 0, 0};

  // Gravity or a velocity moves it.
  bool isMoving() const override;

 protected:
  void onEnable() final;
  void onDisable() final;
};

}  // namespace platform
