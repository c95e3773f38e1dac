/*
 * Widget helpers for the menu panels: small ones that size, decorate and label, and larger ones
 * that build a modal sheet, a key bar and the three profile cards. The larger ones are made of the
 * smaller, and the key bar and the cards store what they make straight into the ProfileChoice they
 * are given. They only lay things out; button actions and live values are left to that object.
 */
#include "flow/MenuWidgets.h"

#include <algorithm>

#include "flow/ProfileChoice.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/SceneKit.h"
#include "platform/Slider.h"
#include "platform/Text.h"

namespace flow {

namespace {

constexpr platform::Color kBackdrop{0.08f, 0.05f, 0.15f, 0.6f};

struct CardLook {
  const char* name;
  const char* tagline;
  platform::Color accent;
};

}  // namespace

// Overrides the size and place the kit gave the widget. The widget must have a RectTransform, as
// the result isn't checked for null.
void place(platform::GameObject& widget, platform::Vec2 anchor, platform::Vec2 size) {
  widget.getComponent<platform::RectTransform>()->setCentered(anchor, size);
}

platform::Image& decoration(platform::SceneKit& kit, platform::GameObject& parent, std::string name,
                            platform::Picture picture, platform::Vec2 anchor, platform::Vec2 size) {
  auto& image = kit.image(parent, std::move(name), std::move(picture), anchor, size);
  // Decorations often lie on top of buttons, and a press has to pass through them to the button
  // underneath.
  image.blocksPresses = false;
  return image;
}

platform::Button& pictureButton(platform::SceneKit& kit, platform::GameObject& parent,
                                std::string name, const std::string& label,
                                platform::Picture picture, platform::Vec2 anchor,
                                platform::Vec2 size) {
  auto& button = kit.button(parent, std::move(name), label, anchor);
  place(button.gameObject(), anchor, size);
  auto& labelRect =
      *button.gameObject().findChild("Label")->getComponent<platform::RectTransform>();
  // Squeezes the label into the bottom quarter of the button. With both offsets zero its edges
  // fall exactly on the anchors.
  labelRect.anchorMin = {0, 0};
  labelRect.anchorMax = {1, 0.25f};
  labelRect.offsetMin = labelRect.offsetMax = {0, 0};
  // The picture is square and fits both ways: for 280 by 360 it is min(280, 252) - 24 = 228.
  // Centred at 0.6 of the height it covers 102 to 330, above the label, which ends at 90. Sizes
  // that give 24 or less before the subtraction leave no picture.
  const float side = std::min(size.x, size.y * 0.7f) - 24;
  decoration(kit, button.gameObject(), "Picture", std::move(picture), {0.5f, 0.6f}, {side, side});
  return button;
}

platform::GameObject& modalSheet(platform::SceneKit& kit, platform::GameObject& canvas,
                                 platform::Vec2 size, const std::string& title) {
  // The zero size is only a filler; the next line stretches the backdrop over the whole canvas.
  auto& backdrop = kit.panel(canvas, "Backdrop", {0.5f, 0.5f}, {0, 0});
  backdrop.gameObject().getComponent<platform::RectTransform>()->setStretched();
  backdrop.color = kBackdrop;
  backdrop.cornerRadius = 0;
  auto& sheet = kit.panel(canvas, "Sheet", {0.5f, 0.5f}, size);
  sheet.color = kit.style().background;
  // Keeps the title's centre 70 units below the top edge whatever the sheet's height; at 1240 the
  // anchor is about 0.944.
  kit.text(sheet.gameObject(), "Title", title, {0.5f, 1 - 70 / size.y}, 52).bold = true;
  return sheet.gameObject();
}

void buildKeyBar(platform::SceneKit& kit, platform::GameObject& parent, platform::Vec2 anchor,
                 Vantorel::Managers::ProfileChoice& choice) {
  auto& bar = kit.panel(parent, "KeyBar", anchor, {640, 110});
  decoration(kit, bar.gameObject(), "KeyIcon", {kKeyPicture}, {0.1f, 0.5f}, {80, 80});
  // The "0" stands only until the choice writes the real key count through this pointer.
  choice.KeyValue = &kit.text(bar.gameObject(), "KeyValue", "0", {0.25f, 0.5f}, 52);
  place(choice.KeyValue->gameObject(), {0.25f, 0.5f}, {120, 90});
  choice.KeyValue->bold = true;
  choice.GetkeyButton =
      &kit.button(bar.gameObject(), "GetkeyButton", "🎬 Watch for a key", {0.68f, 0.5f});
  place(choice.GetkeyButton->gameObject(), {0.68f, 0.5f}, {380, 84});
}

void buildProfileCards(platform::SceneKit& kit, platform::GameObject& parent, CardPlaces places,
                       Vantorel::Managers::ProfileChoice& choice) {
  const CardLook looks[] = {{"Nerd", "Top of the class", {0.17f, 0.42f, 0.72f, 1}},
                            {"Cool", "The life of the party", {0.85f, 0.42f, 0.07f, 1}},
                            {"Rich", "Born with a silver spoon", {0.48f, 0.23f, 0.65f, 1}}};
  // The members are references to the choice's own pointer fields, so assigning f.select in the
  // loop sets, for example, choice.NerdSelectButton.
  struct Fields {
    platform::Slider*& progress;
    platform::Button*& select;
    platform::Button*& passive;
    platform::Image*& lock;
    platform::Image*& avatar;
  };
  // Must keep the order of looks, as both are read with the same index; otherwise a card would
  // carry one profile's name and another's buttons.
  Fields fields[] = {{choice.NerdProgress, choice.NerdSelectButton, choice.NerdSelectPassiveButton,
                      choice.NerdLockImage, choice.NerdImageSlot},
                     {choice.CoolProgress, choice.CoolSelectButton, choice.CoolSelectPassiveButton,
                      choice.CoolLockImage, choice.CoolImageSlot},
                     {choice.RichProgress, choice.RichSelectButton, choice.RichSelectPassiveButton,
                      choice.RichLockImage, choice.RichImageSlot}};
  for (int i = 0; i < 3; ++i) {
    const CardLook& look = looks[i];
    Fields& f = fields[i];
    auto& card = kit.panel(parent, std::string(look.name) + "Card",
                           {0.5f, places.firstY - places.pitch * static_cast<float>(i)},
                           {660, places.height});
    auto& o = card.gameObject();
    // Left without a picture here; the slot is handed over through the choice's field.
    f.avatar = &decoration(kit, o, "ImageSlot", {}, {0.17f, 0.5f}, {190, 190});
    // Made after the avatar and overlapping its lower right: the avatar spans about 17 to 207
    // across the card, the lock 133 to 223.
    f.lock = &decoration(kit, o, "LockImage", {kLockPicture}, {0.27f, 0.27f}, {90, 90});
    auto& name = kit.text(o, "Name", look.name, {0.64f, 0.82f}, 46);
    place(name.gameObject(), {0.64f, 0.82f}, {400, 60});
    name.bold = true;
    name.color = look.accent;
    auto& tagline = kit.text(o, "Tagline", look.tagline, {0.64f, 0.65f}, 28);
    place(tagline.gameObject(), {0.64f, 0.65f}, {400, 40});
    f.progress = &kit.slider(o, "Progress", {0.64f, 0.47f});
    place(f.progress->gameObject(), {0.64f, 0.47f}, {380, 26});
    f.progress->fillColor = look.accent;
    f.select = &kit.button(o, "SelectButton", "Play", {0.64f, 0.2f});
    place(f.select->gameObject(), {0.64f, 0.2f}, {380, 84});
    // Takes exactly the place of the select button, so only one of the two should be shown at a
    // time. Neither is hidden here; that is left to the user of the choice's fields.
    f.passive = &kit.button(o, "SelectPassiveButton", "Locked", {0.64f, 0.2f});
    place(f.passive->gameObject(), {0.64f, 0.2f}, {380, 84});
    f.passive->gameObject().getComponent<platform::Image>()->color = {0.55f, 0.52f, 0.6f, 1};
  }
}

}  // namespace flow
