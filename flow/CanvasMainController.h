#pragma once
// The top bar over play: the selected profile's avatar and the key count, each opening the
// journey map, and the gear opening the options.
#include "data/GameDataController.h"
#include "platform/Component.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace Vantorel::Managers {

class Settings;

class CanvasMainController : public platform::ComponentOf<CanvasMainController> {
 public:
  platform::Image* AvatarSlot = nullptr;
  platform::Text* KeyCountValue = nullptr;
  platform::GameObject* JourneyUI = nullptr;
  platform::Button* ProfileButton = nullptr;
  platform::Button* KeyButton = nullptr;
  platform::Button* GearButton = nullptr;
  platform::GameObject* SettingsUI = nullptr;
  int KeyCount = -1;
  // The record last shown, compared by identity: a new record from the store is shown even
  // when its contents are the same.
  Managers::GameDataController::ProfileRef SelectedProfile;
  Managers::Settings* Settings = nullptr;
  Managers::GameDataController* GameDataController = nullptr;

  void remapReferences(platform::ReferenceMap& map) override;

  // It only follows the key count and the profile: it moves while one differs from what it
  // shows.
  bool isMoving() const override;

 protected:
  void onStart() override;
  void onUpdate() override;
};

}  // namespace Vantorel::Managers
