/*
 * Starts the level run from a prepared save and reads back what it built. Each test first adds
 * stop points to the chapter, then calls startRun with the saved step, the scores and the level
 * index, so the stops must be in place before that call. The results come from the run's own
 * fields, the scene's containers and the saved profile, which also shows how a save that does not
 * fit the line is corrected. Only the score and ghost tests let frames pass afterwards.
 */
#include <gtest/gtest.h>

#include "RunFixture.h"
#include "platform/RawImage.h"
#include "platform/ReflectionProbe.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "run/StopPointController.h"
#include "screens/DetentionOverUIController.h"
#include "screens/RecoverUIController.h"

namespace testing_support {
namespace {

class LevelSetup : public RunFixture {};

// A stop's Step is its distance from the stop before, so these lie at steps 20, 40 and 60. At half
// a unit a step that is x = 10, 20 and 30. From step 37 (x = 18.5) the first is already behind and
// is not built.
TEST_F(LevelSetup, ResumingAtStep37Of60BuildsWhatIsAheadAndPutsTheStudentThere) {
  addStop(20, StopType::Question);
  addStop(20, StopType::Chance);
  addStop(20, StopType::ChapterCompleted);
  startRun(37, {}, 1);

  std::vector<float> built;
  for (auto* object : run().QuestionContainer->children()) {
    ASSERT_NE(object->getComponent<Vantorel::Managers::StopPointController>(), nullptr);
    built.push_back(object->transform().position().x);
  }
  EXPECT_EQ(built, (std::vector<float>{20, 30}));
  EXPECT_FLOAT_EQ(studentX(), 18.5f);
  EXPECT_FLOAT_EQ(run().StudentCharacter->transform().position().z, -0.5f);
  // Counts what is left, 60 - 37 = 23. The bar below starts empty at the resumed step, not at
  // 37/60.
  EXPECT_EQ(run().StepCount->text, "23");
  EXPECT_EQ(run().ProgressSlider->value(), 0);
  EXPECT_EQ(run().ActiveChepterIcon->texture.id, "icon-2");
  EXPECT_FALSE(run().PressLock);
}

TEST_F(LevelSetup, LogsLevelStartedWithTheChapterAndProfile) {
  addStop(20, StopType::ChapterCompleted);
  startRun(0, {}, 1);
  ASSERT_EQ(startEvents.size(), 1u);
  EXPECT_EQ(startEvents[0].name, "Level Started");
  // The event counts levels from 1, so index 1 is logged as 2.
  EXPECT_EQ(startEvents[0].params, (platform::EventParams{{"Level", 2},
                                                          {"Description", "Level 2 - title"},
                                                          {"Profile", "Nerd"},
                                                          {"Profile_Gender", "Female"}}));
}

TEST_F(LevelSetup, PlacesTheBlocksAndTheBaseCameraForTheChaptersLength) {
  // 125 steps are 62.5 units, so the last block at x = 160 stands well past the chapter's end.
  addStop(125, StopType::ChapterCompleted);
  startRun(0, {}, 1);
  const auto blocks = run().EnvironmentContainer->children();
  ASSERT_EQ(blocks.size(), 38u);
  EXPECT_EQ(blocks[0]->name(), "BlockA");
  EXPECT_EQ(blocks[1]->name(), "BlockB");
  EXPECT_EQ(blocks[2]->name(), "BlockA");
  EXPECT_FLOAT_EQ(blocks.back()->transform().position().x, 160);
  EXPECT_FLOAT_EQ(run().BaseCamera->transform().position().x, 150);
  EXPECT_FLOAT_EQ(run().BaseCamera->transform().position().y, 3) << "only x moves";
  EXPECT_EQ(run().reflectionProbe->renderCount(), 1);
}

struct StartingScores {
  const char* name;
  Scores scores;
  const char* screen;  // nullptr: none
};

class ScreensAtStart : public RunFixture, public testing::WithParamInterface<StartingScores> {};

TEST_P(ScreensAtStart, OpenForAScoreAtZeroAndTheStudentCannotMove) {
  addStop(40, StopType::ChapterCompleted);
  startRun(4, GetParam().scores, 1);
  platform::GameObject* open = shown();
  if (!GetParam().screen) {
    EXPECT_EQ(open, nullptr);
    EXPECT_FALSE(run().UIOpened);
    return;
  }
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->name(), GetParam().screen);
  auto* recover = open->getComponent<Vantorel::Managers::RecoverUIController>();
  auto* over = open->getComponent<Vantorel::Managers::DetentionOverUIController>();
  // The open screen carries one of the two controllers, and whichever is found must point back to
  // this run.
  EXPECT_EQ(recover ? recover->LevelAndCharacterController : over->LevelAndCharacterController,
            &run());
  EXPECT_TRUE(run().UIOpened);
  hold();
  frames(60);
  // Step 4 is x = 2, and a second of holding must not move her from it while the screen is open.
  EXPECT_FLOAT_EQ(studentX(), 2);
  EXPECT_EQ(profile().ActiveStep, 4);
}

// The second number is kindness, the third sociability and the fourth the allowance. With both
// kindness and allowance at 0 the detention screen wins; with an allowance of 3 the same kindness
// opens RecoverUI. A score of -2 counts like one at zero.
INSTANTIATE_TEST_SUITE_P(
    Scores, ScreensAtStart,
    testing::Values(StartingScores{"Fresh", {}, nullptr},
                    StartingScores{"AllowanceAndKindnessAtZero", {20, 0, 20, 0}, "DetentionOverUI"},
                    StartingScores{"KindnessAtZero", {20, 0, 20, 3}, "RecoverUI"},
                    StartingScores{"SociabilityBelowZero", {20, 20, -2, 1}, "RecoverUI"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelSetup, ARunSavedAtTheChaptersEndEndsTheChapter) {
  addStop(20, StopType::Question);
  addStop(20, StopType::ChapterCompleted);
  // 20 + 20 = 40 is exactly the chapter's end, so startRun alone plays the feedback, changes the
  // scene and saves the next level at step 0.
  startRun(40, {}, 1);
  EXPECT_NE(std::find(startPlays.begin(), startPlays.end(), "ChapterCompletedFeedBack"),
            startPlays.end());
  EXPECT_EQ(engine.sceneName(), data::kHappyEndingScene);
  const UserProfile saved = savedProfile();
  EXPECT_EQ(saved.LevelIndex, 2);
  EXPECT_EQ(saved.ActiveStep, 0);
}

TEST_F(LevelSetup, ResetsALevelIndexBeyondTheLineAndAStepBeyondTheChapter) {
  earlier.StopPoints.push_back({});
  earlier.StopPoints.back().Step = 30;
  earlier.StopPoints.back().StopType = StopType::ChapterCompleted;
  // Step 12 would fit the earlier chapter's 30 steps, yet it is dropped together with the index.
  startRun(12, {}, 5);
  EXPECT_EQ(run()._ActiveLevel, &earlier);
  EXPECT_EQ(savedProfile().LevelIndex, 0);
  EXPECT_EQ(savedProfile().ActiveStep, 0);
  EXPECT_FLOAT_EQ(studentX(), 0);

  addStop(20, StopType::ChapterCompleted);
  // One step past the end at 20 resets only the step and keeps the level, whereas a step equal to
  // the end completes the chapter.
  startRun(21, {}, 1);
  EXPECT_EQ(savedProfile().LevelIndex, 1);
  EXPECT_EQ(savedProfile().ActiveStep, 0);
  EXPECT_EQ(run().StepCount->text, "20");
}

TEST_F(LevelSetup, SpawnsTheGhostsInTurnBehindTheStudentOneToTwentyOneSecondsApart) {
  addStop(40, StopType::ChapterCompleted);
  for (const char* name : {"GhostA", "GhostB", "GhostC"})
    chapter.Ghosts.push_back(&engine.createTemplate(name));
  startRun(0, {}, 1);
  std::vector<std::string> order;
  std::vector<double> times;
  // At 60 frames a second this is 120 s. Five ghosts at most 21 s apart need no more than 105 s,
  // hence the lower bound of five below.
  for (int frame = 0; frame < 60 * 120; ++frame) {
    frames(1);
    const auto ghosts = run().GhostContainer->children();
    if (ghosts.size() == order.size()) continue;
    order.push_back(ghosts.back()->name());
    times.push_back(engine.time());
    const platform::Vec3 at = ghosts.back()->transform().position();
    EXPECT_FLOAT_EQ(at.x, -15);
    EXPECT_TRUE((at.z >= 0.5f && at.z <= 1.5f) || (at.z >= -1.5f && at.z <= -0.5f)) << at.z;
  }
  ASSERT_GE(order.size(), 5u);
  for (std::size_t i = 0; i < order.size(); ++i)
    EXPECT_EQ(order[i], std::string("Ghost") + static_cast<char>('A' + i % 3));
  for (std::size_t i = 1; i < times.size(); ++i) EXPECT_LE(times[i] - times[i - 1], 21 + 1e-6);
}

}  // namespace
}  // namespace testing_support
