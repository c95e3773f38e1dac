#pragma once
// The widgets the menus share (the onboarding, the journey map, the options and the top
// bar), built with the game's scene kit, and the pictures they show.
#include <string>

#include "platform/Math.h"
#include "platform/Picture.h"

namespace platform {
class Button;
class GameObject;
class Image;
class SceneKit;
class Text;
}  // namespace platform

namespace Vantorel::Managers {
class ProfileChoice;
}

namespace flow {

inline constexpr const char* kMalePicture = "gender-male";
inline constexpr const char* kFemalePicture = "gender-female";
inline constexpr const char* kKeyPicture = "icon-key";
inline constexpr const char* kLockPicture = "icon-lock";
inline constexpr const char* kGearPicture = "icon-gear";
inline constexpr const char* kSelectButtonPicture = "button-select";
inline constexpr const char* kSelectedButtonPicture = "button-selected";
// Every picture the menus show besides the pack's avatars.
inline constexpr const char* kMenuPictures[] = {
    kMalePicture, kFemalePicture,       kKeyPicture,           kLockPicture,
    kGearPicture, kSelectButtonPicture, kSelectedButtonPicture};

// Gives a widget a new rectangle of that size centred on anchor.
void place(platform::GameObject& widget, platform::Vec2 anchor, platform::Vec2 size);
// A picture that lets presses through to the button below it.
platform::Image& decoration(platform::SceneKit& kit, platform::GameObject& parent, std::string name,
                            platform::Picture picture, platform::Vec2 anchor, platform::Vec2 size);
// A button of that size whose label sits in its lower part, under a picture.
platform::Button& pictureButton(platform::SceneKit& kit, platform::GameObject& parent,
                                std::string name, const std::string& label,
                                platform::Picture picture, platform::Vec2 anchor,
                                platform::Vec2 size);
// A panel over a canvas: a dimmed backdrop over the whole screen that keeps presses from
// the scene below, and the sheet that holds the panel's widgets, with a title.
platform::GameObject& modalSheet(platform::SceneKit& kit, platform::GameObject& canvas,
                                 platform::Vec2 size, const std::string& title);
// The key count with its icon and the rewarded offer of a key (KeyValue, GetkeyButton).
void buildKeyBar(platform::SceneKit& kit, platform::GameObject& parent, platform::Vec2 anchor,
                 Vantorel::Managers::ProfileChoice& choice);
// Where the three profile cards go: the centre of the first (a fraction of the parent's
// height), the distance from one to the next (a fraction too) and their height.
struct CardPlaces {
  float firstY;
  float pitch;
  float height;
};
// A card per profile, Nerd, Cool and Rich from the top: avatar, lock, progress, and the
// select and the unlock button in one place (one of them shown).
void buildProfileCards(platform::SceneKit& kit, platform::GameObject& parent, CardPlaces places,
                       Vantorel::Managers::ProfileChoice& choice);

}  // namespace flow
