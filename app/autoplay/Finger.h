#pragma once
// The bot's one finger on the screen as drawn: it presses only what a player's finger would
// reach (shown, enabled, uncovered: the driver's press rules, app/driver/PressPoint.h), at the
// centre of the widget's rectangle, and holds the scene's press area to walk.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class Button;
class Engine;
class GameObject;
}  // namespace platform

namespace Vantorel::Autoplay {

class Finger {
 public:
  explicit Finger(platform::Engine& engine) : engine_(engine) {}

  // The buttons under root (the whole scene when null) a press would reach now. Lays the
  // scene out, unless no button there can be pressed at all.
  std::vector<platform::Button*> pressableIn(platform::GameObject* root);
  // A shown button matching the driver PATH that a press would reach now, or null.
  platform::Button* pressableNamed(const std::string& path);
  // Presses a button found by the last look. False while the finger holds, or when the
  // button cannot be reached there.
  bool press(platform::Button& button);
  // Puts the finger down on the scene's one press area; true when it is down.
  bool hold();
  void lift();
  bool isDown() const;
  // Presses and holds so far.
  std::uint64_t touches() const { return touches_; }

 private:
  platform::Engine& engine_;
  std::uint64_t touches_ = 0;
};

// Whether the button offers a rewarded advert, as its face shows: a play mark or a film.
bool showsAdvert(platform::GameObject& button);

}  // namespace Vantorel::Autoplay
