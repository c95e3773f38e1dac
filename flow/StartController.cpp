#include "flow/StartController.h"

#include <stdexcept>

#include "data/GameDataController.h"
#include "data/SceneNames.h"
#include "data/Settings.h"
#include "platform/Engine.h"

namespace Vantorel::Managers {

namespace {

template <class T>
T* findByTag(platform::Engine& engine, const char* tag) {
  T* found = engine.findComponentWithTag<T>(tag);
  if (!found)
    throw std::logic_error(std::string("the start scene needs a shown object tagged \"") + tag +
                           "\" with its component; add it to the scene's builder");
  return found;
}

}  // namespace

std::string StartController::routeAndRepair() {
  if (GameDataController->FirstPlay) return data::kOnboardingScene;
  const auto& selected = *GameDataController->SelectedProfile;
  auto profile = GameDataController->GetUserProfile(selected.ProfileType, selected.Male);
  if (profile->ActiveStep > 0) return data::kGameScene;
  if (Settings->OutdoorScenes.empty())
    throw std::logic_error("the catalog lists no outdoor scene; the content needs one per level");
  if (profile->LevelIndex < 0 ||
      static_cast<std::size_t>(profile->LevelIndex) >= Settings->OutdoorScenes.size()) {
    profile->LevelIndex = 0;
    GameDataController->SetUserProfile(profile);
  }
  return Settings->OutdoorScenes[static_cast<std::size_t>(profile->LevelIndex)];
}

void StartController::onStart() {
  GameDataController = findByTag<Managers::GameDataController>(engine(), data::kGameDataTag);
  Settings = findByTag<Managers::Settings>(engine(), data::kSettingsTag);
  engine().loadScene(routeAndRepair());
}

}  // namespace Vantorel::Managers
