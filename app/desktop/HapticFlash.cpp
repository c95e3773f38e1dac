/*
 * Draws four translucent panels along the screen's edges while a pulse has time left, their alpha
 * falling in a straight line.
 */
#include "app/desktop/HapticFlash.h"

#include <algorithm>

#include "app/desktop/UiRenderer.h"

namespace app {

void HapticFlash::draw(UiRenderer& ui, platform::Vec2 screen, float frameTime) {
  if (left_ <= 0) return;
  const float alpha = 0.55f * left_ / kSeconds;
  left_ = std::max(0.0f, left_ - frameTime);
  const float band = std::max(8.0f, screen.x * 0.025f);
  const platform::Color colour{1, 0.85f, 0.35f, alpha};
  ui.begin(screen);
  ui.drawPanel({0, 0, screen.x, band}, colour, 0);
  ui.drawPanel({0, screen.y - band, screen.x, band}, colour, 0);
  // The side bands leave out the corners, which would otherwise be blended twice and look
  // brighter.
  ui.drawPanel({0, band, band, screen.y - 2 * band}, colour, 0);
  ui.drawPanel({screen.x - band, band, band, screen.y - 2 * band}, colour, 0);
}

}  // namespace app
