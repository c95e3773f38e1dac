/*
 * Builds a modal window from the scene kit's parts: a backdrop, a sheet, two texts and two
 * buttons. Both buttons run one shared answer function, which takes the handler, destroys the
 * window and then calls the handler. The window is marked to survive scene loads, so it stays
 * until a button is pressed.
 */
#include "platform/KitDialog.h"

#include <memory>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

namespace platform {

namespace {
constexpr Color kBackdrop{0.05f, 0.03f, 0.1f, 0.65f};
constexpr Vec2 kSheet{620, 560};
constexpr Vec2 kButton{260, 100};
}  // namespace

GameObject& openKitDialog(Engine& engine, const SceneStyle& style, const KitDialogText& text,
                          std::function<void(bool accepted)> answered) {
  SceneStyle plain = style;
  // Only the copy given to the kit is cleared; the caller's background still colours the sheet
  // below.
  plain.background = Color::clear();
  SceneKit kit(engine, plain);
  GameObject& window = kit.canvas(text.name);
  window.getComponent<Canvas>()->sortOrder = kKitDialogOrder;
  auto& backdrop = kit.panel(window, "Backdrop", {0.5f, 0.5f}, {0, 0});
  backdrop.gameObject().getComponent<RectTransform>()->setStretched();
  backdrop.color = kBackdrop;
  backdrop.cornerRadius = 0;
  auto& sheet = kit.panel(window, "Sheet", {0.5f, 0.5f}, kSheet);
  // A fully transparent background (alpha 0) would leave the sheet invisible, so the panel colour
  // stands in.
  sheet.color = style.background.a > 0 ? style.background : style.panel;
  GameObject& s = sheet.gameObject();
  kit.text(s, "Title", text.title, {0.5f, 0.84f}, 46).bold = true;
  auto& message = kit.text(s, "Message", text.message, {0.5f, 0.55f}, 30);
  message.gameObject().getComponent<RectTransform>()->setCentered({0.5f, 0.55f}, {560, 200});
  auto& accept = kit.button(s, "Accept", text.accept, {0.72f, 0.16f});
  auto& decline = kit.button(s, "Decline", text.decline, {0.28f, 0.16f});
  decline.gameObject().getComponent<Image>()->color = {0.55f, 0.52f, 0.6f, 1};
  for (Button* button : {&accept, &decline})
    button->gameObject().getComponent<RectTransform>()->setCentered(
        button == &accept ? Vec2{0.72f, 0.16f} : Vec2{0.28f, 0.16f}, kButton);

  // Both buttons share the answer: the first press takes it.
  auto once = std::make_shared<std::function<void(bool)>>(std::move(answered));
  // Each button's action holds its own copy of this lambda; the shared pointer makes them see the
  // same handler.
  auto answer = [&engine, &window, once](bool accepted) {
    if (!*once) return;
    // Destruction waits for the end of the frame, so another press can still arrive; the emptied
    // handler makes it return early.
    auto handler = std::move(*once);
    *once = nullptr;
    engine.destroy(window);
    handler(accepted);
  };
  accept.addAction([answer] { answer(true); });
  decline.addAction([answer] { answer(false); });
  engine.keepAcrossLoads(window);
  return window;
}

}  // namespace platform
