#pragma once
// The onboarding of the first play: the gender choice, then the profile choice for that
// gender (JourneyUI), where the first profile chosen or unlocked ends the first play.
#include "flow/ProfileChoice.h"
#include "platform/Component.h"

namespace Vantorel::Managers {

class OnBoardingManager : public platform::ComponentOf<OnBoardingManager>, public ProfileChoice {
 public:
  void remapReferences(platform::ReferenceMap& map) override { remapProfileChoice(map); }

  bool isMoving() const override { return !showsKeyCount(); }

 protected:
  void onCreate() override;
  void onStart() override;
  void onUpdate() override { showKeyCount(); }

  platform::Component& owner() override { return *this; }
  void onProfileSelected() override;
  platform::EventParams keyRewardParams() const override;
};

}  // namespace Vantorel::Managers
