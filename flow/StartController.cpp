/*
 * Finds the store and the catalog when the scene starts, then loads whichever scene the player's
 * state calls for. The lookups come first because routeAndRepair reads through both pointers.
 */
#include "flow/StartController.h"

#include "data/GameDataController.h"
#include "data/SceneNames.h"
#include "data/Settings.h"
#include "flow/FindByTag.h"
#include "flow/ProfileScene.h"
#include "platform/Engine.h"

namespace Vantorel::Managers {

std::string StartController::routeAndRepair() {
  if (GameDataController->FirstPlay) return data::kOnboardingScene;
  // Only the type and gender are taken from the selected copy; the profile passed on, which may be
  // repaired and saved, is the store's own for that pair.
  const auto& selected = *GameDataController->SelectedProfile;
  return profileSceneRepairingLevel(
      *GameDataController, *Settings,
      GameDataController->GetUserProfile(selected.ProfileType, selected.Male));
}

void StartController::onStart() {
  GameDataController = &flow::findByTag<Managers::GameDataController>(engine(), data::kGameDataTag,
                                                                      "the start scene");
  Settings = &flow::findByTag<Managers::Settings>(engine(), data::kSettingsTag, "the start scene");
  engine().loadScene(routeAndRepair());
}

}  // namespace Vantorel::Managers
