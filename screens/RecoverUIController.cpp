/*
 * Shows the weakest score of the selected profile and turns the player's choice into one of two
 * endings. A finished advert leads to RewardCompleted, which rescues the scores, stores the
 * profile and resumes the run; the restart button leads to RestartLevel. Both first take the
 * shared decision latch, so only one of them acts per opening, and onEnable reopens it.
 */
#include "screens/RecoverUIController.h"

#include <string>

#include "data/GameDataController.h"
#include "data/SceneNames.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Localization.h"
#include "platform/RawImage.h"
#include "platform/ReferenceMap.h"
#include "platform/Text.h"
#include "screens/RunStop.h"
#include "screens/ScreenEffects.h"
#include "services/RewardDescriptions.h"

namespace Vantorel::Managers {

namespace {
// A key for the localization, so its wording must stay exactly as it is there.
const char* const kContinueLabel = "School life is about to over - button 1";
}  // namespace

void RecoverUIController::onCreate() {
  // The callbacks read UserProfile when they are called, so they see the profile that a later
  // opening has put there.
  offer_.setUp(*this, {[this] { return services::rewards::recovery(*UserProfile); },
                       [this] { RewardCompleted(); },
                       [this] { return !decision_.taken() && isActiveAndEnabled(); }});
  takeSelectedProfile();
  if (RestartButton) RestartButton->addAction([this] { RestartLevel(); });
  if (ContinueButton) ContinueButton->addAction([this] { offer_.show(); });
}

void RecoverUIController::onEnable() {
  decision_.reopen();
  if (PanelForPunch) screens::playOpeningPunch(*PanelForPunch);
  // Taken again at each opening, as another profile may be selected by now, and before
  // showWeakestScore reads it.
  takeSelectedProfile();
  showWeakestScore();
  if (RestartButton) startRoutine(screens::showAfterHoldingBack(&RestartButton->gameObject()));
}

void RecoverUIController::takeSelectedProfile() {
  GameDataController =
      engine().findComponentWithTag<Managers::GameDataController>(data::kGameDataTag);
  UserProfile = GameDataController->SelectedProfile;
}

void RecoverUIController::showWeakestScore() {
  const Models::PersonalityScore* weakest = screens::weakestScore(*UserProfile);
  // Without a weakest score the widgets keep what they showed before.
  if (!weakest) return;
  if (Score) Score->text = std::to_string(weakest->Score);
  for (platform::RawImage* slot : {PersonalityIconSlot, PersonalityBuyIconSlot})
    if (slot) slot->texture = textureOf(weakest->PersonalityType);
  if (platform::GameObject* label =
          ContinueButton ? ContinueButton->gameObject().findChild("Label") : nullptr)
    if (auto* text = label->getComponent<platform::Text>())
      text->text = engine().localization().textWithNumber(
          kContinueLabel, screens::rescueRaise(weakest->PersonalityType));
}

const platform::Picture& RecoverUIController::textureOf(Helpers::PersonalityType type) const {
  switch (type) {
    case Helpers::PersonalityType::Diligence:
      return DiligenceTexture;
    case Helpers::PersonalityType::Kindness:
      return KindnessTexture;
    case Helpers::PersonalityType::Sociability:
      return SociabilityTexture;
    // Leaves the switch for the return below, which also gives any value outside the enum a
    // picture.
    case Helpers::PersonalityType::Punishment:
      break;
  }
  return PunishmentTexture;
}

void RecoverUIController::RewardCompleted() {
  if (!decision_.take(*this)) return;
  screens::rescueScoresInPlace(*UserProfile);
  // The rescue changed the profile in place; from here on the screen holds the one SetUserProfile
  // returns.
  UserProfile = GameDataController->SetUserProfile(UserProfile);
  LevelAndCharacterController->ContinueGame(true, 0);
}

void RecoverUIController::RestartLevel() {
  if (!decision_.take(*this)) return;
  screens::restartLevel(engine(), *UserProfile);
}

void RecoverUIController::remapReferences(platform::ReferenceMap& map) {
  // Only laid-out widgets are listed; the profile and its controller are fetched again at each
  // opening.
  map(RestartButton);
  map(ContinueButton);
  map(PersonalityIconSlot);
  map(PersonalityBuyIconSlot);
  map(Score);
  map(PanelForPunch);
}

}  // namespace Vantorel::Managers
