#include "flow/ProfileScene.h"

#include <stdexcept>

#include "data/SceneNames.h"
#include "data/Settings.h"

namespace Vantorel::Managers {

std::string profileSceneRepairingLevel(GameDataController& store, const Settings& settings,
                                       const GameDataController::ProfileRef& profile) {
  if (profile->ActiveStep > 0) return data::kGameScene;
  if (settings.OutdoorScenes.empty())
    throw std::logic_error("the catalog lists no outdoor scene; the content needs one per level");
  if (profile->LevelIndex < 0 ||
      static_cast<std::size_t>(profile->LevelIndex) >= settings.OutdoorScenes.size()) {
    profile->LevelIndex = 0;
    store.SetUserProfile(profile);
  }
  return settings.OutdoorScenes[static_cast<std::size_t>(profile->LevelIndex)];
}

}  // namespace Vantorel::Managers
