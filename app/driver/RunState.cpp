// The `state` fields of a level run in progress.
#include "app/driver/DriverCommands.h"
#include "app/driver/StateSnapshot.h"
#include "data/Enums.h"
#include "platform/Engine.h"
#include "run/CorridorLayout.h"
#include "run/LevelAndCharacterController.h"

namespace app {

namespace {

using Vantorel::Managers::LevelAndCharacterController;

// Gives null when no stop is active or no level is loaded. Otherwise position is the running sum
// of the steps up to and including the active stop: with steps 3, 4 and 5 and the second active,
// it is 7.
Json activePointOf(const LevelAndCharacterController& run) {
  if (!run.ActivePoint || !run._ActiveLevel) return nullptr;
  int position = 0;
  // The loop must bind by reference, because the active stop is recognised by its address and a
  // copy would never equal it.
  for (const auto& stop : run._ActiveLevel->StopPoints) {
    position += stop.Step;
    if (&stop == run.ActivePoint) break;
  }
  return {{"StopType", Vantorel::Helpers::toString(run.ActivePoint->StopType)},
          {"Step", run.ActivePoint->Step},
          {"position", position}};
}

}  // namespace

void addRunState(platform::Engine& engine, Json& state) {
  auto* run = engine.findComponentWithTag<LevelAndCharacterController>(screens::kGameManagerTag);
  // Outside a run, or before its profile and character exist, the "run" key is left out entirely
  // rather than set to null.
  if (!run || !run->_UserProfile || !run->StudentCharacter) return;
  const platform::GameObject* screen = run->shownScreen();
  const auto target = run->autoMoveTarget();
  state["run"] = {
      {"ActiveStep", run->_UserProfile->ActiveStep},
      {"studentStep", rounded(run->StudentCharacter->transform().position().x / run::kStepLength)},
      {"UIOpened", run->UIOpened},
      {"PressLock", run->PressLock},
      {"AutoMove", run->AutoMove},
      {"MoveReverse", run->MoveReverse},
      {"Sliding", run->Sliding},
      {"activePoint", activePointOf(*run)},
      {"autoMoveTarget", target ? Json(*target) : Json(nullptr)},
      {"screen", screen ? Json(screen->path()) : Json(nullptr)}};
}

}  // namespace app
