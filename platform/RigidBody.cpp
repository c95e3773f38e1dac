/*
 * Ties registration with the physics world to enabling, so a disabled body is not registered.
 */
#include "platform/RigidBody.h"

#include "platform/Engine.h"
#include "platform/PhysicsWorld.h"

namespace platform {

void RigidBody::onEnable() { engine().physics().registerBody(*this); }

void RigidBody::onDisable() { engine().physics().unregisterBody(*this); }

// Kinematic wins: such a body reports false even with a velocity.
bool RigidBody::isMoving() const { return !isKinematic && (useGravity || velocity != Vec3(0)); }

}  // namespace platform
