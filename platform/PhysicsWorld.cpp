#include "platform/PhysicsWorld.h"

namespace platform {

void PhysicsWorld::step(float) { (void)engine_; }

}  // namespace platform
