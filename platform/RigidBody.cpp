#include "platform/RigidBody.h"

#include "platform/Engine.h"
#include "platform/PhysicsWorld.h"

namespace platform {

void RigidBody::onEnable() { engine().physics().registerBody(*this); }

void RigidBody::onDisable() { engine().physics().unregisterBody(*this); }

}  // namespace platform
