#pragma once
// The class completed screen, where the gains of the class are banked: three sliders fill
// from the banked scores up to the banked scores plus what is still pending, beside the
// student cheering in a preview. The bank-once button (LoseIt) is held back for 2 s; the advert
// button (GetIt) banks twice and closes the screen 2 s after the reward, with the sliders
// filling on to the doubled scores. Banking clears the pending gains (screens/PendingGains.h).
// One answer per opening: once banked, presses and rewards change nothing.
// The level run sets the inputs below, then shows the screen's object; the screen answers
// through LevelRun (screens/LevelRun.h).
#include <cstdint>

#include "platform/Component.h"
#include "platform/Tween.h"
#include "platform/Weak.h"
#include "screens/LevelRun.h"
#include "screens/SliderFill.h"
#include "services/RewardedOffer.h"

namespace platform {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace platform

namespace screens {
class PreviewCamera;
}

namespace Vantorel::Managers {

class GameDataController;
class Settings;

class ClassCompletedUIController : public platform::ComponentOf<ClassCompletedUIController> {
 public:
  // Set by the level run before it shows the screen.
  std::int32_t ClassIndex = 0;
  LevelRun* LevelAndCharacterController = nullptr;

  // The layout's widgets.
  platform::Text* Title = nullptr;
  platform::Button* GetIt = nullptr;
  platform::Button* LoseIt = nullptr;
  platform::Slider* DiligenceSlider = nullptr;
  platform::Slider* KindnessSlider = nullptr;
  platform::Slider* SociabilitySlider = nullptr;
  // What each slider's row says the class gained ("+5", "+10" once doubled).
  platform::Text* DiligenceGain = nullptr;
  platform::Text* KindnessGain = nullptr;
  platform::Text* SociabilityGain = nullptr;
  screens::PreviewCamera* FigurePreview = nullptr;

  // Seconds between two steps of the sliders' fill.
  static constexpr double kFillStepSeconds = 0.02;
  // Seconds from the reward to the screen's answer.
  static constexpr double kCloseSeconds = 2.0;

  // The cheering figure of this opening, on the preview layer; null while closed.
  platform::GameObject* CreatedObject() const { return createdObject_.get(); }

  void remapReferences(platform::ReferenceMap& map) override;

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

 private:
  bool laidOut() const;
  void makeFigure();
  // Fills each slider from `from` (its value now when unset) to its target, 1 a step.
  // With fromBanked the sliders start at the banked scores, and none moves at all when one
  // already shows its maximum.
  platform::Routine FillSliders(float diligence, float kindness, float sociabilty, bool fromBanked);
  // The row texts: the gains this opening found pending, times `times`.
  void showGains(int times);
  void bankOnce();
  void RewardCompleted();
  platform::Routine CloseUI();
  Models::UserProfile& profile() const;

  Managers::GameDataController* gameDataController_ = nullptr;
  Managers::Settings* settings_ = nullptr;
  platform::Weak<platform::GameObject> createdObject_;
  services::BoundRewardedOffer offer_;
  platform::Tween pulse_;
  screens::SliderFill fills_[3];
  int gains_[3] = {};  // the pending gains this opening banks, once or twice
  platform::RoutineId release_{};
  platform::RoutineId fill_{};
  bool answered_ = false;
};

}  // namespace Vantorel::Managers
