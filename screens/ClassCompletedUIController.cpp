/*
 * Runs the screen that ends a class: three sliders climb to score plus pending gain, then the
 * player leaves by the plain button or by an advert. onEnable reads the profile before this screen
 * banks anything and starts the fill and the delayed plain button. bankOnce and RewardCompleted
 * each bank, hand the profile to the game data controller and lead to ClassCompletedContinue.
 * gains_ keeps the amounts read at the opening, so that they can be shown doubled after banking.
 */
#include "screens/ClassCompletedUIController.h"

#include <algorithm>
#include <string>

#include "data/GameDataController.h"
#include "data/SceneNames.h"
#include "data/Settings.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/FeedbackPlayer.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/ReferenceMap.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "screens/PendingGains.h"
#include "screens/PreviewCamera.h"
#include "screens/ScreenChecks.h"
#include "screens/ScreenEffects.h"
#include "services/FindByTag.h"
#include "services/RewardDescriptions.h"

namespace Vantorel::Managers {

using Helpers::PersonalityType;
using platform::Vec3;

namespace {

constexpr const char* kWho = "the class completed screen";
// This order is shared by gains_, fills_, the targets and the local widget arrays: index i must
// mean the same trait in all of them.
constexpr PersonalityType kTraits[] = {PersonalityType::Diligence, PersonalityType::Kindness,
                                       PersonalityType::Sociability};
// Where the cheering figure stands, and where its picture sees it from (its feet on the stage's
// glow): it turns to face -z.
constexpr Vec3 kFigurePosition{-0.5f, 0.6f, 0};
// 0.86 above the figure's position, which gives (-0.5, 1.46, 0).
constexpr Vec3 kFigureLookAt = kFigurePosition + Vec3(0, 0.86f, 0);
constexpr Vec3 kFigureCameraOffset{0, 0.2f, -3.9f};

}  // namespace

bool ClassCompletedUIController::laidOut() const {
  return Title && GetIt && LoseIt && DiligenceSlider && KindnessSlider && SociabilitySlider &&
         DiligenceGain && KindnessGain && SociabilityGain && FigurePreview;
}

void ClassCompletedUIController::onCreate() {
  screens::requireLayout(laidOut(), kWho, "buildClassCompletedUI");
  // profile() is called only inside the callback, since the level run's pointer need not be set
  // when the component is created.
  offer_.setUp(*this, {[this] { return services::rewards::classCompleted(profile(), ClassIndex); },
                       [this] { RewardCompleted(); },
                       [this] { return isActiveAndEnabled() && !answered_; }});
  GetIt->addAction([this] {
    if (!answered_) offer_.show();
  });
  LoseIt->addAction([this] { bankOnce(); });
}

void ClassCompletedUIController::onEnable() {
  answered_ = false;
  screens::requireLayout(laidOut(), kWho, "buildClassCompletedUI");
  // CloseUI turned both buttons off if the last opening ended with an advert.
  LoseIt->setInteractable(true);
  GetIt->setInteractable(true);
  // Must come before the first use of profile(), which follows both pointers unchecked.
  screens::requireInputs(LevelAndCharacterController && LevelAndCharacterController->_UserProfile,
                         kWho, "LevelAndCharacterController (with its profile) and ClassIndex");
  settings_ = &services::findByTag<Settings>(engine(), data::kSettingsTag, kWho);
  gameDataController_ =
      &services::findByTag<GameDataController>(engine(), data::kGameDataTag, kWho);
  if (auto* feedback = settings_->GoodChoiceFeedBack) feedback->play();
  Title->text = engine().localization().textWithNumber("Class Compelte UI - title", ClassIndex);
  pulse_ = screens::playAdvertPulse(GetIt->gameObject());

  // The maximums are set before the fill starts, because FillSliders compares each value with
  // them.
  DiligenceSlider->setMaxValue(static_cast<float>(settings_->DiligenceRewardPoint));
  KindnessSlider->setMaxValue(static_cast<float>(settings_->KindnessRewardPoint));
  SociabilitySlider->setMaxValue(static_cast<float>(settings_->SociabiltyRewardPoint));
  release_ = startRoutine(screens::showAfterHoldingBack(&LoseIt->gameObject()));
  GetIt->gameObject().setActive(true);

  float targets[3];
  for (int i = 0; i < 3; ++i) {
    // A Score of 40 with 5 pending shows "+5" and gives the slider a target of 45; the profile
    // itself is not changed here.
    const Models::PersonalityScore& entry = screens::traitScore(profile(), kTraits[i]);
    gains_[i] = entry.TempScore;
    targets[i] = static_cast<float>(entry.Score + entry.TempScore);
  }
  showGains(1);
  fill_ = startRoutine(FillSliders(targets[0], targets[1], targets[2], true));
  // Last, so that content without a figure for this level leaves a screen that still works.
  makeFigure();
}

void ClassCompletedUIController::onDisable() {
  // There is no figure when the content had no model for this level, so null is normal here.
  if (auto* figure = createdObject_.get()) engine().destroy(*figure);
  createdObject_ = {};
  // Rewound before it is killed, so the button does not stay as it was in the middle of a pulse.
  pulse_.rewind();
  pulse_.kill();
  for (auto& fill : fills_) fill.settle();
}

void ClassCompletedUIController::makeFigure() {
  const Models::UserProfile& p = profile();
  platform::GameObject* model = settings_->GetCharacter(p.ProfileType, p.Male, p.LevelIndex);
  // The rest of the screen works without a figure.
  if (!model) return;
  platform::GameObject& figure = engine().instantiate(*model, kFigurePosition, {1, 0, 0, 0});
  figure.setActive(true);
  if (auto* animator = figure.getComponentInSubtree<platform::Animator>(true))
    animator->play("Happy");
  figure.transform().rotateLocal({0, 90, 0});
  figure.setLayerRecursively(screens::kPreviewLayer);
  createdObject_ = &figure;
  FigurePreview->lookAt(kFigureLookAt, kFigureCameraOffset, 38);
}

// Serves both fills. At the opening fromBanked puts each slider at its saved Score first; after an
// advert it is false, and the sliders go on from where they stand.
platform::Routine ClassCompletedUIController::FillSliders(float diligence, float kindness,
                                                          float sociabilty, bool fromBanked) {
  platform::Slider* sliders[] = {DiligenceSlider, KindnessSlider, SociabilitySlider};
  const float targets[] = {diligence, kindness, sociabilty};
  for (int i = 0; i < 3; ++i) {
    // Settles the slider's earlier fill before a new one takes its place.
    fills_[i].settle();
    if (fromBanked)
      sliders[i]->setValue(static_cast<float>(screens::traitScore(profile(), kTraits[i]).Score));
    fills_[i] = screens::SliderFill(*sliders[i], targets[i]);
  }
  // A slider already full at the opening means the award is due: the sliders stay as they are.
  if (fromBanked && std::any_of(std::begin(sliders), std::end(sliders),
                                [](auto* s) { return s->value() >= s->maxValue(); }))
    co_return;
  // moved starts as true so that at least one step is tried; the loop ends after a round in which
  // no slider moved.
  for (bool moved = true; moved;) {
    co_await platform::wait(kFillStepSeconds);
    moved = false;
    // stepUp() stands before the || so that it runs for every slider. The other way round, the
    // first one to move would keep those after it from stepping in that round.
    for (auto& fill : fills_) moved = fill.stepUp() || moved;
  }
}

// Works from the amounts kept at the opening: a gain of 5 reads "+5" with times 1 and "+10" with
// times 2.
void ClassCompletedUIController::showGains(int times) {
  platform::Text* texts[] = {DiligenceGain, KindnessGain, SociabilityGain};
  for (int i = 0; i < 3; ++i) texts[i]->text = "+" + std::to_string(times * gains_[i]);
}

void ClassCompletedUIController::bankOnce() {
  if (answered_) return;
  // Set before banking, so that a second press cannot bank again.
  answered_ = true;
  screens::bankPendingGains(profile(), 1);
  // Comes after banking, so the profile handed over already has the new scores.
  gameDataController_->SetUserProfile(LevelAndCharacterController->_UserProfile);
  LevelAndCharacterController->ClassCompletedContinue(false);
}

void ClassCompletedUIController::RewardCompleted() {
  // Keeps bankOnce from banking as well during the wait before the screen closes.
  answered_ = true;
  stopRoutine(release_);  // the bank-once button must not wake while the screen closes
  screens::bankPendingGains(profile(), 2);
  gameDataController_->SetUserProfile(LevelAndCharacterController->_UserProfile);
  showGains(2);
  // Read after banking, so the saved Score alone is the new target, with no TempScore added.
  const auto saved = [this](PersonalityType t) {
    return static_cast<float>(screens::traitScore(profile(), t).Score);
  };
  // The opening's fill may still be running, and two routines would step the same fills_.
  stopRoutine(fill_);
  fill_ =
      startRoutine(FillSliders(saved(PersonalityType::Diligence), saved(PersonalityType::Kindness),
                               saved(PersonalityType::Sociability), false));
  // Runs beside the fill, which has kCloseSeconds to be seen before the level run is told.
  startRoutine(CloseUI());
}

platform::Routine ClassCompletedUIController::CloseUI() {
  LoseIt->setInteractable(false);
  GetIt->setInteractable(false);
  co_await platform::wait(kCloseSeconds);
  LevelAndCharacterController->ClassCompletedContinue(true);
}

// A reference to the level run's own profile, so banking through it changes what the run sees.
// Valid once onEnable has checked the inputs.
Models::UserProfile& ClassCompletedUIController::profile() const {
  return *LevelAndCharacterController->_UserProfile;
}

// Lists the same widgets as laidOut(); a new one belongs in both. What onEnable looks up by tag is
// found anew at each opening and is not mapped.
void ClassCompletedUIController::remapReferences(platform::ReferenceMap& map) {
  map(Title);
  map(GetIt);
  map(LoseIt);
  map(DiligenceSlider);
  map(KindnessSlider);
  map(SociabilitySlider);
  map(DiligenceGain);
  map(KindnessGain);
  map(SociabilityGain);
  map(FigurePreview);
}

}  // namespace Vantorel::Managers
