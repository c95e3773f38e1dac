/*
 * Shows the scene's name and a summary of the selected profile, and makes the button load the
 * start scene.
 */
#include "flow/PlaceholderSceneController.h"

#include "data/GameDataController.h"
#include "data/SceneNames.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/ReferenceMap.h"
#include "platform/Text.h"

namespace Vantorel::Managers {

void PlaceholderSceneController::onStart() {
  Where->text = engine().sceneName();
  // With no tagged data controller in the scene, the profile line keeps the text it was built
  // with.
  if (auto* store = engine().findComponentWithTag<GameDataController>(data::kGameDataTag)) {
    const auto& p = *store->SelectedProfile;
    // LevelIndex counts from 0 but is shown from 1, so index 2 reads "level 3"; ActiveStep is
    // shown unchanged.
    Profile->text = store->FirstPlay
                        ? "No profile chosen yet"
                        : Helpers::toString(p.ProfileType) + (p.Male ? " (male)" : " (female)") +
                              ", level " + std::to_string(p.LevelIndex + 1) + ", step " +
                              std::to_string(p.ActiveStep);
  }
  BackButton->removeAllActions();
  BackButton->addAction([this] { engine().loadScene(data::kStartScene); });
}

void PlaceholderSceneController::remapReferences(platform::ReferenceMap& map) {
  map(Where);
  map(Profile);
  map(BackButton);
}

}  // namespace Vantorel::Managers
