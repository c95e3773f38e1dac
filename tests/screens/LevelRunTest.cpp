// Screens reach the level run only through its interface, found by the "GameManager" tag.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FakeLevelRun.h"
#include "platform/Engine.h"

namespace {

using testing_support::FakeLevelRun;

// A screen stand-in: when it starts it finds the level run and answers with the question
// order it read there.
class AnsweringScreen : public platform::ComponentOf<AnsweringScreen> {
 protected:
  void onStart() override {
    auto& run = screens::findLevelRun(engine());
    run.ContinueGame(true, run.GetQuestionOrder());
  }
};

TEST(LevelRunProtocol, AScreenAnswersTheLevelRunOnTheObjectTaggedGameManager) {
  platform::Engine engine;
  auto& untagged = engine.create("Other").addComponent<FakeLevelRun>();
  auto& manager = engine.create("GameManager");
  manager.setTag(screens::kGameManagerTag);
  auto& run = manager.addComponent<FakeLevelRun>();
  run.questionOrder = 7;
  engine.create("Screen").addComponent<AnsweringScreen>();
  engine.step(1.0f / 60);
  EXPECT_EQ(run.calls, std::vector<std::string>{"ContinueGame(true, 7)"});
  EXPECT_TRUE(untagged.calls.empty());
}

TEST(LevelRunProtocol, AScreenWithoutALevelRunIsToldWhatTheSceneLacks) {
  platform::Engine engine;
  engine.create("GameManager").addComponent<FakeLevelRun>();  // not tagged
  try {
    screens::findLevelRun(engine);
    FAIL() << "an untagged level run was found";
  } catch (const std::logic_error& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("tagged \"GameManager\""));
  }
}

}  // namespace
