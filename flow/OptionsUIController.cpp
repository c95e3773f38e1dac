/*
 * Keeps the options panel in step with the settings and carries out its presses. SetMenu runs at
 * the start and whenever the panel is enabled: it finds the data controller, shows one button of
 * each pair and binds the presses. A setter then stores the new value, saves it and swaps its
 * pair. Sound, haptics and the completed review live in the user data, the walk latch in the input
 * and the preferences file.
 */
#include "flow/OptionsUIController.h"

#include "data/GameDataController.h"
#include "data/Preferences.h"
#include "data/SceneNames.h"
#include "flow/FindByTag.h"
#include "platform/AdsKit.h"
#include "platform/Button.h"
#include "platform/Input.h"
#include "platform/ReferenceMap.h"
#include "platform/ReviewKit.h"
#include "platform/Weak.h"

namespace Vantorel::Managers {

namespace {

// Shows one of a pair of buttons: `first` when the condition holds, else `second`.
void showOneOf(platform::Button& first, platform::Button& second, bool showFirst) {
  first.gameObject().setActive(showFirst);
  second.gameObject().setActive(!showFirst);
}

}  // namespace

void OptionsUIController::SetMenu() {
  GameDataController =
      &flow::findByTag<Managers::GameDataController>(engine(), data::kGameDataTag, "the options");
  const auto& userData = *GameDataController->UserData;
  // The saved flags mean "off", so the off button goes first: SoundOff = true shows SoundOff and
  // hides SoundOn. The latch value means "on", so its pair is passed the other way round.
  showOneOf(*SoundOff, *SoundOn, userData.SoundOff);
  showOneOf(*HapticOff, *HapticOn, userData.HapticOff);
  showOneOf(*WalkLatchOn, *WalkLatchOff, engine().input().walkLatch());
  bindPressesOnce();
  ShowGDPRButton->gameObject().setActive(false);
  if (userData.IsGDPRCountry) {
    // This part runs again at each opening, outside the bound_ guard; without the removal the
    // actions would pile up and one press would open the dialog several times.
    ShowGDPRButton->removeAllActions();
    ShowGDPRButton->addAction([this] { engine().ads().openConsentDialog(); });
    ShowGDPRButton->gameObject().setActive(true);
  }
  showRateButton();
}

void OptionsUIController::bindPressesOnce() {
  if (bound_) return;
  bound_ = true;
  // A button names the present state, so its press asks for the opposite.
  SoundOn->addAction([this] { setSoundOffAndSave(true); });
  SoundOff->addAction([this] { setSoundOffAndSave(false); });
  HapticOn->addAction([this] { setHapticOffAndSave(true); });
  HapticOff->addAction([this] { setHapticOffAndSave(false); });
  WalkLatchOn->addAction([this] { setWalkLatchAndSave(false); });
  WalkLatchOff->addAction([this] { setWalkLatchAndSave(true); });
  CloseButton->addAction([this] { gameObject().setActive(false); });
  RateUsButton->addAction([this] { startReview(); });
}

void OptionsUIController::setSoundOffAndSave(bool off) {
  engine().setMasterVolume(off ? 0.0f : 1.0f);
  GameDataController->UserData->SoundOff = off;
  GameDataController->SaveGame(GameDataController->UserData);
  showOneOf(*SoundOff, *SoundOn, off);
}

void OptionsUIController::setHapticOffAndSave(bool off) {
  GameDataController->UserData->HapticOff = off;
  GameDataController->SaveGame(GameDataController->UserData);
  showOneOf(*HapticOff, *HapticOn, off);
}

void OptionsUIController::setWalkLatchAndSave(bool on) {
  engine().input().setWalkLatch(on);
  // The file is read again before it is written, so that the other preferences in it are kept.
  const data::SaveFolder folder(engine().persistentDataPath());
  auto preferences = data::readPreferences(folder, engine().log());
  preferences.walkLatch = on;
  data::writePreferences(folder, preferences, engine().log());
  showOneOf(*WalkLatchOn, *WalkLatchOff, on);
}

void OptionsUIController::showRateButton() {
  // Reads both flags afresh, so a panel reopened while the review flow runs still shows the button
  // locked.
  RateUsButton->setInteractable(!GameDataController->UserData->InAppReviewCompleted &&
                                !reviewRunning_);
}

void OptionsUIController::startReview() {
  if (reviewRunning_ || GameDataController->UserData->InAppReviewCompleted) return;
  reviewRunning_ = true;
  showRateButton();
  // The flow answers later; it ends with this panel's component, not with its being hidden.
  platform::Weak<OptionsUIController> self(this);
  engine().review().requestReview(
      [self](platform::ReviewResult requested, platform::ReviewInfo info) {
        auto* options = self.get();
        if (!options) return;
        // A failed request ends the flow with nothing saved, and the button can be pressed again.
        if (!requested.ok()) return options->finishReview(false);
        options->engine().review().launchReview(info, [self](platform::ReviewResult launched) {
          if (auto* options = self.get()) options->finishReview(launched.ok());
        });
      });
}

void OptionsUIController::finishReview(bool completed) {
  // Must be cleared before showRateButton reads it, or the button would stay locked after a failed
  // flow.
  reviewRunning_ = false;
  if (completed) {
    GameDataController->UserData->InAppReviewCompleted = true;
    GameDataController->UserData = GameDataController->SaveGame(GameDataController->UserData);
  }
  showRateButton();
}

void OptionsUIController::remapReferences(platform::ReferenceMap& map) {
  // The list holds the addresses of the fields, so that the map can change the pointers
  // themselves. The data controller is left out because SetMenu looks it up again.
  for (auto* button : {&SoundOn, &SoundOff, &HapticOn, &HapticOff, &ShowGDPRButton, &RateUsButton,
                       &CloseButton, &WalkLatchOn, &WalkLatchOff})
    map(*button);
}

}  // namespace Vantorel::Managers
