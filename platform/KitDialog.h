#pragma once
// A small in-game window that a kit puts over every scene (the consent dialog, the store's
// review): a title, a message and two buttons. It is kept across scene loads until one of
// its buttons is pressed; then it goes, and the answer is handed on once.
#include <functional>
#include <string>

#include "platform/SceneKit.h"

namespace platform {

class Engine;
class GameObject;

struct KitDialogText {
  std::string name;  // the window's object, for driver paths ("ConsentDialog")
  std::string title;
  std::string message;
  std::string accept;   // the button "Accept"
  std::string decline;  // the button "Decline"
};

// Drawn above every canvas of the game.
inline constexpr int kKitDialogOrder = 1000;

// Opens the window, built with style; answered(true) for the accept button, false for the
// other. An answer that comes after the engine's end is dropped with the window.
GameObject& openKitDialog(Engine& engine, const SceneStyle& style, const KitDialogText& text,
                          std::function<void(bool accepted)> answered);

}  // namespace platform
