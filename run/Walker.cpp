#include "run/Walker.h"

#include <cmath>

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace Vantorel::Helpers {

namespace {

constexpr float kStride = 0.5f;   // units a step covers
constexpr float kBounce = 0.04f;  // how high a step lifts the figure

}  // namespace

void Walker::onStart() {
  baseY_ = gameObject().transform().localPosition().y;
  if (auto* animator = gameObject().getComponent<platform::Animator>()) animator->play("Walk");
}

void Walker::onUpdate() {
  auto& transform = gameObject().transform();
  const float step = Speed * engine().deltaTime();
  walked_ += step;
  platform::Vec3 at =
      transform.localPosition() + transform.localRotation() * platform::Vec3(step, 0, 0);
  at.y = baseY_ + kBounce * std::abs(std::sin(walked_ / kStride * 3.14159265f));
  transform.setLocalPosition(at);
  if (walked_ >= Distance) engine().destroy(gameObject());
}

}  // namespace Vantorel::Helpers
