/*
 * Picks the scene a profile enters and, when no run is in progress, lets a finished line start
 * over first. A run in progress returns before that, so its profile is not touched.
 */
#include "flow/ProfileScene.h"

#include <stdexcept>
#include <string>

#include "data/LevelLine.h"
#include "data/SceneNames.h"
#include "data/Settings.h"

namespace Vantorel::Managers {

std::string profileSceneRepairingLevel(GameDataController& store, const Settings& settings,
                                       const GameDataController::ProfileRef& profile) {
  if (profile->ActiveStep > 0) return data::kGameScene;
  data::startLineOverWhenPlayed(store, settings, profile);
  // Read after the start-over, which may have changed the level index.
  const auto level = static_cast<std::size_t>(profile->LevelIndex);
  // The unsigned cast turns a negative index into a huge one, so this single test covers both
  // ends; with 6 scenes, 0 to 5 pass.
  if (level >= settings.OutdoorScenes.size())
    throw std::logic_error("the catalog lists " + std::to_string(settings.OutdoorScenes.size()) +
                           " outdoor scenes and level index " + std::to_string(level) +
                           " has none; the content needs one outdoor scene per level index");
  return settings.OutdoorScenes[level];
}

}  // namespace Vantorel::Managers
