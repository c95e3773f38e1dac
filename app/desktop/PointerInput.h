#pragma once
#include <SDL2/SDL.h>

#include <optional>

#include "platform/Input.h"
#include "platform/Math.h"

namespace app {

// A pointer going down or up, as the engine's input takes it.
struct PointerEvent {
  bool down;
  platform::Vec2 pixel;  // drawable pixels, origin top left
  platform::Input::PointerId pointer;
};

// The pointer event in an SDL event, if any: the left mouse button or a finger, down or up.
// Touches come in normalised coordinates; the mouse events SDL makes up from touches are
// ignored, so a touch counts once. Each finger is a pointer of its own, and the mouse one
// more.
std::optional<PointerEvent> translatePointer(const SDL_Event& event, platform::Vec2 drawable,
                                             platform::Vec2 pixelsPerPoint);

}  // namespace app
