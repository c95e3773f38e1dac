/*
 * Passes the stored value through clamped() again after each change to the value, the range or the
 * whole-number mode.
 */
#include "platform/Slider.h"

#include <algorithm>
#include <cmath>

namespace platform {

float Slider::clamped(float value) const {
  // The bounds are sorted first because std::clamp needs low <= high, and the minimum may be above
  // the maximum while a caller sets them one by one.
  float v = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
  return whole_ ? std::round(v) : v;
}

void Slider::setMinValue(float min) {
  min_ = min;
  value_ = clamped(value_);
}

// Set the range before the value: with the default maximum of 1, setValue(5) stores 1, and raising
// the maximum to 10 afterwards does not bring the 5 back.
void Slider::setMaxValue(float max) {
  max_ = max;
  value_ = clamped(value_);
}

void Slider::setValue(float value) { value_ = clamped(value); }

void Slider::setWholeNumbers(bool whole) {
  whole_ = whole;
  value_ = clamped(value_);
}

float Slider::normalizedValue() const {
  return max_ == min_ ? 0.0f : (value_ - min_) / (max_ - min_);
}

}  // namespace platform
