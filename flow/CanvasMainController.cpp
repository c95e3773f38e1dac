/*
 * Keeps the key count and avatar of the top bar in step with the game data, and opens two panels
 * from its buttons. onStart must run first, as it finds the two controllers that the other methods
 * read. onUpdate redraws only what differs from the values it last showed, and isMoving stays true
 * until it has caught up.
 */
#include "flow/CanvasMainController.h"

#include "data/SceneNames.h"
#include "data/Settings.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/ReferenceMap.h"
#include "platform/Text.h"
#include "services/FindByTag.h"

namespace Vantorel::Managers {

void CanvasMainController::onStart() {
  GameDataController = &services::findByTag<Managers::GameDataController>(
      engine(), data::kGameDataTag, "the top bar");
  Settings = &services::findByTag<Managers::Settings>(engine(), data::kSettingsTag, "the top bar");
  for (auto* button : {ProfileButton, KeyButton})
    button->addAction([this] { JourneyUI->setActive(true); });
  // The gear button may be absent; the other two are used without a check.
  if (GearButton) GearButton->addAction([this] { SettingsUI->setActive(true); });
}

bool CanvasMainController::isMoving() const {
  return GameDataController->UserData->KeyCount != KeyCount ||
         GameDataController->SelectedProfile != SelectedProfile;
}

void CanvasMainController::onUpdate() {
  if (const int keys = GameDataController->UserData->KeyCount; keys != KeyCount) {
    KeyCount = keys;
    KeyCountValue->text = std::to_string(keys);
  }
  if (GameDataController->SelectedProfile != SelectedProfile) {
    SelectedProfile = GameDataController->SelectedProfile;
    AvatarSlot->picture = Settings->GetCharacterSprite(
        SelectedProfile->ProfileType, SelectedProfile->Male, SelectedProfile->LevelIndex);
  }
}

// The two controllers are not mapped here: onStart finds them by tag.
void CanvasMainController::remapReferences(platform::ReferenceMap& map) {
  map(AvatarSlot);
  map(KeyCountValue);
  map(JourneyUI);
  map(ProfileButton);
  map(KeyButton);
  map(GearButton);
  map(SettingsUI);
}

}  // namespace Vantorel::Managers
