/*
 * Opens a door's leaves by turning their hinges once the animator reports the opening state.
 * onStart records the shut angles, which onUpdate needs as its base.
 */
#include "run/DoorSwing.h"

#include <algorithm>

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/ReferenceMap.h"
#include "platform/Tween.h"

namespace Vantorel::Helpers {

namespace {

void turn(platform::GameObject* hinge, float degrees) {
  if (!hinge) return;
  platform::Vec3 euler = hinge->transform().localEulerAngles();
  euler.y = degrees;
  hinge->transform().setLocalEulerAngles(euler);
}

float shutAngle(const platform::GameObject* hinge) {
  return hinge ? hinge->transform().localEulerAngles().y : 0;
}

}  // namespace

void DoorSwing::onStart() {
  leftShut_ = shutAngle(LeftHinge);
  rightShut_ = shutAngle(RightHinge);
}

void DoorSwing::onUpdate() {
  const auto* animator = gameObject().getComponent<platform::Animator>();
  if (!animator || animator->currentState() != "DoorOpen" || progress_ >= 1) return;
  // A SwingTime of 0 or less opens the door in one frame, avoiding the division.
  progress_ = SwingTime > 0 ? std::min(1.0f, progress_ + engine().deltaTime() / SwingTime) : 1;
  const auto open = static_cast<float>(platform::easedProgress(platform::Ease::OutQuad, progress_));
  // Angles are computed from the shut angle, so nothing accumulates: halfway in time the easing
  // gives 0.75, and 100 degrees becomes 75.
  turn(LeftHinge, leftShut_ - OpenAngle * open);
  turn(RightHinge, rightShut_ + OpenAngle * open);
}

void DoorSwing::remapReferences(platform::ReferenceMap& map) {
  map(LeftHinge);
  map(RightHinge);
}

}  // namespace Vantorel::Helpers
