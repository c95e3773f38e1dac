#pragma once
#include <SDL2/SDL.h>

#include <optional>
#include <vector>

#include "platform/UiLayout.h"
#include "platform/Weak.h"

namespace platform {
class Button;
class Engine;
class PointerArea;
}  // namespace platform

namespace app {

// One pointer, mouse or finger: a held button or finger is a press.
// - Down: hit-tests the widgets; a PointerArea on top hears pointerDown at once; a Button on
//   top is remembered.
// - Up: the remembered Button is pressed if the pointer is still over it (a release
//   elsewhere cancels); a held PointerArea always hears pointerUp.
// - While one pointer is down, other fingers and buttons are ignored.
class PointerInput {
 public:
  struct Event {
    bool down;
    platform::Vec2 pixel;  // drawable pixels, origin top left
  };

  // The pointer event in an SDL event, if any: left mouse button or finger, down or up.
  // Touches come in normalised coordinates; the mouse events SDL makes up from touches are
  // ignored, so a touch counts once.
  std::optional<Event> translate(const SDL_Event& event, platform::Vec2 drawable,
                                 platform::Vec2 pixelsPerPoint);

  // Hands the event to the engine's input, hit-testing widgets laid out for the drawable.
  void route(const Event& event, platform::Engine& engine,
             const std::vector<platform::LaidOutWidget>& widgets);

 private:
  enum class Source { None, Mouse, Finger };
  Source source_ = Source::None;
  SDL_FingerID finger_ = 0;
  platform::Weak<platform::PointerArea> area_;
  platform::Weak<platform::Button> button_;
};

}  // namespace app
