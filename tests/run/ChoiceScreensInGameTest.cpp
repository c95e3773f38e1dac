// The choice screens in the real game scene, built from the shipped pack: the student walks
// into the first stop point of each kind in the female Nerd's first level, its screen opens
// with the stop point's answers, and the first answer, pressed as a finger would, reaches the
// level run, which logs it and closes the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "TempDirectory.h"
#include "data/ContentLoader.h"
#include "data/ContentPack.h"
#include "data/ContentRules.h"
#include "data/GameDataController.h"
#include "data/SceneNames.h"
#include "platform/Engine.h"
#include "platform/HeadlessAdsKit.h"
#include "platform/Input.h"
#include "platform/PointerArea.h"
#include "platform/UiLayout.h"
#include "run/GameScene.h"
#include "run/LevelAndCharacterController.h"
#include "run/PressHandler.h"
#include "run/RunTemplateComponents.h"
#include "services/SceneShell.h"

namespace {

using platform::GameObject;
using Vantorel::Content::StopPoint;
using Vantorel::Helpers::ProfileType;
using Vantorel::Helpers::StopType;
using Vantorel::Managers::LevelAndCharacterController;

constexpr float kFrame = 1.0f / 60;
constexpr const char* kSetupScene = "Setup";

struct Kind {
  const char* name;
  StopType type;
  bool withPicture;
  const char* screen;
};

class ChoiceScreensInGame : public ::testing::TestWithParam<Kind> {
 protected:
  static void SetUpTestSuite() {
    dir_ = new testing_support::TempDirectory;
    engine_ = new platform::Engine(platform::EngineConfig{1, dir_->path(), true});
    data::ContentRules rules;
    run::registerTemplateComponents(rules.components);
    pack_ = data::loadContent(*engine_, HALLPASS_CONTENT_DIR, rules).release();
    engine_->scenes().add(kSetupScene,
                          [](platform::Engine& e) { services::createSceneShell(e, *pack_); });
    engine_->scenes().add(data::kGameScene,
                          [](platform::Engine& e) { run::buildGameScene(e, *pack_); });
  }
  static void TearDownTestSuite() {
    delete engine_;
    delete pack_;
    delete dir_;
  }

  // The female Nerd at two steps before the first stop point of the case's kind, in the game
  // scene, after its first two frames.
  const StopPoint& startBeforeTheStopPoint() {
    const auto* chapter =
        *std::find_if(pack_->SchoolLevelsForFemale.begin(), pack_->SchoolLevelsForFemale.end(),
                      [](const auto* c) { return c->ProfileType == ProfileType::Nerd; });
    int position = 0;
    const StopPoint* found = nullptr;
    for (const StopPoint& stop : chapter->StopPoints) {
      position += stop.Step;
      if (stop.StopType == GetParam().type && stop.Image.empty() != GetParam().withPicture) {
        found = &stop;
        break;
      }
    }
    if (!found) throw std::logic_error("the shipped level has no such stop point");
    engine_->loadSceneNow(kSetupScene);
    auto& store =
        *engine_->findComponentWithTag<Vantorel::Managers::GameDataController>(data::kGameDataTag);
    auto profile = store.GetUserProfile(ProfileType::Nerd, false);
    profile->LevelIndex = 0;
    profile->ActiveStep = position - 2;
    store.SetSelectedProfile(profile);
    engine_->loadSceneNow(data::kGameScene);
    frames(2);
    engine_->log().takeLines();
    ads().takeEvents();
    return *found;
  }

  LevelAndCharacterController& run() {
    return *engine_->findComponentWithTag<LevelAndCharacterController>(screens::kGameManagerTag);
  }
  platform::HeadlessAdsKit& ads() { return static_cast<platform::HeadlessAdsKit&>(engine_->ads()); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_->step(kFrame);
  }
  bool framesUntil(const std::function<bool()>& condition, int most = 60 * 20) {
    for (int i = 0; i < most && !condition(); ++i) engine_->step(kFrame);
    return condition();
  }
  // A finger down and up on the centre of the shown widget at that path below the screen.
  void tapAnswer(GameObject& screen, const std::string& name) {
    auto& input = engine_->input();
    const auto& laidOut = input.layOut();
    const auto it = std::find_if(laidOut.begin(), laidOut.end(), [&](const auto& w) {
      return w.object->name() == name && w.object->isDescendantOf(screen);
    });
    ASSERT_NE(it, laidOut.end()) << "no " << name << " is drawn on " << screen.path();
    const platform::Vec2 centre{it->rect.x + it->rect.width / 2, it->rect.y + it->rect.height / 2};
    ASSERT_EQ(platform::pressTargetAt(laidOut, centre), it->object) << "something covers it";
    input.pointerDown(centre);
    input.pointerUp(centre);
  }

  static testing_support::TempDirectory* dir_;
  static platform::Engine* engine_;
  static data::ContentPack* pack_;
};
testing_support::TempDirectory* ChoiceScreensInGame::dir_ = nullptr;
platform::Engine* ChoiceScreensInGame::engine_ = nullptr;
data::ContentPack* ChoiceScreensInGame::pack_ = nullptr;

TEST_P(ChoiceScreensInGame, TheStopPointOpensItsScreenAndTheFirstAnswerReachesTheLevelRun) {
  const StopPoint& stop = startBeforeTheStopPoint();
  auto* area = run().pressHandler->gameObject().getComponent<platform::PointerArea>();
  area->deliverDown();
  ASSERT_TRUE(framesUntil([&] { return run().shownScreen() != nullptr; }))
      << "no screen opened on the way to the stop point";
  area->deliverUp();
  GameObject& screen = *run().shownScreen();
  EXPECT_EQ(screen.name(), GetParam().screen);

  tapAnswer(screen, "Option0");
  ASSERT_TRUE(framesUntil([&] { return !screen.activeSelf(); }, 2 * 60))
      << "the answer never reached the level run";
  const auto events = ads().takeEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "Question Answered");
  EXPECT_EQ(std::get<std::string>(events[0].params[2].second), stop.QuestionTitle);
  for (const auto& line : engine_->log().takeLines())
    EXPECT_NE(line.level, platform::Log::Level::Error) << line.text;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ChoiceScreensInGame,
    ::testing::Values(Kind{"Question", StopType::Question, true, "QuestionUI"},
                      Kind{"CompactQuestion", StopType::Question, false, "CompactQuestionUI"},
                      Kind{"Emoji", StopType::EmojiQuestion, false, "EmojiQuestionUI"},
                      Kind{"FindTheDifferent", StopType::FindTheDifferent, false,
                           "FindTheDifferentUI"},
                      Kind{"YesNo", StopType::YesNoQuestion, false, "YesNoQuestionUI"},
                      Kind{"Fire", StopType::FireQuestion, false, "FireQuestionUI"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
