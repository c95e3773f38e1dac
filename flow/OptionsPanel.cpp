/*
 * Builds the options panel as a canvas of its own and returns it hidden. Two kits are used: one
 * with a clear background for the canvas, one with the game's own style for the widgets. Each
 * button goes through rowButton and is stored in the controller, which decides what is shown and
 * what a press does.
 */
#include "flow/MenuWidgets.h"
#include "flow/OptionsUIController.h"
#include "flow/TopBar.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/SceneKit.h"
#include "platform/Text.h"
#include "screens/GameStyle.h"

namespace flow {

namespace {

constexpr int kPanelOrder = 20;
constexpr platform::Vec2 kSheet{620, 1000};
// On a sheet 1000 high, rows 0.12 apart have centres 120 units apart, which leaves 24 units
// between buttons 96 high.
constexpr platform::Vec2 kRowButton{480, 96};
constexpr platform::Color kOffColour{0.55f, 0.52f, 0.6f, 1};

platform::Button& rowButton(platform::SceneKit& kit, platform::GameObject& sheet, const char* name,
                            const char* label, float y, bool off = false) {
  auto& button = kit.button(sheet, name, label, {0.5f, y});
  place(button.gameObject(), {0.5f, y}, kRowButton);
  if (off) button.gameObject().getComponent<platform::Image>()->color = kOffColour;
  return button;
}

}  // namespace

platform::GameObject& buildOptionsPanel(platform::Engine& engine) {
  auto style = screens::gameStyle();
  // Keeps the scene visible behind the panel. The style is a local copy, so the widgets' kit below
  // still gets the unchanged one.
  style.background = platform::Color::clear();
  platform::SceneKit canvasKit(engine, style);
  platform::SceneKit kit(engine, screens::gameStyle());
  auto& canvas = canvasKit.canvas("Options");
  canvas.getComponent<platform::Canvas>()->sortOrder = kPanelOrder;
  auto& options = canvas.addComponent<Vantorel::Managers::OptionsUIController>();
  auto& sheet = modalSheet(kit, canvas, kSheet, "Options");

  // Each pair shares a place: the one shown says how it is now.
  options.SoundOn = &rowButton(kit, sheet, "SoundOn", "🔊 Sound: on", 0.76f);
  options.SoundOff = &rowButton(kit, sheet, "SoundOff", "🔇 Sound: off", 0.76f, true);
  options.HapticOn = &rowButton(kit, sheet, "HapticOn", "📳 Vibration: on", 0.64f);
  options.HapticOff = &rowButton(kit, sheet, "HapticOff", "📴 Vibration: off", 0.64f, true);
  options.WalkLatchOn = &rowButton(kit, sheet, "WalkLatchOn", "👆 Tap to walk: on", 0.52f);
  options.WalkLatchOff = &rowButton(kit, sheet, "WalkLatchOff", "👆 Tap to walk: off", 0.52f, true);
  kit.text(sheet, "WalkLatchHint", "Tap to walk: one tap starts, the next one stops",
           {0.5f, 0.445f}, 24);
  options.RateUsButton = &rowButton(kit, sheet, "RateUsButton", "⭐ Rate Hall Pass", 0.34f);
  options.ShowGDPRButton =
      &rowButton(kit, sheet, "ShowGDPRButton", "🛡️ Privacy choices", 0.22f);
  options.CloseButton = &rowButton(kit, sheet, "CloseButton", "Close", 0.08f);
  // Replaces the row size with a smaller one for this button only.
  place(options.CloseButton->gameObject(), {0.5f, 0.08f}, {300, 90});
  // Showing the panel runs SetMenu, which uses the button pointers without a null check, so they
  // must all be set by then.
  canvas.setActive(false);
  return canvas;
}

}  // namespace flow
