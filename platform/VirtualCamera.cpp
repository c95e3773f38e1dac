/*
 * Works out a camera's eye and target from current transforms at each call, and keeps the camera
 * registered with the engine only while enabled.
 */
#include "platform/VirtualCamera.h"

#include "platform/CameraBrain.h"
#include "platform/Engine.h"

namespace platform {

Vec3 VirtualCamera::eyePosition() const {
  if (follow) return follow->transform().position() + followOffset;
  return gameObject().transform().position();
}

Vec3 VirtualCamera::targetPosition() const {
  if (lookAt) return lookAt->transform().position() + lookOffset;
  // Starting from the eye keeps the object's own forward direction even while following.
  return eyePosition() + gameObject().transform().forward();
}

void VirtualCamera::onEnable() { engine().cameras().add(*this); }

void VirtualCamera::onDisable() { engine().cameras().remove(*this); }

}  // namespace platform
