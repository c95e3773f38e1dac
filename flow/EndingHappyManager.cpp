/*
 * Runs the happy ending from the certificates to the reward offer. onCreate puts the award camera
 * in front; onStart loads the profile, works out which level was completed, swaps in the student
 * and fills the texts; SetCertificates then plays out over time and ends by showing the offer. The
 * advert's reward and the no-thanks button both lead to Continue, which stores the profile and
 * loads the start scene. The steps share LastLevelIndex, so it has to be set before the routine
 * starts.
 */
#include "flow/EndingHappyManager.h"

#include <functional>

#include "data/GameDataController.h"
#include "data/LevelLine.h"
#include "data/SceneNames.h"
#include "data/Settings.h"
#include "flow/EndingStudent.h"
#include "flow/FindByTag.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Localization.h"
#include "platform/RawImage.h"
#include "platform/ReferenceMap.h"
#include "platform/ReviewKit.h"
#include "platform/Text.h"
#include "platform/Tweens.h"
#include "platform/VirtualCamera.h"
#include "services/AnalyticsEvents.h"
#include "services/RewardDescriptions.h"

namespace Vantorel::Managers {

namespace {

constexpr float kCertificateSlide = 3;   // world units to the right of its place
// The scene builder hangs the certificates at this same local x, so the two values must change
// together.
constexpr float kCertificateX = -2.49f;  // its local x once in place
constexpr float kSlideTime = 1;
// Longer than kSlideTime, so the certificate rests in view for about a second before the camera
// turns.
constexpr double kCertificateHold = 2;
constexpr double kMainCameraHold = 0.5;
constexpr int kRewardMoney = 100;
const char* const kNoThanksKey = "where is question - result page - button";
const std::string kWho = "the happy ending's manager";

// A step of the store review flow, filled in when the kit reports back.
struct ReviewStep {
  bool finished = false;
  platform::ReviewResult result;
  platform::ReviewInfo info;
};

}  // namespace

// One above the main camera, whatever priority the scene gave that, so the view opens on the
// certificates.
void EndingHappyManager::onCreate() { AwardCamera->setPriority(MainCamera->priority() + 1); }

void EndingHappyManager::onStart() {
  // Both callbacks read their data when they run, not here, so the offer can be set up before
  // UserProfile and LastLevelIndex are filled in.
  offer_.setUp(*this,
               {[this] { return services::rewards::happyEnding(*UserProfile, LastLevelIndex + 1); },
                [this] { RewardCompleted(); }});

  Settings = &flow::findByTag<Managers::Settings>(engine(), data::kSettingsTag, kWho);
  GameDataController =
      &flow::findByTag<Managers::GameDataController>(engine(), data::kGameDataTag, kWho);
  UserData = GameDataController->LoadGame();
  // LevelIndex already points past the completed level: 3 means that index 2 was completed. On a
  // line of 8 levels played to its end the result is 7.
  UserProfile = GameDataController->SelectedProfile;
  // Past the line's end is its end: the last level is the one completed.
  LastLevelIndex = data::hasPlayedWholeLine(*Settings, *UserProfile)
                       ? static_cast<std::int32_t>(data::levelCount(*Settings, *UserProfile)) - 1
                       : UserProfile->LevelIndex - 1;
  const Content::Chapter& chapter = chapterOfLine(*Settings, *UserProfile, LastLevelIndex);

  startRoutine(SetCertificates());

  replaceStandInStudent(*CharacterOnScene, *Settings, *UserProfile, LastLevelIndex,
                        *MaleCharacterAnimator, *FemaleCharacterAnimator);
  CharacterOnScene = nullptr;
  CongratulationsText->text = engine().localization().text(chapter.LevelTitle);
  ChapterIcon->texture = chapter.CurrentLevelIcon;
  services::logEvent(
      engine(), "Level Completed",
      services::events::levelCompleted(*UserProfile, LastLevelIndex + 1, chapter.LevelTitle));

  NoThanksButton->gameObject().getComponentInSubtree<platform::Text>(true)->text =
      engine().localization().text(kNoThanksKey);
  NoThanksButton->addAction([this] { Continue(); });
  GetRewardButton->addAction([this] { offer_.show(); });
  platform::scaleTo(GetRewardButton->gameObject(), {1.1f, 1.1f, 1.1f}, 1)
      .setLoops(-1, platform::LoopType::Yoyo);
}

// With LastLevelIndex 2, certificates 0 and 1 stay on the wall, 2 slides in and those from 3 on
// are hidden.
platform::Routine EndingHappyManager::SetCertificates() {
  for (std::size_t i = 0; i < Certificates.size(); ++i) {
    platform::GameObject& certificate = *Certificates[i];
    const auto index = static_cast<std::int32_t>(i);
    if (index == LastLevelIndex) {
      platform::Transform& at = certificate.transform();
      // The shift is in world space but the tween ends on a local x, so the certificate lands in
      // its own slot wherever that slot hangs.
      at.setPosition(at.position() + platform::Vec3(kCertificateSlide, 0, 0));
      platform::moveLocalX(certificate, kCertificateX, kSlideTime);
    } else if (index > LastLevelIndex) {
      certificate.setActive(false);
    }
  }
  co_await platform::wait(kCertificateHold);
  MainCamera->setPriority(AwardCamera->priority() + 1);
  co_await platform::wait(kMainCameraHold);

  if (LastLevelIndex == 0 && !UserData->InAppReviewCompleted) {
    // Shared by the callback and the wait below, so the step stays alive for whichever of them
    // lets go last.
    auto request = std::make_shared<ReviewStep>();
    engine().review().requestReview(
        [request](platform::ReviewResult result, platform::ReviewInfo info) {
          *request = {true, result, std::move(info)};
        });
    co_await platform::waitUntil([request] { return request->finished; });
    if (request->result.ok()) {
      auto launch = std::make_shared<ReviewStep>();
      engine().review().launchReview(request->info, [launch](platform::ReviewResult result) {
        launch->finished = true;
        launch->result = result;
      });
      co_await platform::waitUntil([launch] { return launch->finished; });
      if (launch->result.ok()) {
        // Set and saved only after a launch that reports success; a failed request or launch
        // leaves it false, and the ending goes on either way.
        UserData->InAppReviewCompleted = true;
        GameDataController->SaveGame(UserData);
      }
    }
  }
  ReviewCompleted();
}

// Reached on every path through SetCertificates, also when no review was due.
void EndingHappyManager::ReviewCompleted() {
  LevelCompleteUI->setActive(true);
  ContinuePanelUI->setActive(false);
}

void EndingHappyManager::RewardCompleted() {
  GameDataController->UserData->MoneyAmount += kRewardMoney;
  GameDataController->SaveGame(GameDataController->UserData);
  Continue();
}

void EndingHappyManager::Continue() {
  UserProfile->ActiveStep = 0;
  if (data::hasPlayedWholeLine(*Settings, *UserProfile)) {
    // Logged before the line starts over, because the event is built from the profile as it stands
    // at the end of the line.
    services::logEvent(engine(), "All Levels Completed",
                       services::events::allLevelsCompleted(*UserProfile));
    data::startLineOver(*UserProfile);
  }
  GameDataController->SetUserProfile(UserProfile);
  engine().loadScene(data::kStartScene);
}

void EndingHappyManager::remapReferences(platform::ReferenceMap& map) {
  map(MainCamera);
  map(AwardCamera);
  map(ContinuePanelUI);
  map(LevelCompleteUI);
  map(CongratulationsText);
  map(NoThanksButton);
  map(GetRewardButton);
  map(ContinueButton);
  map(ChapterIcon);
  map(MaleCharacterAnimator);
  map(FemaleCharacterAnimator);
  map(CharacterOnScene);
  // Taken by reference, so that the map works on the vector's own entries and not on copies.
  for (platform::GameObject*& certificate : Certificates) map(certificate);
}

}  // namespace Vantorel::Managers
