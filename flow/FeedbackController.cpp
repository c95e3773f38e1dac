/*
 * Finds the current scene's store, copies its haptics flag into lastState and switches the
 * feedback items from there. Later frames compare the flag with lastState and touch the items only
 * on a change.
 */
#include "flow/FeedbackController.h"

#include "data/GameDataController.h"
#include "data/SceneNames.h"
#include "platform/Engine.h"
#include "platform/FeedbackPlayer.h"
#include "platform/GameObject.h"

namespace Vantorel::Managers {

bool FeedbackController::followSceneStore() {
  // The weak pointer turns empty when the store goes away with its scene, and that is what starts
  // a new search.
  if (GameDataController) return true;
  GameDataController =
      engine().findComponentWithTag<Managers::GameDataController>(data::kGameDataTag);
  auto* store = GameDataController.get();
  if (!store) return false;
  // Stored before the call, since SetHaptics reads lastState and not the store.
  lastState = store->UserData->HapticOff;
  SetHaptics();
  if (store->UserData->SoundOff) engine().setMasterVolume(0);
  return true;
}

bool FeedbackController::isMoving() const {
  // A changed setting counts as movement until onUpdate has applied it.
  return GameDataController && GameDataController->UserData->HapticOff != lastState;
}

void FeedbackController::onUpdate() {
  if (!followSceneStore()) return;
  if (const bool off = GameDataController->UserData->HapticOff; off != lastState) {
    lastState = off;
    SetHaptics();
  }
}

void FeedbackController::SetHaptics() {
  for (auto* player : gameObject().getComponentsInSubtree<platform::FeedbackPlayer>(false))
    for (auto& item : player->items)
      if (item.label == "Haptics" || item.label == "Scale") item.active = !lastState;
}

void keepCatalogFeedbackFollowingSettings(platform::Engine& engine) {
  platform::GameObject* catalog = engine.findWithTag(data::kSettingsTag);
  if (catalog && !catalog->getComponent<FeedbackController>())
    catalog->addComponent<FeedbackController>();
}

}  // namespace Vantorel::Managers
