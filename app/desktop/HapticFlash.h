#pragma once
// Haptics on a desktop, which cannot shake in the hand: each pulse flashes the screen's edge
// for a moment, fading out. Drawing it never changes the game.
#include "platform/Math.h"

namespace app {

class UiRenderer;

class HapticFlash {
 public:
  static constexpr float kSeconds = 0.18f;

  void pulse() { left_ = kSeconds; }
  bool isFlashing() const { return left_ > 0; }
  // Draws the flash as it is now and lets frameTime of it pass.
  void draw(UiRenderer& ui, platform::Vec2 screen, float frameTime);

 private:
  float left_ = 0;
};

}  // namespace app
