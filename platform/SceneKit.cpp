/*
 * Builds widgets as engine objects with a RectTransform and components filled in from style_.
 * Builders that place a widget at an anchor go through widget(); canvas, pressArea and the inner
 * background and label objects stretch over their parent instead. The style is read while a widget
 * is built, and the kit holds only a reference to the engine, which must outlive it. For a list,
 * the caller makes a hidden row with rowTemplate, fills it, then hands it to list(), which copies
 * it as it is at that moment.
 */
#include "platform/SceneKit.h"

#include <stdexcept>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/PointerArea.h"
#include "platform/RawImage.h"
#include "platform/RectTransform.h"
#include "platform/Slider.h"
#include "platform/Text.h"

namespace platform {

SceneKit::SceneKit(Engine& engine, SceneStyle style) : engine_(engine), style_(style) {}

GameObject& SceneKit::widget(GameObject& parent, std::string name, Vec2 anchor, Vec2 size) {
  GameObject& o = engine_.create(std::move(name), &parent);
  o.addComponent<RectTransform>().setCentered(anchor, size);
  return o;
}

GameObject& SceneKit::canvas(std::string name) {
  GameObject& canvas = engine_.create(std::move(name));
  canvas.addComponent<Canvas>();
  canvas.addComponent<RectTransform>().setStretched();
  // A background with zero alpha gets no object at all. Otherwise it is made here, before the
  // caller can add other widgets to the canvas.
  if (style_.background.a > 0) {
    GameObject& back = engine_.create("Background", &canvas);
    back.addComponent<RectTransform>().setStretched();
    back.addComponent<Image>().color = style_.background;
  }
  return canvas;
}

Text& SceneKit::text(GameObject& parent, std::string name, std::string content, Vec2 anchor,
                     std::optional<float> fontSize) {
  auto& text = widget(parent, std::move(name), anchor, style_.textBox).addComponent<Text>();
  text.text = std::move(content);
  text.color = style_.text;
  // Only a missing fontSize falls back to the style; an explicit 0 is used as given.
  text.fontSize = fontSize.value_or(style_.fontSize);
  return text;
}

Button& SceneKit::button(GameObject& parent, std::string name, std::string label, Vec2 anchor) {
  GameObject& o = widget(parent, std::move(name), anchor, style_.buttonSize);
  auto& plate = o.addComponent<Image>();
  plate.color = style_.button;
  plate.cornerRadius = style_.cornerRadius;
  auto& button = o.addComponent<Button>();
  // The label is stretched over the plate, so it takes its size from the button. The returned
  // Button sits on the plate's object; the text is reached through this child.
  GameObject& labelObject = engine_.create("Label", &o);
  labelObject.addComponent<RectTransform>().setStretched();
  auto& text = labelObject.addComponent<Text>();
  text.text = std::move(label);
  text.color = style_.buttonLabel;
  text.fontSize = style_.fontSize;
  return button;
}

Image& SceneKit::image(GameObject& parent, std::string name, Picture picture, Vec2 anchor,
                       Vec2 size) {
  auto& image = widget(parent, std::move(name), anchor, size).addComponent<Image>();
  image.picture = std::move(picture);
  return image;
}

GameObject& SceneKit::group(GameObject& parent, std::string name, Vec2 anchor, Vec2 size) {
  return widget(parent, std::move(name), anchor, size);
}

RawImage& SceneKit::rawImage(GameObject& parent, std::string name, Picture texture, Vec2 anchor,
                             Vec2 size) {
  auto& raw = widget(parent, std::move(name), anchor, size).addComponent<RawImage>();
  raw.texture = std::move(texture);
  return raw;
}

Image& SceneKit::panel(GameObject& parent, std::string name, Vec2 anchor, Vec2 size) {
  auto& panel = widget(parent, std::move(name), anchor, size).addComponent<Image>();
  panel.color = style_.panel;
  panel.cornerRadius = style_.cornerRadius;
  return panel;
}

Slider& SceneKit::slider(GameObject& parent, std::string name, Vec2 anchor) {
  auto& slider = widget(parent, std::move(name), anchor, style_.sliderSize).addComponent<Slider>();
  slider.fillColor = style_.sliderFill;
  slider.backColor = style_.sliderBack;
  return slider;
}

PointerArea& SceneKit::pressArea(GameObject& parent, std::string name) {
  GameObject& o = engine_.create(std::move(name), &parent);
  o.addComponent<RectTransform>().setStretched();
  return o.addComponent<PointerArea>();
}

GameObject& SceneKit::rowTemplate(GameObject& parent, std::string name, Vec2 size) {
  // The centre anchor is only a starting value: list() gives each copy its own anchors and
  // offsets, and takes just the size from the row.
  GameObject& row = widget(parent, std::move(name), {0.5f, 0.5f}, size);
  row.setActive(false);
  return row;
}

GameObject& SceneKit::list(GameObject& parent, std::string name, const GameObject& row, int count,
                           Vec2 anchor) {
  const auto* rowRect = row.getComponent<RectTransform>();
  // Both checks come before the list object is created, so a refused call leaves nothing behind in
  // the scene.
  if (!rowRect)
    throw std::logic_error("the list \"" + name + "\" needs a row with a RectTransform, as " +
                           row.path() + " has none; make the row with rowTemplate");
  if (count < 0)
    throw std::invalid_argument("the list \"" + name + "\" cannot hold " + std::to_string(count) +
                                " rows");
  const Vec2 rowSize = rowRect->offsetMax - rowRect->offsetMin;
  // The pitch is the distance from one row's top to the next. Three rows 100 high with a spacing
  // of 12 have a pitch of 112 and a height of 3 * 112 - 12 = 324, with no gap after the last. Zero
  // rows need their own case, or the height would be -12.
  const float pitch = rowSize.y + style_.rowSpacing;
  const float height = count == 0 ? 0 : static_cast<float>(count) * pitch - style_.rowSpacing;
  GameObject& list = widget(parent, name, anchor, {rowSize.x, height});
  for (int i = 0; i < count; ++i) {
    GameObject& copy = engine_.instantiate(row, &list);
    copy.setName(row.name() + std::to_string(i));
    auto& rect = *copy.getComponent<RectTransform>();
    // Both anchors sit at the middle of the list's top edge, so y offsets run downwards as
    // negative numbers. With a pitch of 112 and rows 100 high, row 2 spans -224 to -324, which is
    // the bottom of a three-row list.
    rect.anchorMin = rect.anchorMax = {0.5f, 1};
    rect.offsetMax = {rowSize.x / 2, -static_cast<float>(i) * pitch};
    rect.offsetMin = rect.offsetMax - rowSize;
    // A copy is switched on only once it has its name and place; the source row is not changed.
    copy.setActive(true);
  }
  return list;
}

}  // namespace platform
