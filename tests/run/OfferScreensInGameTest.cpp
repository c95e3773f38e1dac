// The item, bully, award and class completed screens in the game scene built from the shipped
// pack: walking into a stop point of each kind opens its screen, and its answer reaches the
// level run.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "TempDirectory.h"
#include "data/ContentLoader.h"
#include "data/ContentPack.h"
#include "data/GameDataController.h"
#include "data/SceneNames.h"
#include "data/Settings.h"
#include "data/TemplateComponents.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/PointerArea.h"
#include "run/GameScene.h"
#include "run/LevelAndCharacterController.h"
#include "run/PressHandler.h"
#include "run/RunTemplateComponents.h"
#include "screens/LevelRun.h"
#include "services/SceneShell.h"

namespace {

using platform::GameObject;
using Vantorel::Helpers::PersonalityType;
using Vantorel::Helpers::ProfileType;
using Vantorel::Helpers::StopType;
using Vantorel::Managers::GameDataController;
using Vantorel::Managers::LevelAndCharacterController;
using Vantorel::Models::PersonalityScore;

constexpr float kFrame = 1.0f / 60;
constexpr const char* kSetupScene = "Setup";

class OfferScreensInGame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new testing_support::TempDirectory;
    engine_ = new platform::Engine(platform::EngineConfig{1, dir_->path(), true});
    data::ContentRules rules;
    run::registerTemplateComponents(rules.components);
    pack_ = data::loadContent(*engine_, HALLPASS_CONTENT_DIR, rules).release();
    engine_->scenes().add(data::kGameScene,
                          [](platform::Engine& e) { run::buildGameScene(e, *pack_); });
    engine_->scenes().add(kSetupScene,
                          [](platform::Engine& e) { services::createSceneShell(e, *pack_); });
  }
  static void TearDownTestSuite() {
    delete engine_;
    delete pack_;
    delete dir_;
  }

  // Saves the female Nerd two steps before the first stop point of that kind in her chapter
  // levelIndex, with those scores, and starts the game scene there.
  void startBefore(StopType type, int levelIndex, std::vector<PersonalityScore> scores) {
    engine_->loadSceneNow(kSetupScene);
    auto& store = *engine_->findComponentWithTag<GameDataController>(data::kGameDataTag);
    const auto line =
        engine_->findComponentWithTag<Vantorel::Managers::Settings>(data::kSettingsTag)
            ->levelsOf(ProfileType::Nerd, false);
    int position = 0;
    for (const auto& stop : line.at(static_cast<std::size_t>(levelIndex))->StopPoints) {
      position += stop.Step;
      if (stop.StopType == type) break;
    }
    auto profile = store.GetUserProfile(ProfileType::Nerd, false);
    profile->LevelIndex = levelIndex;
    profile->ActiveStep = position - 2;
    profile->PersonalityScores = std::move(scores);
    store.SetSelectedProfile(profile);
    engine_->loadSceneNow(data::kGameScene);
    frames(2);
  }
  static LevelAndCharacterController& run() {
    return *engine_->findComponentWithTag<LevelAndCharacterController>(screens::kGameManagerTag);
  }
  static Vantorel::Models::UserProfile saved() {
    auto& store = *engine_->findComponentWithTag<GameDataController>(data::kGameDataTag);
    return *store.GetUserProfile(ProfileType::Nerd, false);
  }
  static void frames(int n) {
    for (int i = 0; i < n; ++i) engine_->step(kFrame);
  }
  static void framesUntil(const std::function<bool()>& condition, const char* what) {
    for (int i = 0; i < 60 * 10 && !condition(); ++i) engine_->step(kFrame);
    ASSERT_TRUE(condition()) << what << " within 10 s";
  }
  // Walks until the screen opens.
  static void walkInto(GameObject* screen) {
    auto* area = run().pressHandler->gameObject().getComponent<platform::PointerArea>();
    area->deliverDown();
    framesUntil([&] { return run().UIOpened; }, "the student reaches the stop point");
    area->deliverUp();
    framesUntil([&] { return screen->activeInHierarchy(); }, "the screen opens");
  }
  static void press(GameObject* screen, const char* button) {
    auto* b = screen->findInSubtree(button)->getComponent<platform::Button>();
    ASSERT_TRUE(b->canBePressed()) << b->gameObject().path();
    b->runActions();
    frames(1);
  }
  static bool handedBack() { return !run().UIOpened && !run().shownScreen(); }

  static std::vector<PersonalityScore> scores(int diligence, int diligencePending) {
    return {{PersonalityType::Diligence, diligence, diligencePending},
            {PersonalityType::Kindness, 20, 0},
            {PersonalityType::Sociability, 20, 0},
            {PersonalityType::Punishment, 3, 0}};
  }

  static testing_support::TempDirectory* dir_;
  static platform::Engine* engine_;
  static data::ContentPack* pack_;
};
testing_support::TempDirectory* OfferScreensInGame::dir_ = nullptr;
platform::Engine* OfferScreensInGame::engine_ = nullptr;
data::ContentPack* OfferScreensInGame::pack_ = nullptr;

TEST_F(OfferScreensInGame, AnItemTakenForAnAdvertJoinsTheProfile) {
  startBefore(StopType::GainCharacterItem, 0, scores(20, 0));
  walkInto(run().UnlockedUI);
  const auto* item = run().ActivePoint->CharacterItem;
  ASSERT_NE(item, nullptr);
  press(run().UnlockedUI, "GetIt");
  EXPECT_TRUE(handedBack());
  EXPECT_EQ(saved().CharacterItems, std::vector<std::string>{item->ItemUniqName});
}

TEST_F(OfferScreensInGame, DecliningTheBullySendsTheStudentThirtyStepsBack) {
  startBefore(StopType::BullyQuestion, 1, scores(20, 0));
  walkInto(run().BullyQuestionUI);
  const int stood = saved().ActiveStep;
  frames(120);
  press(run().BullyQuestionUI, "LoseIt");
  EXPECT_FALSE(run().BullyQuestionUI->activeSelf());
  framesUntil([] { return !run().AutoMove; }, "the walk back ends");
  EXPECT_EQ(saved().ActiveStep, stood - 30);
}

TEST_F(OfferScreensInGame, TheClassEndBanksThePendingGainOnceAndTheRunGoesOn) {
  startBefore(StopType::SchoolClassCompleted, 0, scores(20, 5));
  walkInto(run().ClassCompletedUI);
  frames(120);
  press(run().ClassCompletedUI, "LoseIt");
  EXPECT_TRUE(handedBack());
  const PersonalityScore diligence = *saved().score(PersonalityType::Diligence);
  EXPECT_EQ(diligence.Score, 25);
  EXPECT_EQ(diligence.TempScore, 0);
}

TEST_F(OfferScreensInGame, AScoreBankedPastItsAwardPointOffersTheAwardWhichTheAdvertGives) {
  startBefore(StopType::SchoolClassCompleted, 0, scores(44, 5));
  walkInto(run().ClassCompletedUI);
  frames(120);
  press(run().ClassCompletedUI, "LoseIt");
  ASSERT_TRUE(run().PersonalityUnlockedUI->activeInHierarchy()) << "the crown is offered";
  EXPECT_TRUE(run().CrownForDiligence->activeInHierarchy());
  press(run().PersonalityUnlockedUI, "GetIt");
  EXPECT_TRUE(handedBack());
  EXPECT_FALSE(run().CrownForDiligence->activeSelf());
  EXPECT_EQ(saved().PersonlityAwards, std::vector<std::string>{"Diligence"});
}

}  // namespace
