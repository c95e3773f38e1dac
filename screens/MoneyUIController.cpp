/*
 * Shows the money amount by polling: each frame compares the shared user data with the number last
 * shown and rewrites the text only when they differ.
 */
#include "screens/MoneyUIController.h"

#include <string>

#include "data/GameDataController.h"
#include "data/SceneNames.h"
#include "data/Settings.h"
#include "platform/AdsKit.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/ReferenceMap.h"
#include "platform/Text.h"

namespace Vantorel::Managers {

void MoneyUIController::onCreate() {
  GameDataController =
      engine().findComponentWithTag<Managers::GameDataController>(data::kGameDataTag);
  Settings = engine().findComponentWithTag<Managers::Settings>(data::kSettingsTag);
  Button->addAction([this] {
    if (engine().developmentBuild()) engine().ads().debugPanel().setOpen(true);
  });
}

void MoneyUIController::onUpdate() {
  const auto& userData = GameDataController ? GameDataController->UserData : nullptr;
  // MoneyAmount starts at -1, so a first amount of 0 still counts as a change and gets written.
  // While there is no user data the text is left alone.
  if (!userData || userData->MoneyAmount == MoneyAmount) return;
  MoneyAmount = userData->MoneyAmount;
  MoneyAmountValue->text = std::to_string(MoneyAmount);
}

void MoneyUIController::remapReferences(platform::ReferenceMap& map) {
  map(MoneyAmountValue);
  map(Button);
}

}  // namespace Vantorel::Managers
