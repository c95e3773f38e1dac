#pragma once
// The parts the game's screens are laid out with, over the scene kit: a hidden screen over a
// dimmed world, cards, texts of a given look, the buttons of each kind, icon badges. Sizes are
// reference units of the 720-wide canvas; anchors are fractions of the parent's rectangle
// (0,0 lower left).
#include <string>

#include "platform/Color.h"
#include "platform/Math.h"
#include "platform/Picture.h"
#include "platform/Text.h"
#include "screens/GameStyle.h"

namespace platform {
class Button;
class GameObject;
class Image;
class RawImage;
class SceneKit;
}  // namespace platform

namespace screens {

// Centres the object's rectangle on anchor, with that size.
void place(platform::GameObject& o, platform::Vec2 anchor, platform::Vec2 size);
// The object's rectangle hangs from its parent's top edge: centred across, its top edge
// `top` units below the parent's.
void placeFromTop(platform::GameObject& o, float top, platform::Vec2 size);
// The object's rectangle fills its parent's, moved in from each edge by that much.
void placeInset(platform::GameObject& o, float left, float bottom, float right, float top);

// A hidden screen over the whole canvas. Its "Backdrop" dims the world and takes the presses
// that miss the screen's own widgets.
platform::GameObject& screenObject(platform::SceneKit& kit, platform::GameObject& canvas,
                                   std::string name, platform::Color dim = palette::kDim);
// Where a tall card's top edge goes, units below the screen's top: clear of the heads-up
// display's top bar (the avatar, the key count and the gear).
inline constexpr float kBelowTopBar = 186;
// A rounded card of the panel colour.
platform::Image& card(platform::SceneKit& kit, platform::GameObject& parent, std::string name,
                      platform::Vec2 anchor, platform::Vec2 size);

struct TextLook {
  float size = 34;
  platform::Color color = palette::kInk;
  bool bold = false;
  platform::TextAlign align = platform::TextAlign::Center;
};
inline constexpr TextLook kHeading{46, palette::kInk, true};
inline constexpr TextLook kTitle{36, palette::kInk, true};
inline constexpr TextLook kBody{30, palette::kSoftInk};
// A text in a box of that size; it wraps at the box's width.
platform::Text& text(platform::SceneKit& kit, platform::GameObject& parent, std::string name,
                     std::string content, platform::Vec2 anchor, platform::Vec2 box,
                     TextLook look = {});

inline constexpr platform::Vec2 kWideButton{560, 124};
// A pressable rounded plate of that colour with nothing on it yet.
platform::Button& plateButton(platform::SceneKit& kit, platform::GameObject& parent,
                              std::string name, platform::Vec2 anchor, platform::Vec2 size,
                              platform::Color plate, float cornerRadius);
// A rounded plate of that colour with a white, bold "Label".
platform::Button& button(platform::SceneKit& kit, platform::GameObject& parent, std::string name,
                         std::string label, platform::Vec2 anchor, platform::Color plate,
                         platform::Vec2 size = kWideButton);
// A button that shows a rewarded advert: the reward colour, a play mark before the label.
platform::Button& rewardButton(platform::SceneKit& kit, platform::GameObject& parent,
                               std::string name, std::string label, platform::Vec2 anchor,
                               platform::Vec2 size = kWideButton);
// A white disc with a soft shadow, to hold the icon a screen is about.
platform::GameObject& ring(platform::SceneKit& kit, platform::GameObject& parent, std::string name,
                           platform::Vec2 anchor, float diameter);
// A soft round stage where a screen's 3D preview stands, with a glow at its foot and a
// big emoji ("Sign") saying what the screen is about.
platform::Image& previewStage(platform::SceneKit& kit, platform::GameObject& parent,
                              platform::Vec2 anchor, float diameter, platform::Color tint,
                              std::string sign);

}  // namespace screens
