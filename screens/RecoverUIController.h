#pragma once
// The recovery screen, when a score other than the allowance falls to 0 or below: it shows the
// weakest score, its continue button shows a rewarded advert that rescues the scores and
// resumes the run, and its restart button, hidden for the first 2 s, gives the level up. One
// decision per opening: whatever comes after the first changes nothing.
// The level run shows the screen's object, then sets LevelAndCharacterController; the screen
// answers through LevelRun (screens/LevelRun.h).
#include <memory>

#include "data/UserProfile.h"
#include "platform/Component.h"
#include "platform/Picture.h"
#include "screens/AnswerLatch.h"
#include "screens/LevelRun.h"
#include "services/RewardedOffer.h"

namespace platform {
class Button;
class GameObject;
class RawImage;
class Text;
}  // namespace platform

namespace Vantorel::Managers {

class GameDataController;

class RecoverUIController : public platform::ComponentOf<RecoverUIController> {
 public:
  // Scene.
  platform::Button* RestartButton = nullptr;
  platform::Button* ContinueButton = nullptr;  // its "Label" child says what the rescue gives
  platform::RawImage* PersonalityIconSlot = nullptr;
  platform::RawImage* PersonalityBuyIconSlot = nullptr;
  platform::Text* Score = nullptr;
  platform::Picture DiligenceTexture;
  platform::Picture KindnessTexture;
  platform::Picture SociabilityTexture;
  platform::Picture PunishmentTexture;
  platform::GameObject* PanelForPunch = nullptr;

  // Set by the level run right after showing the screen.
  LevelRun* LevelAndCharacterController = nullptr;

  // The continue advert's reward: the scores are rescued and saved, and the run goes on.
  void RewardCompleted();
  // Gives the level up: "Level Failed", then the sad ending.
  void RestartLevel();

  void remapReferences(platform::ReferenceMap& map) override;

 protected:
  void onCreate() override;
  void onEnable() override;

 private:
  void takeSelectedProfile();
  void showWeakestScore();
  const platform::Picture& textureOf(Helpers::PersonalityType type) const;

  Managers::GameDataController* GameDataController = nullptr;
  std::shared_ptr<Models::UserProfile> UserProfile;
  services::BoundRewardedOffer offer_;
  screens::AnswerLatch decision_;
};

}  // namespace Vantorel::Managers
