/*
 * Shows one trait's award with its texts, icon and camera view, and turns the player's answer into
 * a call of ContinueGame. onCreate wires the buttons once; each onEnable checks the inputs, looks
 * up the settings and the profile data and resets answered_. Accepting records the award in the
 * profile, declining changes the award's point in the settings; both set answered_, after which
 * presses on either button do nothing more. What differs between the traits sits in the table
 * behind awardOf.
 */
#include "screens/PersonalityUnlockedUIController.h"

#include <string>

#include "data/GameDataController.h"
#include "data/SceneNames.h"
#include "data/Settings.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/FeedbackPlayer.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Localization.h"
#include "platform/ReferenceMap.h"
#include "platform/Text.h"
#include "screens/PreviewCamera.h"
#include "screens/ScreenChecks.h"
#include "screens/ScreenEffects.h"
#include "services/FindByTag.h"
#include "services/RewardDescriptions.h"

namespace Vantorel::Managers {

using Helpers::PersonalityType;
using platform::Vec3;

namespace {

constexpr const char* kWho = "the award screen";

// What the award screen says and shows of each trait's award, and where its picture sees the
// award from (about the award's own place: the crown and the wings are small, the gang is a
// group of three standing behind one another).
struct Award {
  const char* progressKey;
  // The pointers to members hold no values themselves: they are applied to the live settings and
  // to this screen, so one showAward and one LoseItClick serve all three awards.
  std::string Settings::*title;
  std::string Settings::*subTitle;
  int Settings::*point;
  platform::Picture PersonalityUnlockedUIController::*icon;
  Vec3 lookAt;
  // Counted from the point looked at, not from the award: a crown at (10, 0, 5) is looked at in
  // (10, 0.06, 5) from (11.1, 0.56, 4.5).
  Vec3 cameraOffset;
  float fieldOfView;
};

const Award* awardOf(PersonalityType type) {
  using C = PersonalityUnlockedUIController;
  static const Award kCrown{"Unlocked Object UI - Crown - progress",
                            &Settings::DiligenceRewardTitle,
                            &Settings::DiligenceRewardSubTitle,
                            &Settings::DiligenceRewardPoint,
                            &C::DiligenceTexture,
                            {0, 0.06f, 0},
                            {1.1f, 0.5f, -0.5f},
                            30};
  static const Award kWings{"Unlocked Object UI - Wings - progress",
                            &Settings::KindnessRewardTitle,
                            &Settings::KindnessRewardSubTitle,
                            &Settings::KindnessRewardPoint,
                            &C::KindnessTexture,
                            {0, 0.05f, 0},
                            {2.2f, 0.4f, 0},
                            36};
  static const Award kGang{"Unlocked Object UI - Gang - progress",
                           &Settings::SociabiltyRewardTitle,
                           &Settings::SociabiltyRewardSubTitle,
                           &Settings::SociabiltyRewardPoint,
                           &C::SociabilityTexture,
                           {-0.4f, 0.95f, -0.6f},
                           {3.6f, 0.45f, 0},
                           44};
  switch (type) {
    case PersonalityType::Diligence:
      return &kCrown;
    case PersonalityType::Kindness:
      return &kWings;
    case PersonalityType::Sociability:
      return &kGang;
    // Punishment has no award, so callers must test for null.
    case PersonalityType::Punishment:
      break;
  }
  return nullptr;
}

}  // namespace

bool PersonalityUnlockedUIController::laidOut() const {
  return Title && SubTitle && TitleForPersonlity && PersonalityIconSlot && GetIt && LoseIt &&
         AwardPreview;
}

void PersonalityUnlockedUIController::onCreate() {
  screens::requireLayout(laidOut(), kWho, "buildPersonalityUnlockedUI");
  // These functions read the run, the trait and answered_ when they are called, so they can be set
  // up here, before the level run has given the screen its inputs. The last one is true only while
  // the screen is up and unanswered.
  offer_.setUp(*this, {[this] {
                         return services::rewards::awardUnlocked(
                             *LevelAndCharacterController->_UserProfile, PersonalityType);
                       },
                       [this] { RewardCompleted(); },
                       [this] { return isActiveAndEnabled() && !answered_; }});
  GetIt->addAction([this] {
    if (!answered_) offer_.show();
  });
  LoseIt->addAction([this] { LoseItClick(); });
}

void PersonalityUnlockedUIController::onEnable() {
  answered_ = false;
  screens::requireLayout(laidOut(), kWho, "buildPersonalityUnlockedUI");
  // Checked at each opening and not in onCreate, because the level run sets them before it shows
  // the screen.
  screens::requireInputs(
      LevelAndCharacterController && LevelAndCharacterController->_UserProfile && AwardContainer,
      kWho, "LevelAndCharacterController (with its profile), PersonalityType and AwardContainer");
  settings_ = &services::findByTag<Settings>(engine(), data::kSettingsTag, kWho);
  gameDataController_ =
      &services::findByTag<GameDataController>(engine(), data::kGameDataTag, kWho);
  if (auto* feedback = settings_->GoodChoiceFeedBack) feedback->play();
  showAward();
  startRoutine(screens::showAfterHoldingBack(&LoseIt->gameObject()));
  pulse_ = screens::playAdvertPulse(GetIt->gameObject());
}

void PersonalityUnlockedUIController::onDisable() {
  // The award stands in the world and not under this screen, so it has to be hidden separately; it
  // is null if the inputs were never set.
  if (AwardContainer) AwardContainer->setActive(false);
  // Rewound first, since a killed tween could no longer put the button back to its starting state.
  pulse_.rewind();
  pulse_.kill();
}

void PersonalityUnlockedUIController::showAward() {
  AwardContainer->setLayerRecursively(screens::kPreviewLayer);
  AwardContainer->setActive(true);
  const Award* award = awardOf(PersonalityType);
  if (!award) return;
  const platform::Localization& texts = engine().localization();
  TitleForPersonlity->text = texts.text(award->progressKey);
  Title->text = texts.text(settings_->*award->title);
  SubTitle->text = texts.text(settings_->*award->subTitle);
  PersonalityIconSlot->picture = this->*award->icon;
  AwardPreview->lookAt(AwardContainer->transform().position() + award->lookAt, award->cameraOffset,
                       award->fieldOfView);
}

void PersonalityUnlockedUIController::RewardCompleted() {
  answered_ = true;
  // A reference to the run's own pointer, so the assignment below also gives the run the profile
  // that SetUserProfile returns.
  auto& profile = LevelAndCharacterController->_UserProfile;
  // The list is optional and may be absent before the first award.
  if (!profile->PersonlityAwards) profile->PersonlityAwards.emplace();
  profile->PersonlityAwards->push_back(Helpers::toString(PersonalityType));
  profile = gameDataController_->SetUserProfile(profile);
  LevelAndCharacterController->ContinueGame(true, 0);
}

void PersonalityUnlockedUIController::LoseItClick() {
  if (answered_) return;
  answered_ = true;
  // The sum is written to the settings field that the slider panel reads as the trait's maximum at
  // its next showing.
  if (const Award* award = awardOf(PersonalityType)) settings_->*award->point += kDeclineRaise;
  LevelAndCharacterController->ContinueGame(false, 0);
}

void PersonalityUnlockedUIController::remapReferences(platform::ReferenceMap& map) {
  map(Title);
  map(SubTitle);
  map(TitleForPersonlity);
  map(PersonalityIconSlot);
  map(GetIt);
  map(LoseIt);
  map(AwardPreview);
}

}  // namespace Vantorel::Managers
