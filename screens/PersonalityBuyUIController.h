#pragma once
// The boost screen: for a rewarded advert, +20 to Diligence, Kindness or Sociability, or one
// detention chance (+1 Punishment, with no cap). The advert is the only way to take a boost:
// it has no price in money. The continue button closes the screen without one; an advert
// that grants nothing leaves it open. One boost per opening.
#include <memory>

#include "data/Enums.h"
#include "data/UserProfile.h"
#include "platform/Component.h"
#include "platform/Picture.h"
#include "screens/AnswerLatch.h"
#include "services/RewardedOffer.h"

namespace platform {
class Button;
class RawImage;
class Text;
}  // namespace platform

namespace Vantorel::Managers {

class GameDataController;
class Settings;

class PersonalityBuyUIController : public platform::ComponentOf<PersonalityBuyUIController> {
 public:
  // Scene.
  platform::Button* ContinueButton = nullptr;
  platform::Button* GetButton = nullptr;  // its "Label" child names the boost
  platform::RawImage* PersonalityIconSlot = nullptr;
  platform::Text* TitleSlot = nullptr;
  platform::Picture DiligenceTexture;
  platform::Picture KindnessTexture;
  platform::Picture SociabilityTexture;
  platform::Picture PunishmentTexture;

  // Set by the boost button before it shows the screen.
  Helpers::PersonalityType PersonalityType = Helpers::PersonalityType::Diligence;

  // The advert's reward: the score is raised and saved, and the screen closes.
  void RewardCompleted();

  void remapReferences(platform::ReferenceMap& map) override;

 protected:
  void onCreate() override;
  void onEnable() override;

 private:
  void findSceneObjects();

  Managers::GameDataController* GameDataController = nullptr;
  Managers::Settings* Settings = nullptr;
  std::shared_ptr<Models::UserProfile> UserProfile;
  services::BoundRewardedOffer offer_;
  screens::AnswerLatch boost_;
};

// What the boost screen offers for a score: its label, its title and its raise.
struct BoostOffer {
  const char* label;
  const char* title;
  int raise;
};
BoostOffer boostOfferOf(Helpers::PersonalityType type);

}  // namespace Vantorel::Managers
