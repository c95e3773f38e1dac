#pragma once
// The happy ending after a completed chapter (the level run has already moved the profile to
// the next level and saved it). It opens on the certificates, where the completed level's
// certificate slides in, turns to the student, asks once per device for a store review after
// the very first level, then offers 100 money for a rewarded advert. Declining or taking it
// goes back to "Scenes/Start"; after the line's last level the profile starts the line over.
//
// Fields marked "scene" are set by the scene's builder and only read here.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/UserData.h"
#include "data/UserProfile.h"
#include "platform/Component.h"
#include "platform/Routine.h"
#include "services/RewardedOffer.h"

namespace platform {
class Animator;
class Button;
class GameObject;
class RawImage;
class Text;
class VirtualCamera;
}  // namespace platform

namespace Vantorel::Managers {

class GameDataController;
class Settings;

class EndingHappyManager : public platform::ComponentOf<EndingHappyManager> {
 public:
  // --- Scene -------------------------------------------------------------------------------
  platform::VirtualCamera* MainCamera = nullptr;
  platform::VirtualCamera* AwardCamera = nullptr;   // the view on the certificates
  platform::GameObject* ContinuePanelUI = nullptr;  // shown while the certificates play
  platform::GameObject* LevelCompleteUI = nullptr;  // the offer, shown after them
  platform::Text* CongratulationsText = nullptr;    // the completed chapter's title
  platform::Button* NoThanksButton = nullptr;       // its label is a Text among its children
  platform::Button* GetRewardButton = nullptr;
  platform::Button* ContinueButton = nullptr;  // nothing is bound to it here
  platform::RawImage* ChapterIcon = nullptr;
  platform::Animator* MaleCharacterAnimator = nullptr;
  platform::Animator* FemaleCharacterAnimator = nullptr;
  platform::GameObject* CharacterOnScene = nullptr;  // the stand-in student
  // One per level of the profile's line, in level order.
  std::vector<platform::GameObject*> Certificates;

  // --- Found and loaded at start ---------------------------------------------------------
  Managers::GameDataController* GameDataController = nullptr;
  std::shared_ptr<Models::UserData> UserData;
  std::shared_ptr<Models::UserProfile> UserProfile;
  std::int32_t LastLevelIndex = 0;  // the completed level
  Managers::Settings* Settings = nullptr;

  // Slides the completed level's certificate in, turns to the student, asks for the review
  // when due, then shows the offer.
  platform::Routine SetCertificates();
  // The advert's reward: 100 money, then on as when declining.
  void RewardCompleted();
  // Saves the profile (starting its line over after the last level) and goes to the start.
  void Continue();
  // Shows the offer in place of the panel the certificates play under.
  void ReviewCompleted();

  void remapReferences(platform::ReferenceMap& map) override;

 protected:
  void onCreate() override;
  void onStart() override;

 private:
  services::BoundRewardedOffer offer_;
};

}  // namespace Vantorel::Managers
