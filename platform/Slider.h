#pragma once
#include "platform/Color.h"
#include "platform/Component.h"

namespace platform {

// A horizontal bar that shows a value between a minimum and a maximum. The value is always
// kept inside the range (and whole when wholeNumbers is set), also when the range changes.
class Slider : public ComponentOf<Slider> {
 public:
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  float value() const { return value_; }
  bool wholeNumbers() const { return whole_; }
  void setMinValue(float min);
  void setMaxValue(float max);
  void setValue(float value);
  void setWholeNumbers(bool whole);
  // The value as a fraction of the range, 0 when the range is empty.
  float normalizedValue() const;

  Color fillColor{0.3f, 0.8f, 0.4f, 1};
  Color backColor{0.15f, 0.15f, 0.2f, 1};

 private:
  float clamped(float value) const;
  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
  bool whole_ = false;
};

}  // namespace platform
