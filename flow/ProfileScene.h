#pragma once
// Where a profile is played from: the start routing, the onboarding and the journey map all
// enter a profile through here, so they agree on the scene and on the repair.
#include <string>

#include "data/GameDataController.h"

namespace Vantorel::Managers {

class Settings;

// The corridor while a run is in progress (ActiveStep above 0); otherwise the outdoor scene of
// the profile's level. A profile that has played its whole line starts it over first, and is
// saved (which refreshes the selected-profile copy; data/LevelLine.h).
std::string profileSceneRepairingLevel(GameDataController& store, const Settings& settings,
                                       const GameDataController::ProfileRef& profile);

}  // namespace Vantorel::Managers
