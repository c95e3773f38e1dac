#pragma once
// The award screen: a banked score reached its award point, and the award (the crown, the
// wings, the gang) shows in a preview. An advert (GetIt) gives it for good; the decline
// (LoseIt), shown after 2 s, raises the points it needs by 50 for as long as the game runs.
// One answer per opening.
// The level run sets the inputs below, then shows the screen's object; the screen answers
// through LevelRun (screens/LevelRun.h).
#include "data/Enums.h"
#include "platform/Component.h"
#include "platform/Picture.h"
#include "platform/Tween.h"
#include "screens/LevelRun.h"
#include "services/RewardedOffer.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace screens {
class PreviewCamera;
}

namespace Vantorel::Managers {

class GameDataController;
class Settings;

class PersonalityUnlockedUIController
    : public platform::ComponentOf<PersonalityUnlockedUIController> {
 public:
  // Set by the level run before it shows the screen: the award's trait and its preview.
  Vantorel::Helpers::PersonalityType PersonalityType =
      Vantorel::Helpers::PersonalityType::Diligence;
  platform::GameObject* AwardContainer = nullptr;

  // The layout's widgets and pictures.
  platform::Text* Title = nullptr;
  platform::Text* SubTitle = nullptr;
  platform::Text* TitleForPersonlity = nullptr;
  platform::Image* PersonalityIconSlot = nullptr;
  platform::Picture DiligenceTexture;
  platform::Picture KindnessTexture;
  platform::Picture SociabilityTexture;
  platform::Button* GetIt = nullptr;
  platform::Button* LoseIt = nullptr;
  screens::PreviewCamera* AwardPreview = nullptr;

  LevelRun* LevelAndCharacterController = nullptr;

  // Points a declined award's point goes up by.
  static constexpr int kDeclineRaise = 50;

  void remapReferences(platform::ReferenceMap& map) override;

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

 private:
  bool laidOut() const;
  void showAward();
  void RewardCompleted();
  void LoseItClick();

  Managers::GameDataController* gameDataController_ = nullptr;
  Managers::Settings* settings_ = nullptr;
  platform::Tween pulse_;
  bool answered_ = false;
  services::BoundRewardedOffer offer_;
};

}  // namespace Vantorel::Managers
