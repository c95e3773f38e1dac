/*
 * Runs the first play's menu by binding the gender buttons to the inherited profile choice and
 * letting the back button hide that page again.
 */
#include "flow/OnBoardingManager.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "services/RewardDescriptions.h"

namespace Vantorel::Managers {

void OnBoardingManager::onCreate() {
  findSceneObjectsByTag("the onboarding");
  initializeChoiceFeedback();
}

void OnBoardingManager::onStart() {
  setUpKeyOffer();
  SwitchGenderButton->addAction([this] { JourneyUI->setActive(false); });
  SelectMaleButton->addAction([this] { openProfileChoice(true); });
  SelectFemaleButton->addAction([this] { openProfileChoice(false); });
}

// Changes the flag only on the shared data controller; no save is asked for here.
void OnBoardingManager::onProfileSelected() { GameDataController->FirstPlay = false; }

platform::EventParams OnBoardingManager::keyRewardParams() const {
  return services::rewards::onboardingKey();
}

}  // namespace Vantorel::Managers
