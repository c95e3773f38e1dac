/*
 * Moves a slider one step nearer its end at each call, and reports false once there is nothing
 * left to climb.
 */
#include "screens/SliderFill.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Slider.h"
#include "platform/Tweens.h"

namespace screens {

bool SliderFill::stepUp() {
  const float value = slider_->value();
  const float end = std::min(target_, slider_->maxValue());
  if (value >= end) return false;
  // From 2 towards a target of 3.5, the value goes to 3, then 3.5.
  slider_->setValue(std::min(value + 1, end));
  settle();
  shake_ = platform::shakePosition(slider_->gameObject(), 0.1f, {0.2f, 0, 0}, 3, 90, false, true);
  return true;
}

}  // namespace screens
