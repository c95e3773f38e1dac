/*
 * Builds a full-screen overlay from kit widgets and adds the component that runs its clock. Each
 * frame the clock adds the frame time, refreshes the countdown text and the progress slider, and
 * calls its watched callback once the time is up. That callback and the close button lead to one
 * shared answer, which destroys the overlay and then hands true or false to the caller.
 */
#include "platform/AdvertOverlay.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Slider.h"
#include "platform/Text.h"

namespace platform {

namespace {
constexpr Color kBackdrop{0.04f, 0.03f, 0.08f, 1};
constexpr Color kFaint{1, 1, 1, 0.7f};
constexpr Vec2 kClose{96, 96};
}  // namespace

void AdvertCountdown::onUpdate() {
  // Capped at seconds, so a long last frame cannot push the progress past 1.
  elapsed_ = std::min(seconds, elapsed_ + engine().deltaTime());
  show();
  if (elapsed_ >= seconds && watched) {
    // Moved out and cleared before the call, so a later update at full time finds it empty and the
    // advert ends once.
    auto done = std::move(watched);
    watched = nullptr;
    done();
  }
}

void AdvertCountdown::show() {
  // Rounding up keeps "1 s" on show until the time is really up: 5 s with 4.2 elapsed leaves 0.8,
  // shown as 1. Taking off 1e-9 absorbs rounding noise, which could otherwise turn a remainder
  // just above 2 into 3.
  const int left = static_cast<int>(std::ceil(seconds - elapsed_ - 1e-9));
  if (countdown)
    countdown->text = left > 0 ? "Reward in " + std::to_string(left) + " s" : "Reward earned!";
  // A duration of zero shows a full bar instead of dividing by zero.
  if (progress) progress->setValue(seconds > 0 ? static_cast<float>(elapsed_ / seconds) : 1);
}

GameObject& openAdvertOverlay(Engine& engine, const SceneStyle& style,
                              std::function<void(bool watched)> finished, double seconds) {
  SceneStyle plain = style;
  plain.background = Color::clear();
  SceneKit kit(engine, plain);
  GameObject& overlay = kit.canvas("AdvertOverlay");
  overlay.getComponent<Canvas>()->sortOrder = kAdvertOverlayOrder;
  auto& backdrop = kit.panel(overlay, "Backdrop", {0.5f, 0.5f}, {0, 0});
  backdrop.gameObject().getComponent<RectTransform>()->setStretched();
  backdrop.color = kBackdrop;
  backdrop.cornerRadius = 0;

  auto& tag = kit.text(overlay, "Sponsored", "Sponsored", {0.2f, 0.95f}, 28);
  tag.color = kFaint;
  kit.text(overlay, "Picture", "🎒📚✏️", {0.5f, 0.62f}, 120);
  auto& title = kit.text(overlay, "Title", "Hall Pass", {0.5f, 0.48f}, 64);
  title.color = Color::white();
  title.bold = true;
  auto& line = kit.text(overlay, "Line", "Every choice counts. Walk on!", {0.5f, 0.42f}, 32);
  line.color = kFaint;

  auto& countdown = kit.text(overlay, "Countdown", "", {0.5f, 0.2f}, 36);
  countdown.color = Color::white();
  countdown.bold = true;
  auto& progress = kit.slider(overlay, "Progress", {0.5f, 0.15f});
  progress.gameObject().getComponent<RectTransform>()->setCentered({0.5f, 0.15f}, {560, 20});
  progress.fillColor = {0.98f, 0.6f, 0.12f, 1};
  progress.backColor = Color::white().withAlpha(0.2f);

  auto& close = kit.button(overlay, "CloseButton", "✕", {0.9f, 0.95f});
  close.gameObject().getComponent<RectTransform>()->setCentered({0.9f, 0.95f}, kClose);
  auto& plate = *close.gameObject().getComponent<Image>();
  plate.color = Color::white().withAlpha(0.18f);
  plate.cornerRadius = kClose.x / 2;

  // The close button and the end of the countdown share the answer: the first one takes it.
  auto once = std::make_shared<std::function<void(bool)>>(std::move(finished));
  // Both callbacks hold copies of this lambda, so the handler sits behind a shared pointer:
  // emptying it through one copy empties it for the other.
  auto answer = [&engine, &overlay, once](bool watched) {
    if (!*once) return;
    // Taken out before the destroy and the call, so a second answer arriving during either one
    // returns at the check above.
    auto handler = std::move(*once);
    *once = nullptr;
    engine.destroy(overlay);
    handler(watched);
  };
  auto& clock = overlay.addComponent<AdvertCountdown>();
  clock.seconds = seconds;
  clock.countdown = &countdown;
  clock.progress = &progress;
  clock.watched = [answer] { answer(true); };
  close.addAction([answer] { answer(false); });
  engine.keepAcrossLoads(overlay);
  return overlay;
}

}  // namespace platform
