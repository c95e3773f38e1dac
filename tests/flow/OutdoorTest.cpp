/*
 * Runs the outdoor yard frame by frame and checks the student's place, animation and step
 * feedback, the hint, and what the stairs and the arrow do. The order of calls matters: a test
 * selects a profile first, because the yard takes its student from the selection, then opens the
 * scene and holds or releases the press handler. Distances are expected as a number of held frames
 * times kStep, so they hold only for frames of a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include "AroundTheCorridorFixture.h"
#include "data/Settings.h"
#include "platform/FeedbackPlayer.h"
#include "platform/VirtualCamera.h"

namespace {

using testing_support::AroundTheCorridorFixture;
using Vantorel::Helpers::ProfileType;
using Vantorel::Managers::OutdoorLevelAndCharacterController;

// About 0.0367 units; 45 held frames make 1.65.
constexpr float kStep = 2.2f / 60;  // what a held frame runs

class Outdoor : public AroundTheCorridorFixture {
 protected:
  // Opening runs the scene's first frame, which the frame counts in the tests have to allow for.
  // The reference is good until the next scene load.
  OutdoorLevelAndCharacterController& openYard() {
    open(testing_support::kTestOutdoor);
    return component<OutdoorLevelAndCharacterController>();
  }
  float studentX() {
    return component<OutdoorLevelAndCharacterController>()
        .StudentCharacter->transform()
        .position()
        .x;
  }
};

TEST_F(Outdoor, PlacesTheStudentOfTheProfilesLevelAtTheSpawnPointAndOpensTheDoor) {
  // The last argument is the level index, and it picks the student: index 2 gives "student-2".
  selectProfile(ProfileType::Cool, false, 2);
  auto& outdoor = openYard();
  platform::GameObject& student = *outdoor.StudentCharacter;
  EXPECT_EQ(student.name(), "student-2");
  EXPECT_EQ(student.transform().position(), platform::Vec3(0, 0, -0.5f));
  EXPECT_EQ(outdoor.MainCamera->follow, &student);
  EXPECT_EQ(outdoor.MainCamera->lookAt, &student);
  EXPECT_EQ(outdoor.DoorOpenAnimator->currentState(), "DoorOpen");
  bool spawnGone = true;
  // Walks the objects of the scene and looks at their names; returning true keeps the walk going,
  // so one leftover spawn point anywhere is enough to clear the flag.
  engine.visitObjects(true, [&](platform::GameObject& o) {
    spawnGone = spawnGone && o.name() != "CharacterPositionAndRotation";
    return true;
  });
  EXPECT_TRUE(spawnGone) << "the spawn point goes once used";
  EXPECT_FALSE(shown(outdoor.TapAndHoldUI));
}

TEST_F(Outdoor, HoldingRunsTheStudentAtTwoPointTwoUnitsASecondWithAStepFeedbackEveryNinthFrame) {
  selectProfile(ProfileType::Nerd, true, 0);
  auto& outdoor = openYard();
  auto& animator = *outdoor.StudentCharacterAnimator;
  const auto* steps =
      engine.findComponentWithTag<Vantorel::Managers::Settings>("Settings")->RunStepFeedBack;
  ASSERT_NE(steps, nullptr);
  press(outdoor.pressHandler, true);
  for (int frame = 1; frame <= 45; ++frame) {
    frames(1);
    // Whole-number division: 0 up to frame 8, 1 from frame 9, and 5 at frame 45.
    EXPECT_EQ(steps->playCount(), frame / 9) << "frame " << frame;
  }
  // The position is a sum of 45 small float steps, hence the tolerance. At 1.65 the student is
  // still short of the stairs.
  EXPECT_NEAR(studentX(), 45 * kStep, 1e-4);
  EXPECT_EQ(animator.currentState(), "Base Layer.Run");
  EXPECT_EQ(animator.getFloat("Speed"), 1.7600001f);
  EXPECT_EQ(outdoor.StudentCharacterCS->LastAnimation, "Base Layer.Run");

  press(outdoor.pressHandler, false);
  frames(30);
  EXPECT_NEAR(studentX(), 45 * kStep, 1e-4) << "the student stops on release";
  EXPECT_EQ(animator.currentState(), "Base Layer.Idle");
  EXPECT_EQ(outdoor.StudentCharacterCS->LastAnimation, "Base Layer.Idle");
  EXPECT_EQ(steps->playCount(), 5);
}

// The hint waits 3 s from the scene's first frame and stays until the first counted step,
// which comes past a quarter unit (7 held frames).
TEST_F(Outdoor, TheHintShowsAfterThreeSecondsStillAndGoesAtTheFirstStep) {
  selectProfile(ProfileType::Nerd, true, 0);
  auto& outdoor = openYard();
  // open() has already run one frame, so these bring the scene to its 179th and the next one to
  // its 180th, which is 3 s at 60 frames a second.
  frames(178);
  EXPECT_FALSE(shown(outdoor.TapAndHoldUI));
  frames(1);
  EXPECT_TRUE(shown(outdoor.TapAndHoldUI)) << "3 s after the first frame";
  press(outdoor.pressHandler, true);
  // Six frames reach 0.22 units, short of the quarter; the seventh reaches about 0.257 and is
  // counted.
  frames(6);
  EXPECT_EQ(outdoor.stepCount(), 0);
  EXPECT_TRUE(shown(outdoor.TapAndHoldUI));
  frames(1);
  EXPECT_EQ(outdoor.stepCount(), 1);
  // The hint goes on the frame after the step was counted, not on the same one.
  frames(1);
  EXPECT_FALSE(shown(outdoor.TapAndHoldUI));
}

TEST_F(Outdoor, AStudentWhoRunsBeforeThreeSecondsNeverSeesTheHint) {
  selectProfile(ProfileType::Nerd, true, 0);
  auto& outdoor = openYard();
  press(outdoor.pressHandler, true);
  // About 0.37 units, enough for the first step to count.
  frames(10);
  press(outdoor.pressHandler, false);
  // Five seconds, well past the moment the hint would have shown.
  for (int frame = 0; frame < 300; ++frame) {
    frames(1);
    ASSERT_FALSE(shown(outdoor.TapAndHoldUI)) << "frame " << frame;
  }
}

// Stairs at x 2, a bench at 3, the arrow at 4; the student's trigger reaches 0.18 ahead of it.
TEST_F(Outdoor, TheStairsLiftTheStudentOnceAndTheArrowGoesIntoTheSchool) {
  selectProfile(ProfileType::Nerd, true, 0);
  auto& outdoor = openYard();
  press(outdoor.pressHandler, true);
  int lifted = 0;
  float lastX = 0;
  // No end condition: the loop leaves when the game scene has loaded, and the assertion stops it
  // if that never happens.
  for (int frame = 1;; ++frame) {
    ASSERT_LT(frame, 200) << "the arrow is never reached";
    // Copied before the frame runs, because the frame that reaches the arrow replaces the scene
    // and the student with it.
    const platform::Vec3 before = outdoor.StudentCharacter->transform().position();
    frames(1);
    if (engine.sceneName() == data::kGameScene) {
      EXPECT_EQ(frame, 105) << "on the frame the trigger first touches the arrow, at x 3.82";
      lastX = before.x;
      break;
    }
    const float y = outdoor.StudentCharacter->transform().position().y;
    if (y != before.y) {
      ++lifted;
      EXPECT_FLOAT_EQ(y - before.y, 0.25f);
      // After 49 frames x is about 1.797 and after 50 about 1.833, so frame 50 is the first past
      // 1.82.
      EXPECT_EQ(frame, 50) << "on the frame the trigger first touches the stairs, at x 1.82";
    }
  }
  EXPECT_EQ(lifted, 1) << "the stairs lift once, and the bench does nothing";
  // Frame 104 ends at about 3.813, just short of 3.82, and frame 105 would pass it.
  EXPECT_NEAR(lastX, 104 * kStep, 1e-3);
}

}  // namespace
