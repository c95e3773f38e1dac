#pragma once
// Start routing: the onboarding on the first play, the corridor when a run is in progress
// (ActiveStep above 0), otherwise the outdoor scene of the selected profile's level.
#include <string>

#include "platform/Component.h"

namespace Vantorel::Managers {

class GameDataController;
class Settings;

class StartController : public platform::ComponentOf<StartController> {
 public:
  Managers::Settings* Settings = nullptr;
  Managers::GameDataController* GameDataController = nullptr;

  // The scene the routing goes to now; repairs and saves a LevelIndex beyond the outdoor
  // scenes on the way, as the routing does.
  std::string routeAndRepair();

 protected:
  void onStart() override;
};

}  // namespace Vantorel::Managers
