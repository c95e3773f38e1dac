#pragma once
// Where a profile is played from: the start routing, the onboarding and the journey map all
// enter a profile through here, so they agree on the scene and on the repair.
#include <string>

#include "data/GameDataController.h"

namespace Vantorel::Managers {

class Settings;

// The corridor while a run is in progress (ActiveStep above 0); otherwise the outdoor scene of
// the profile's level. A LevelIndex outside the outdoor scenes is set back to the first level
// and the profile saved (which refreshes the selected-profile copy) before it is used.
std::string profileSceneRepairingLevel(GameDataController& store, const Settings& settings,
                                       const GameDataController::ProfileRef& profile);

}  // namespace Vantorel::Managers
