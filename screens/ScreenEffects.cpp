#include "screens/ScreenEffects.h"

#include "platform/GameObject.h"
#include "platform/Tweens.h"

namespace screens {

platform::Tween playOpeningPunch(platform::GameObject& panel) {
  return platform::punchScale(panel, {0.1f, 0.1f, 0.1f}, 0.7f, 7, 1);
}

platform::Tween playAdvertPulse(platform::GameObject& button) {
  const platform::Tween pulse =
      platform::scaleTo(button, button.transform().localScale() * 1.1f, 1.0f);
  pulse.setLoops(-1, platform::LoopType::Yoyo);
  return pulse;
}

platform::Routine showAfterHoldingBack(platform::Weak<platform::GameObject> button,
                                       double seconds) {
  if (auto* b = button.get()) b->setActive(false);
  co_await platform::wait(seconds);
  if (auto* b = button.get()) b->setActive(true);
}

}  // namespace screens
