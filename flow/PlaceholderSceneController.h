#pragma once
// Stands in for a scene that is not built yet: shows which scene the player is in and for
// which profile, and offers the way back to "Scenes/Start".
#include "platform/Component.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace Vantorel::Managers {

class PlaceholderSceneController : public platform::ComponentOf<PlaceholderSceneController> {
 public:
  platform::Text* Where = nullptr;
  platform::Text* Profile = nullptr;
  platform::Button* BackButton = nullptr;

  void remapReferences(platform::ReferenceMap& map) override;

 protected:
  void onStart() override;
};

}  // namespace Vantorel::Managers
