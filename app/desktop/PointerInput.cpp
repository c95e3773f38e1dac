/*
 * Turns SDL's mouse and finger events into one kind of pointer event in drawable pixels, and gives
 * nothing for other events.
 */
#include "app/desktop/PointerInput.h"

#include <limits>

namespace app {

using platform::Vec2;

namespace {
// Fingers keep the ids SDL gives them; the mouse takes the lowest id, far from any finger's.
constexpr platform::Input::PointerId kMousePointer =
    std::numeric_limits<platform::Input::PointerId>::min();
}  // namespace

std::optional<PointerEvent> translatePointer(const SDL_Event& event, Vec2 drawable,
                                             Vec2 pixelsPerPoint) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
        return std::nullopt;
      // The mouse position comes in window points, so it is scaled by the pixels in each point.
      return PointerEvent{
          event.type == SDL_MOUSEBUTTONDOWN,
          Vec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y)) *
              pixelsPerPoint,
          kMousePointer};
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
      // Finger positions run from 0 to 1: (0.5, 0.25) on a 1000 x 800 drawable is pixel (500,
      // 200).
      return PointerEvent{event.type == SDL_FINGERDOWN,
                          Vec2(event.tfinger.x, event.tfinger.y) * drawable,
                          event.tfinger.fingerId};
    default:
      return std::nullopt;
  }
}

}  // namespace app
