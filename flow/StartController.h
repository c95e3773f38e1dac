#pragma once
// Start routing: the onboarding on the first play, the corridor when a run is in progress
// (ActiveStep above 0), otherwise the outdoor scene of the selected profile's level
// (profileSceneRepairingLevel, flow/ProfileScene.h).
#include <string>

#include "platform/Component.h"

namespace Vantorel::Managers {

class GameDataController;
class Settings;

class StartController : public platform::ComponentOf<StartController> {
 public:
  Managers::Settings* Settings = nullptr;
  Managers::GameDataController* GameDataController = nullptr;

  // The scene the routing goes to now; starts a whole line played over, and saves it, on the
  // way.
  std::string routeAndRepair();

 protected:
  void onStart() override;
};

}  // namespace Vantorel::Managers
