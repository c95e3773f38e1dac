/*
 * Runs the boost screen. Each opening resets the latch, fetches the selected profile again and
 * fills the widgets for the chosen score. The get button shows the offer, whose reward callback
 * raises the score, saves the profile and closes the screen; the continue button closes it without
 * touching the profile.
 */
#include "screens/PersonalityBuyUIController.h"

#include "data/GameDataController.h"
#include "data/SceneNames.h"
#include "data/Settings.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/RawImage.h"
#include "platform/ReferenceMap.h"
#include "platform/Text.h"
#include "screens/CatalogFeedback.h"
#include "services/RewardDescriptions.h"

namespace Vantorel::Managers {

using Helpers::PersonalityType;

BoostOffer boostOfferOf(PersonalityType type) {
  switch (type) {
    case PersonalityType::Diligence:
      return {"GET +20", "Diligence", 20};
    case PersonalityType::Kindness:
      return {"GET +20", "Kindness", 20};
    case PersonalityType::Sociability:
      return {"GET +20", "Sociability", 20};
    case PersonalityType::Punishment:
      break;
  }
  // Punishment leaves the switch and lands here, as would a value outside the enum, so the
  // function returns an offer for whatever it is given.
  return {"GET +1", "Claim of discipline", 1};
}

void PersonalityBuyUIController::onCreate() {
  // The callbacks read the type and profile when they are called, not now, so one set-up serves
  // every opening. The last one holds only while this opening's boost is untaken and the screen is
  // active.
  offer_.setUp(
      *this,
      {[this] { return services::rewards::personalityBoost(*UserProfile, PersonalityType); },
       [this] { RewardCompleted(); }, [this] { return !boost_.taken() && isActiveAndEnabled(); }});
  ContinueButton->addAction([this] {
    screens::playFeedback(Settings, &Managers::Settings::BadChoiceFeedBack);
    gameObject().setActive(false);
  });
  GetButton->addAction([this] { offer_.show(); });
}

void PersonalityBuyUIController::findSceneObjects() {
  GameDataController =
      engine().findComponentWithTag<Managers::GameDataController>(data::kGameDataTag);
  Settings = screens::findSettings(engine());
  // Needs the game data object in the scene. Reading the profile at each opening keeps a boost
  // from going to a profile selected earlier.
  UserProfile = GameDataController->SelectedProfile;
}

void PersonalityBuyUIController::onEnable() {
  boost_.reopen();
  findSceneObjects();
  // Indexed by the enum's value, so the order here must follow the order of PersonalityType.
  const platform::Picture* icons[] = {&DiligenceTexture, &KindnessTexture, &SociabilityTexture,
                                      &PunishmentTexture};
  const auto index = static_cast<std::size_t>(PersonalityType);
  if (index >= std::size(icons)) return;  // not a score: the screen stays as it was
  const BoostOffer offer = boostOfferOf(PersonalityType);
  PersonalityIconSlot->texture = *icons[index];
  GetButton->gameObject().findChild("Label")->getComponent<platform::Text>()->text = offer.label;
  TitleSlot->text = offer.title;
}

void PersonalityBuyUIController::RewardCompleted() {
  // Taking the latch comes first, so a second reward in the same opening stops here and cannot
  // raise the score twice.
  if (!boost_.take(*this) || !UserProfile->PersonalityScores) return;
  const int raise = boostOfferOf(PersonalityType).raise;
  for (auto& entry : *UserProfile->PersonalityScores)
    if (entry.PersonalityType == PersonalityType) entry.Score += raise;
  // The profile handed back by the save replaces the one held here. A Kindness score of 35 is
  // saved as 55.
  UserProfile = GameDataController->SetUserProfile(UserProfile);
  gameObject().setActive(false);
  screens::playFeedback(Settings, &Managers::Settings::GoodChoiceFeedBack);
}

void PersonalityBuyUIController::remapReferences(platform::ReferenceMap& map) {
  map(ContinueButton);
  map(GetButton);
  map(PersonalityIconSlot);
  map(TitleSlot);
}

}  // namespace Vantorel::Managers
