#pragma once
// Where a player's finger presses a widget on the scene as it is drawn now: the centre of its
// laid-out rectangle, when nothing is in the way. The driver's presses and the autoplay bot
// share it, so both press only what a player could.
#include <optional>
#include <string>

#include "platform/Math.h"

namespace platform {
class GameObject;
class Input;
}  // namespace platform

namespace app {

struct PressReach {
  std::optional<platform::Vec2> point;  // the centre, in pixels from the top left
  std::string fault;                    // why a press there would not reach it, when not
};

// what names the widget in the fault ("the button HUD/PressMe"). Lays the scene out first.
PressReach reachOf(platform::Input& input, const platform::GameObject& widget,
                   const std::string& what);
// The same on the layout laid out last (Input::layout()), for many widgets of one frame.
PressReach reachOnLastLayout(const platform::Input& input, const platform::GameObject& widget,
                             const std::string& what);

}  // namespace app
