/*
 * Dresses the scene kit's plain widgets in the game's look: a builder has the kit make a widget,
 * sets its size, colour and corners, and returns a reference so that the caller can adjust it
 * further. The three place functions write anchors and offsets into the object's RectTransform,
 * which must exist. Offsets count from the anchors with y upwards, so distances down from the top
 * or in from the right are negated.
 */
#include "screens/ScreenParts.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/SceneKit.h"

namespace screens {

using platform::Color;
using platform::GameObject;
using platform::Vec2;

void place(GameObject& o, Vec2 anchor, Vec2 size) {
  o.getComponent<platform::RectTransform>()->setCentered(anchor, size);
}

void placeFromTop(GameObject& o, float top, Vec2 size) {
  auto& rect = *o.getComponent<platform::RectTransform>();
  rect.anchorMin = rect.anchorMax = {0.5f, 1};
  rect.offsetMax = {size.x / 2, -top};
  // For top 44 and size 600 by 64, the corners are (300, -44) and (-300, -108) from the middle of
  // the parent's top edge.
  rect.offsetMin = rect.offsetMax - size;
}

void placeInset(GameObject& o, float left, float bottom, float right, float top) {
  auto& rect = *o.getComponent<platform::RectTransform>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.offsetMin = {left, bottom};
  rect.offsetMax = {-right, -top};
}

GameObject& screenObject(platform::SceneKit& kit, GameObject& canvas, std::string name, Color dim) {
  GameObject& screen = kit.group(canvas, std::move(name), {0.5f, 0.5f}, {0, 0});
  screen.getComponent<platform::RectTransform>()->setStretched();
  // Made first, so that the widgets a caller adds afterwards lie in front of it.
  auto& backdrop = kit.panel(screen, "Backdrop", {0.5f, 0.5f}, {0, 0});
  backdrop.gameObject().getComponent<platform::RectTransform>()->setStretched();
  backdrop.color = dim;
  backdrop.cornerRadius = 0;
  // Callers go on adding widgets to the screen while it is hidden.
  screen.setActive(false);
  return screen;
}

platform::Image& card(platform::SceneKit& kit, GameObject& parent, std::string name, Vec2 anchor,
                      Vec2 size) {
  auto& plate = kit.panel(parent, std::move(name), anchor, size);
  plate.color = palette::kCard;
  plate.cornerRadius = 44;
  return plate;
}

platform::Text& text(platform::SceneKit& kit, GameObject& parent, std::string name,
                     std::string content, Vec2 anchor, Vec2 box, TextLook look) {
  auto& t = kit.text(parent, std::move(name), std::move(content), anchor, look.size);
  // The kit call is given no box, so the width at which the text wraps comes from here.
  place(t.gameObject(), anchor, box);
  t.color = look.color;
  t.bold = look.bold;
  t.align = look.align;
  return t;
}

platform::Button& plateButton(platform::SceneKit& kit, GameObject& parent, std::string name,
                              Vec2 anchor, Vec2 size, Color plate, float cornerRadius) {
  auto& image = kit.panel(parent, std::move(name), anchor, size);
  image.color = plate;
  image.cornerRadius = cornerRadius;
  // The Button joins the panel's own object, so a caller can reach the Image through the returned
  // button.
  return image.gameObject().addComponent<platform::Button>();
}

platform::Button& button(platform::SceneKit& kit, GameObject& parent, std::string name,
                         std::string label, Vec2 anchor, Color plate, Vec2 size) {
  auto& b = kit.button(parent, std::move(name), std::move(label), anchor);
  place(b.gameObject(), anchor, size);
  auto& image = *b.gameObject().getComponent<platform::Image>();
  image.color = plate;
  // A radius of half the height turns the ends into half circles.
  image.cornerRadius = size.y * 0.5f;
  // Relies on the kit's button having a child named "Label" that carries the Text.
  auto& caption = *b.gameObject().findChild("Label")->getComponent<platform::Text>();
  caption.bold = true;
  // The default height of 124 gets size 36; a button 100 tall gets 30.
  caption.fontSize = size.y >= 110 ? 36 : 30;
  return b;
}

platform::Button& rewardButton(platform::SceneKit& kit, GameObject& parent, std::string name,
                               std::string label, Vec2 anchor, Vec2 size) {
  // The mark is part of the label's text, so the two are centred together as one line.
  return button(kit, parent, std::move(name), "▶  " + label, anchor, palette::kReward, size);
}

GameObject& ring(platform::SceneKit& kit, GameObject& parent, std::string name, Vec2 anchor,
                 float diameter) {
  auto& disc = kit.panel(parent, std::move(name), anchor, {diameter, diameter});
  disc.color = Color::white();
  disc.cornerRadius = diameter / 2;
  return disc.gameObject();
}

platform::Image& previewStage(platform::SceneKit& kit, GameObject& parent, Vec2 anchor,
                              float diameter, Color tint, std::string sign) {
  auto& stage = kit.panel(parent, "Stage", anchor, {diameter, diameter});
  stage.color = tint;
  stage.cornerRadius = diameter / 2;
  // The width follows the stage but the height stays at 44: a 300-unit stage gets a glow 210 wide,
  // with ends rounded by the radius of 22.
  auto& glow = kit.panel(stage.gameObject(), "Glow", {0.5f, 0.22f}, {diameter * 0.7f, 44});
  glow.color = Color::white().withAlpha(0.55f);
  glow.cornerRadius = 22;
  text(kit, stage.gameObject(), "Sign", std::move(sign), {0.5f, 0.55f}, {diameter, diameter * 0.6f},
       {diameter * 0.42f});
  return stage;
}

}  // namespace screens
