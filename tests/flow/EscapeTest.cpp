/*
 * Runs the escape track with its press handler held and released, and checks the step countdown,
 * the runner's animation and effect, the laser, the finish and the end of the track, the hint and
 * the panels' buttons. Tests open the track and step whole frames; a run covers 4 units a second
 * at 60 frames a second, so the expected frames follow from distances. The step rule is shared
 * with the outdoor approach, which one test opens as well.
 */
#include <gtest/gtest.h>

#include "AroundTheCorridorFixture.h"
#include "data/Settings.h"
#include "platform/Button.h"
#include "platform/FeedbackPlayer.h"
#include "platform/Text.h"

namespace {

using testing_support::AroundTheCorridorFixture;
using Vantorel::Helpers::ProfileType;
using Vantorel::Managers::EscapeController;
using Vantorel::Managers::OutdoorLevelAndCharacterController;

class Escape : public AroundTheCorridorFixture {
 protected:
  EscapeController& openTrack() {
    open(data::kEscapeScene);
    return component<EscapeController>();
  }
  float runnerX() {
    return component<EscapeController>().StudentCharacter->transform().position().x;
  }
  bool runEffectPlays() {
    return component<EscapeController>()
        .StudentCharacter->findChild("RunEffect")
        ->getComponent<platform::ParticleEffect>()
        ->isPlaying();
  }
};

TEST_F(Escape, CountsDownFromNinetyOneStepPerHalfUnitAndGoesOnAfterARelease) {
  auto& escape = openTrack();
  EXPECT_EQ(escape.StepCount->text, "90");
  press(escape.pressHandler, true);
  // 60 frames cover 4 units, which are 8 steps: 90 - 8 = 82, with both feedbacks played once per
  // step. The 15 frames further down add 1 unit, so 2 steps: 80.
  frames(60);
  EXPECT_NEAR(escape.TotalMoveTime, 4, 1e-4);
  EXPECT_EQ(escape.StepCount->text, "82");
  EXPECT_EQ(escape.StudentCharacterAnimator->currentState(), "Base Layer.Run");
  EXPECT_TRUE(runEffectPlays());
  const auto& settings = *engine.findComponentWithTag<Vantorel::Managers::Settings>("Settings");
  EXPECT_EQ(settings.RunStepFeedBack->playCount(), 8);
  EXPECT_EQ(escape.StepCountFeedback->playCount(), 8);

  press(escape.pressHandler, false);
  frames(30);
  EXPECT_EQ(escape.StepCount->text, "82");
  EXPECT_EQ(escape.StudentCharacterAnimator->currentState(), "Base Layer.Idle");
  EXPECT_FALSE(runEffectPlays());
  press(escape.pressHandler, true);
  frames(15);
  EXPECT_EQ(escape.StepCount->text, "80") << "the count goes on from where it stopped";
}

// Steps are twice the distance, rounded to the nearest whole number with halves to the even
// one; the outdoor approach counts its steps (for the hint) the same way.
struct Distance {
  float units;
  int steps;
};
class StepCount : public Escape, public ::testing::WithParamInterface<Distance> {};

TEST_P(StepCount, IsTwiceTheDistanceWithHalvesToEven) {
  auto& escape = openTrack();
  escape.TotalMoveTime = GetParam().units;
  engine.step(0);  // a frame that moves nothing counts what was run
  // The count may pass zero: 50 units are 100 steps and the text reads -10.
  EXPECT_EQ(escape.StepCount->text, std::to_string(90 - GetParam().steps));

  selectProfile(ProfileType::Nerd, true, 0);
  open(testing_support::kTestOutdoor);
  auto& outdoor = component<OutdoorLevelAndCharacterController>();
  outdoor.LastMoveTime = GetParam().units;
  EXPECT_EQ(outdoor.stepCount(), GetParam().steps);
}

// Doubled, the distances 0.25, 0.75, 1.25 and 1.75 are 0.5, 1.5, 2.5 and 3.5, which go to 0, 2, 2
// and 4; rounding halves up would give 1 for the first and 3 for the third. 0.26 and 1.3 lie just
// past a half and round up.
INSTANTIATE_TEST_SUITE_P(Flow, StepCount,
                         ::testing::Values(Distance{0.25f, 0}, Distance{0.26f, 1},
                                           Distance{0.75f, 2}, Distance{1.25f, 2},
                                           Distance{1.3f, 3}, Distance{1.75f, 4},
                                           Distance{50, 100}),
                         [](const auto& info) { return "Distance" + std::to_string(info.index); });

// The laser at x 5, the finish line at 10 and the end at 12: the runner's trigger reaches
// 0.18 ahead of it, at 4 units a second.
TEST_F(Escape, ALaserShowsTheFailureTheFinishOpensTheDoorAndTheEndShowsTheSuccess) {
  auto& escape = openTrack();
  auto& door = *escape.Door->getComponent<platform::Animator>();
  auto& effect = *escape.Door->parent()
                      ->findChild("FinishLine")
                      ->findChild("Effect")
                      ->getComponent<platform::ParticleEffect>();
  press(escape.pressHandler, true);
  for (int frame = 1; frame <= 190; ++frame) {
    frames(1);
    // The trigger has to travel 4.82, 9.82 and 11.82 units. At 15 frames a unit that is 72.3,
    // 147.3 and 177.3 frames, hence the whole frames 73, 148 and 178. Each panel stays up once
    // shown.
    EXPECT_EQ(shown(escape.EscapeFailedUI), frame >= 73) << "frame " << frame;
    EXPECT_EQ(door.currentState() == "DoorOpen", frame >= 148) << "frame " << frame;
    EXPECT_EQ(effect.playCount(), frame >= 148 ? 1 : 0) << "frame " << frame;
    EXPECT_EQ(shown(escape.EscapeCompletedUI), frame >= 178) << "frame " << frame;
  }
  EXPECT_NEAR(runnerX(), 190 * 4.0f / 60, 1e-3) << "neither panel stops the run";
  EXPECT_EQ(escape.StepCount->text, "65") << "12.67 units: the laser reset nothing";
}

// The escape run starts its hint at its first start, a frame later than the outdoor approach.
TEST_F(Escape, TheHintShowsAfterThreeSecondsStillAndGoesAtTheFirstStep) {
  auto& escape = openTrack();
  // With the opening frame these make 180 frames, 3 s, and the hint is still hidden; the next one
  // shows it.
  frames(179);
  EXPECT_FALSE(shown(escape.TapAndHoldUI));
  frames(1);
  EXPECT_TRUE(shown(escape.TapAndHoldUI));
  press(escape.pressHandler, true);
  // 5 frames cover a third of a unit, which doubled rounds to 1 step.
  frames(5);
  EXPECT_FALSE(shown(escape.TapAndHoldUI)) << "a quarter unit past, the first step";
}

TEST_F(Escape, ThePanelsOfferAnotherRunOrTheWayBackToTheYard) {
  struct Offer {
    const char* panel;
    const char* button;
    const char* scene;
  };
  for (const Offer& offer : {Offer{"EscapeFailedUI", "AgainButton", data::kEscapeScene},
                             Offer{"EscapeFailedUI", "LeaveButton", data::kStartScene},
                             Offer{"EscapeCompletedUI", "AgainButton", data::kEscapeScene},
                             Offer{"EscapeCompletedUI", "LeaveButton", data::kStartScene}}) {
    auto& escape = openTrack();
    platform::GameObject* panel = std::string(offer.panel) == "EscapeFailedUI"
                                      ? escape.EscapeFailedUI
                                      : escape.EscapeCompletedUI;
    // Shown by hand, which spares a run to the laser or to the end of the track; the button is
    // then checked to accept a press.
    panel->setActive(true);
    auto* button = panel->findChild(offer.button)->getComponent<platform::Button>();
    ASSERT_TRUE(button->canBePressed());
    button->runActions();
    // The button asks for the scene, so the name is still pending here; the frame after it makes
    // the change before the next row opens the track again.
    EXPECT_EQ(engine.pendingSceneName(), offer.scene) << offer.panel << "/" << offer.button;
    frames(1);
  }
}

}  // namespace
