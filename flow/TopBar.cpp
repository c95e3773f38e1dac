/*
 * Builds the bar's canvas, its three buttons and the two panels, and wires them all into one
 * CanvasMainController. The feedback object is created first because the journey panel is built
 * with it.
 */
#include "flow/TopBar.h"

#include "flow/CanvasMainController.h"
#include "flow/FeedbackController.h"
#include "flow/MenuWidgets.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/SceneKit.h"
#include "platform/Text.h"
#include "screens/GameStyle.h"

namespace flow {

namespace {
// Sort order of the bar's canvas, which puts it above canvases with a lower one.
constexpr int kTopBarOrder = 10;
}  // namespace

void addTopBar(platform::Engine& engine) {
  auto& feedbacks = engine.create("MenuFeedbacks");
  feedbacks.addComponent<Vantorel::Managers::FeedbackController>();
  platform::SceneKit kit(engine, screens::gameStyle());
  // A copy of the style, so clearing its background leaves kit as it was. barKit makes only the
  // canvas, which has to let play show through; the widgets come from kit and keep the game's
  // style.
  auto style = kit.style();
  style.background = platform::Color::clear();
  platform::SceneKit barKit(engine, style);
  auto& canvas = barKit.canvas("TopBar");
  canvas.getComponent<platform::Canvas>()->sortOrder = kTopBarOrder;
  auto& bar = canvas.addComponent<Vantorel::Managers::CanvasMainController>();

  bar.ProfileButton = &kit.button(canvas, "ProfileButton", "", {0.1f, 0.95f});
  place(bar.ProfileButton->gameObject(), {0.1f, 0.95f}, {112, 112});
  // Half of the 112 side, which makes the square button a circle; a new size needs a new radius.
  // The avatar of 100 leaves a rim of 6 around it.
  bar.ProfileButton->gameObject().getComponent<platform::Image>()->cornerRadius = 56;
  bar.AvatarSlot =
      &decoration(kit, bar.ProfileButton->gameObject(), "AvatarSlot", {}, {0.5f, 0.5f}, {100, 100});

  bar.KeyButton = &kit.button(canvas, "KeyButton", "", {0.5f, 0.95f});
  place(bar.KeyButton->gameObject(), {0.5f, 0.95f}, {220, 96});
  decoration(kit, bar.KeyButton->gameObject(), "KeyIcon", {kKeyPicture}, {0.25f, 0.5f}, {72, 72});
  // A child of the button, so its position is a fraction of the button and not of the canvas.
  bar.KeyCountValue =
      &kit.text(bar.KeyButton->gameObject(), "KeyCountValue", "0", {0.65f, 0.5f}, 48);
  place(bar.KeyCountValue->gameObject(), {0.65f, 0.5f}, {110, 80});
  bar.KeyCountValue->color = platform::Color::white();
  bar.KeyCountValue->bold = true;

  bar.GearButton = &kit.button(canvas, "GearButton", "", {0.9f, 0.95f});
  place(bar.GearButton->gameObject(), {0.9f, 0.95f}, {112, 112});
  // Again half of 112, for a round button.
  bar.GearButton->gameObject().getComponent<platform::Image>()->cornerRadius = 56;
  decoration(kit, bar.GearButton->gameObject(), "GearIcon", {kGearPicture}, {0.5f, 0.5f}, {84, 84});

  // The panels come last and are handed to the controller, whose buttons open them.
  bar.JourneyUI = &buildJourneyPanel(engine, feedbacks);
  bar.SettingsUI = &buildOptionsPanel(engine);
}

}  // namespace flow
