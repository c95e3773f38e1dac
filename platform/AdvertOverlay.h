#pragma once
// A rewarded advert for a front end with no advert network (the desktop window): a full-screen
// in-game overlay, kept across scene loads, with a countdown and a close button. Watching it
// to the end of the countdown earns the reward; closing it first earns nothing. Either way the
// overlay goes and the answer is handed on once. The countdown runs on the game clock, which
// in the window is the wall clock.
#include <functional>

#include "platform/Component.h"
#include "platform/SceneKit.h"

namespace platform {

class Engine;
class GameObject;
class Slider;
class Text;

// Drawn above every canvas of the game and its kits' windows.
inline constexpr int kAdvertOverlayOrder = 1100;
inline constexpr double kAdvertSeconds = 5;

// Opens the overlay ("AdvertOverlay", its close button "AdvertOverlay/CloseButton").
GameObject& openAdvertOverlay(Engine& engine, const SceneStyle& style,
                              std::function<void(bool watched)> finished,
                              double seconds = kAdvertSeconds);

// The overlay's clock: shows the seconds left and the advert's progress, and ends the advert
// as watched when the time is up.
class AdvertCountdown : public ComponentOf<AdvertCountdown> {
 public:
  double seconds = kAdvertSeconds;
  Text* countdown = nullptr;
  Slider* progress = nullptr;
  std::function<void()> watched;

  double elapsed() const { return elapsed_; }

 protected:
  void onStart() override { show(); }
  void onUpdate() override;

 private:
  void show();
  double elapsed_ = 0;
};

}  // namespace platform
