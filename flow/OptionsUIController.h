#pragma once
// The options panel the top bar's gear opens: sound and haptics on or off (saved in the user
// data at once), the consent dialog where consent applies, rating the game through the
// store's review flow, and the walk latch (tap once to walk, once to stop), which is kept
// in the preferences file rather than the save files.
#include "platform/Component.h"

namespace platform {
class Button;
}

namespace Vantorel::Managers {

class GameDataController;

class OptionsUIController : public platform::ComponentOf<OptionsUIController> {
 public:
  platform::Button* SoundOn = nullptr;
  platform::Button* SoundOff = nullptr;
  platform::Button* HapticOn = nullptr;
  platform::Button* HapticOff = nullptr;
  platform::Button* ShowGDPRButton = nullptr;
  platform::Button* RateUsButton = nullptr;
  platform::Button* CloseButton = nullptr;
  platform::Button* WalkLatchOn = nullptr;   // shown while the latch is on; a press turns it off
  platform::Button* WalkLatchOff = nullptr;  // shown while it is off; a press turns it on
  Managers::GameDataController* GameDataController = nullptr;

  // Mirrors the settings in the shown buttons; binds each press once, however often it runs.
  void SetMenu();
  bool isReviewRunning() const { return reviewRunning_; }

  void remapReferences(platform::ReferenceMap& map) override;

 protected:
  void onStart() override { SetMenu(); }
  void onEnable() override { SetMenu(); }

 private:
  void bindPressesOnce();
  void setSoundOffAndSave(bool off);
  void setHapticOffAndSave(bool off);
  void setWalkLatchAndSave(bool on);
  // Request, then launch, the store's review flow; a success locks the rate button for good.
  // The button is locked while the flow runs, so that two never run at once.
  void startReview();
  void finishReview(bool completed);
  void showRateButton();

  bool bound_ = false;
  bool reviewRunning_ = false;
};

}  // namespace Vantorel::Managers
