#include "run/Rotator.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace Vantorel::Helpers {

void Rotator::onUpdate() {
  const float degreesPerSpeed = Reverse ? -10.0f : 10.0f;
  gameObject().transform().rotateWorld(
      {0, 1, 0}, degreesPerSpeed * engine().deltaTime() * static_cast<float>(Speed));
}

}  // namespace Vantorel::Helpers
