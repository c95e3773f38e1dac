#pragma once
// A score slider climbing to its target in whole steps, with a small sideways shake at each
// step. The screens that fill their sliders pace the steps themselves.
#include "platform/Tween.h"

namespace platform {
class Slider;
}

namespace screens {

class SliderFill {
 public:
  SliderFill() = default;
  SliderFill(platform::Slider& slider, float target) : slider_(&slider), target_(target) {}

  // Below its target and its maximum, the slider goes up by 1 (no further than either) and
  // shakes sideways; a shake still running is finished first, so the slider never drifts from
  // its place. Returns whether it moved.
  bool stepUp();
  // Ends a running shake, with the slider back in its place.
  void settle() const { shake_.kill(true); }

 private:
  platform::Slider* slider_ = nullptr;
  float target_ = 0;
  platform::Tween shake_;
};

}  // namespace screens
