/*
 * Drives the student along the corridor by holding, by automatic moves and by water, and checks
 * that position, step, saved step, animation and screen hints stay in agreement. A test places its
 * stops and starts the run first, then lets frames pass until a state of the run changes. The
 * finger and the automatic move both end in the same student position, from which the step is
 * counted. Several tests use frames of 0.3 s, where a single frame can cross more than one step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RunFixture.h"
#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/ParticleEffect.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "run/Character.h"
#include "run/CorridorLayout.h"
#include "run/PressHandler.h"

namespace testing_support {
namespace {

using Vantorel::Helpers::MoveType;

class Movement : public RunFixture {
 protected:
  // A long chapter with nothing to meet before its end at step 200.
  void startOpenCorridor(int activeStep) {
    addStop(200, StopType::ChapterCompleted);
    startRun(activeStep, {}, 1);
  }
  // The routine runs up to its first wait at once, so AutoMove and the target are already set when
  // this returns. The id tells a test later whether that wait has ended.
  platform::RoutineId autoMove(int move) {
    return run().startRoutine(run().WaitForAutoMoveCharacter(move, MoveType::Run));
  }
  const std::vector<std::string>& states() { return run().StudentCharacterAnimator->history(); }
  // Searches the whole history, so a state that has since been replaced still counts.
  bool played(const std::string& state) {
    return std::find(states().begin(), states().end(), state) != states().end();
  }
  // The saved step stays where the student stands.
  void expectStepMatchesPosition(int startStep) {
    // Steps are counted from the starting step's position. From step 10 (x = 5) to x = 7.2 is 2.2
    // units, four whole steps, which gives 14.
    EXPECT_EQ(profile().ActiveStep,
              startStep + run::stepNumber(studentX() - run::stepX(startStep)));
    EXPECT_EQ(savedProfile().ActiveStep, profile().ActiveStep);
  }
  void addWaterAt(float x) {
    platform::GameObject& water = engine.create("Water");
    auto& box = water.addComponent<platform::BoxCollider>();
    box.isTrigger = true;
    // Thin along the corridor, 0.1 units either side of x, and centred on the student's line at z
    // = -0.5 so that she cannot pass beside it.
    box.size = {0.2f, 2, 2};
    water.transform().setPosition({x, 0, -0.5f});
  }
};

TEST_F(Movement, HoldingWalksAtFourPointFourStepsASecondAndSavesEachStep) {
  startOpenCorridor(10);
  hold();
  frames(1);
  EXPECT_EQ(run().StudentCharacterAnimator->currentState(), "Base Layer.Walk");
  EXPECT_EQ(run().StudentCharacterCS->LastAnimation, "Base Layer.Walk");
  frames(59);
  // 4.4 steps of half a unit are 2.2 units in these 60 frames. That is step 14.4, so 14 is saved
  // and 200 - 14 = 186 are left.
  EXPECT_NEAR(studentX(), 5 + 2.2f, 1e-3);
  EXPECT_EQ(profile().ActiveStep, 14);
  expectStepMatchesPosition(10);
  EXPECT_EQ(run().StepCount->text, "186");
  release();
  frames(1);
  EXPECT_EQ(run().StudentCharacterAnimator->currentState(), "Base Layer.Idle");
  const float stopped = studentX();
  frames(30);
  EXPECT_EQ(studentX(), stopped);
}

TEST_F(Movement, ALongFrameCountsEveryStepItCrosses) {
  startOpenCorridor(0);
  hold();
  for (int i = 0; i < 8; ++i) {
    // 0.3 s covers 0.66 units, or 1.32 steps, so some of these frames cross two step marks and
    // both must be counted.
    engine.step(0.3f);
    expectStepMatchesPosition(0);
  }
  EXPECT_EQ(profile().ActiveStep, run::stepNumber(8 * 0.66f));
}

TEST_F(Movement, AnAutomaticMoveBackRunsBackAndEndsOnItsTarget) {
  startOpenCorridor(10);
  autoMove(-3);
  frames(1);
  EXPECT_EQ(run().StudentCharacterAnimator->currentState(), "Base Layer.BackRun");
  EXPECT_FALSE(run().pressHandler->gameObject().activeSelf()) << "presses are ignored meanwhile";
  EXPECT_TRUE(run()
                  .StudentCharacter->findChild("RunEffect")
                  ->getComponent<platform::ParticleEffect>()
                  ->isPlaying());
  framesUntil([this] { return !run().AutoMove; });
  EXPECT_EQ(profile().ActiveStep, 7);
  EXPECT_FALSE(run().autoMoveTarget());
  // The idle state and the press area come back in the frame after the move ends, not in the same
  // one.
  frames(1);
  EXPECT_EQ(run().StudentCharacterAnimator->currentState(), "Base Layer.Idle");
  EXPECT_TRUE(run().pressHandler->gameObject().activeSelf());
}

struct LongFrameMove {
  int start, move, end;
};

class AutomaticMoveInLongFrames : public Movement,
                                  public testing::WithParamInterface<LongFrameMove> {};

TEST_P(AutomaticMoveInLongFrames, StopsOnTheTargetStep) {
  const LongFrameMove c = GetParam();
  startOpenCorridor(c.start);
  autoMove(c.move);
  // The cap of 40 frames, 12 s, makes a move that never ends fail instead of hanging the test.
  for (int i = 0; i < 40 && run().AutoMove; ++i) engine.step(0.3f);
  EXPECT_FALSE(run().AutoMove) << "the move ended";
  EXPECT_EQ(profile().ActiveStep, c.end);
  EXPECT_NEAR(studentX(), run::stepX(c.end), run::kStepLength / 2) << "it stops on its last step";
  EXPECT_EQ(savedProfile().ActiveStep, c.end);
}

INSTANTIATE_TEST_SUITE_P(Moves, AutomaticMoveInLongFrames,
                         testing::Values(LongFrameMove{0, 5, 5}, LongFrameMove{10, -7, 3},
                                         LongFrameMove{3, 1, 4},
                                         LongFrameMove{2, -5, 0}));  // never behind the start

TEST_F(Movement, ASecondAutomaticMoveTakesThePlaceOfTheFirst) {
  startOpenCorridor(10);
  const auto first = autoMove(10);
  framesUntil([this] { return profile().ActiveStep == 12; });
  const auto second = autoMove(-4);
  // The new target counts from where she stands, 12 - 4 = 8, not from the first move's target of
  // 20.
  EXPECT_EQ(run().autoMoveTarget(), 8);
  frames(1);
  // The first wait must end although step 20 is never reached, or whatever waited on it would
  // hang.
  EXPECT_FALSE(run().isRoutineRunning(first));
  framesUntil([this] { return !run().AutoMove; });
  EXPECT_EQ(profile().ActiveStep, 8);
  EXPECT_FALSE(run().isRoutineRunning(second));
}

TEST_F(Movement, StoppingAMoveFromOutsideEndsItsWaitToo) {
  startOpenCorridor(10);
  const auto move = autoMove(10);
  frames(10);
  run().StopAutoMoveCharacter();
  frames(1);
  EXPECT_FALSE(run().isRoutineRunning(move));
  EXPECT_FALSE(run().AutoMove);
}

TEST_F(Movement, WaterSlidesTheStudentOneUnitASecondForTwoSeconds) {
  startOpenCorridor(0);
  addWaterAt(1);
  hold();
  framesUntil([this] { return run().Sliding; });
  // Lifting the finger here leaves the slide as the only thing that moves her, so the distance
  // below is the slide's own.
  release();
  EXPECT_TRUE(played("Slide"));
  EXPECT_EQ(takePlays().back(), "SlidingFeedBack");
  const float from = studentX();
  framesUntil([this] { return !run().Sliding; });
  // One unit a second for two seconds, give or take a frame, which is about 0.017 units.
  EXPECT_NEAR(studentX() - from, 2, 0.02f);
  const float after = studentX();
  frames(10);
  EXPECT_EQ(studentX(), after) << "the finger is up";
}

TEST_F(Movement, WaterDuringAnAutomaticMoveIsNoSlide) {
  startOpenCorridor(0);
  addWaterAt(1);
  autoMove(6);
  // Six steps are 3 units, so the move runs straight through the water at x = 1.
  framesUntil([this] { return !run().AutoMove; });
  EXPECT_FALSE(played("Slide"));
  EXPECT_EQ(profile().ActiveStep, 6);
}

TEST_F(Movement, TheProgressBarFillsOverTheStepsLeft) {
  // Without an object there is no prop to stop her before x = 30.
  addStop(60, StopType::ChapterCompleted).Object = nullptr;
  startRun(37, {}, 1);
  hold();
  // From x = 18.5 to the end at 30 is 11.5 units, so half the bar is 5.75 units on.
  framesUntil([this] { return studentX() >= 18.5f + 5.75f; });
  EXPECT_NEAR(run().ProgressSlider->value(), 0.5f, 0.01f);
  framesUntil([this] { return studentX() >= 30; });
  EXPECT_FLOAT_EQ(run().ProgressSlider->value(), 1);
  EXPECT_EQ(run().StepCount->text, "0");
}

TEST_F(Movement, TheHintShowsAfterThreeSecondsToAResumedPlayerStandingStill) {
  startOpenCorridor(5);
  // 175 frames are just short of 3 s, and the ten after them pass it.
  frames(175);
  EXPECT_FALSE(run().TapAndHoldUI->activeSelf());
  frames(10);
  EXPECT_TRUE(run().TapAndHoldUI->activeSelf());
  hold();
  // Pressing alone is not what is waited for: the check comes one frame after her step changes.
  framesUntil([this] { return profile().ActiveStep != 5; });
  frames(1);
  EXPECT_FALSE(run().TapAndHoldUI->activeSelf());
}

TEST_F(Movement, TheHintStaysAwayFromAPlayerWhoWalked) {
  startOpenCorridor(5);
  hold();
  frames(30);
  release();
  // Five seconds of standing still, well over the three that would bring up the hint had she not
  // walked.
  frames(300);
  EXPECT_FALSE(run().TapAndHoldUI->activeSelf());
}

}  // namespace
}  // namespace testing_support
