/*
 * Registers a collider with the physics world while it is enabled and shown, finds the body it
 * moves with and boxes its shape.
 */
#include "platform/Collider.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/PhysicsWorld.h"
#include "platform/RigidBody.h"

namespace platform {

WorldBox boundsOf(const WorldShape& shape) {
  if (const auto* box = std::get_if<WorldBox>(&shape)) return *box;
  const auto& capsule = std::get<WorldCapsule>(shape);
  const Vec3 reach(capsule.radius);
  // Minimum and maximum are taken per axis, so the order of the ends does not matter: ends at y 0
  // and 2 with radius 0.5 span -0.5 to 2.5.
  return {glm::min(capsule.a, capsule.b) - reach, glm::max(capsule.a, capsule.b) + reach};
}

RigidBody* Collider::attachedRigidBody() const {
  for (const GameObject* o = &gameObject(); o; o = o->parent()) {
    for (std::size_t i = 0; i < o->componentCount(); ++i) {
      // A disabled or destroyed body is passed over, and the search goes on to later components
      // and then up the parents.
      auto* body = dynamic_cast<RigidBody*>(&o->component(i));
      if (body && body->isActiveAndEnabled()) return body;
    }
  }
  return nullptr;
}

void Collider::onEnable() { engine().physics().registerCollider(*this); }

void Collider::onDisable() { engine().physics().unregisterCollider(*this); }

}  // namespace platform
