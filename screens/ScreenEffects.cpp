/*
 * Gives panels and buttons their scale tweens and their delayed, fading entrance. The entrance
 * pairs a coroutine with a scope object: the coroutine sets the pace, while ButtonFade remembers
 * the authored alphas and restores them when the coroutine's frame goes, whether it finished or
 * was stopped.
 */
#include "screens/ScreenEffects.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RawImage.h"
#include "platform/Text.h"
#include "platform/Tweens.h"

namespace screens {

platform::Tween playOpeningPunch(platform::GameObject& panel) {
  return platform::punchScale(panel, {0.1f, 0.1f, 0.1f}, 0.7f, 7, 1);
}

platform::Tween playAdvertPulse(platform::GameObject& button) {
  // The target is taken from the scale at the moment of the call: a second pulse begun at 1.1
  // would aim for 1.21.
  const platform::Tween pulse =
      platform::scaleTo(button, button.transform().localScale() * 1.1f, 1.0f);
  pulse.setLoops(-1, platform::LoopType::Yoyo);
  return pulse;
}

namespace {

// The alphas of a button's plates, pictures and labels as authored: a share of each while it
// fades, and each put back whole when the fade ends or its routine stops.
class ButtonFade {
 public:
  explicit ButtonFade(platform::GameObject& button) : button_(&button) {
    for (auto* image : button.getComponentsInSubtree<platform::Image>(true))
      alphas_.push_back({&image->color, image->color.a});
    for (auto* picture : button.getComponentsInSubtree<platform::RawImage>(true))
      alphas_.push_back({&picture->color, picture->color.a});
    for (auto* text : button.getComponentsInSubtree<platform::Text>(true))
      alphas_.push_back({&text->color, text->color.a});
  }
  // A copy's destructor would put the full alphas back in the middle of a fade.
  ButtonFade(const ButtonFade&) = delete;
  ~ButtonFade() { showShare(1); }

  void showShare(double share) {
    if (!button_) return;  // the colours went with it
    for (auto& [color, alpha] : alphas_) color->a = alpha * static_cast<float>(share);
  }

 private:
  platform::Weak<platform::GameObject> button_;
  std::vector<std::pair<platform::Color*, float>> alphas_;
};

}  // namespace

platform::Routine showAfterHoldingBack(platform::Weak<platform::GameObject> button,
                                       double seconds) {
  if (auto* b = button.get()) b->setActive(false);
  co_await platform::wait(seconds);
  // The button may have been destroyed during the wait, so it is looked up again.
  platform::GameObject* shown = button.get();
  if (!shown) co_return;
  ButtonFade fade(*shown);
  // Made clear before it is activated; otherwise it could show for a frame in full colour.
  fade.showShare(0);
  shown->setActive(true);
  const double start = shown->engine().time();
  for (double share = 0; share < 1;) {
    co_await platform::nextFrame();
    if (!button) co_return;
    // Time, not the frame count, drives the fade: 0.1 s in, the share is 0.4. The cap at 1 ends
    // the loop on the exact authored alphas.
    share = std::min((button->engine().time() - start) / kHeldBackFadeSeconds, 1.0);
    fade.showShare(share);
  }
}

}  // namespace screens
