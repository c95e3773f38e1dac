#pragma once
// The slider panel: the three traits' progress towards their awards. It starts hidden; each
// showing banks the pending gains once (screens/PendingGains.h), saves the profile, and fills
// the sliders from the old banked values to the new ones, one point every 0.05 s after a
// second. Its close button hides it.
#include <cstdint>

#include "platform/Component.h"
#include "platform/Routine.h"
#include "screens/SliderFill.h"

namespace platform {
class Button;
class Slider;
}  // namespace platform

namespace Vantorel::Managers {

class GameDataController;
class Settings;

class PersonalityUIController : public platform::ComponentOf<PersonalityUIController> {
 public:
  static constexpr double kFillDelay = 1;
  static constexpr double kFillStep = 0.05;

  // Scene.
  platform::Slider* DiligenceSlider = nullptr;
  platform::Slider* KindnessSlider = nullptr;
  platform::Slider* SociabilitySlider = nullptr;
  platform::Button* CloseButton = nullptr;

  // Steps each slider up by one point, shaking it, until it reaches its target (or its end).
  platform::Routine FillSliders(std::int32_t diligence, std::int32_t kindness,
                                std::int32_t sociabilty);

  void remapReferences(platform::ReferenceMap& map) override;

 protected:
  void onCreate() override;
  void onEnable() override;

 private:
  void findSceneObjects();

  Managers::GameDataController* GameDataController = nullptr;
  Managers::Settings* Settings = nullptr;
  screens::SliderFill fills_[3];
};

}  // namespace Vantorel::Managers
