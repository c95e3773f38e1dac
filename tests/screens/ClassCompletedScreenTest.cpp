// The class completed screen over a fake level run, frame by frame on the game clock: what an
// opening shows, the sliders' fill, banking once or, for an advert, twice, and the rewards
// that never come or come twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "OfferFixture.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/RawImage.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "screens/ClassCompletedUIController.h"
#include "screens/PendingGains.h"
#include "screens/PreviewCamera.h"

namespace {

using platform::GameObject;
using platform::HeadlessAdsKit;
using platform::Vec3;
using testing_support::OfferFixture;
using Vantorel::Helpers::PersonalityType;
using Vantorel::Models::PersonalityScore;

class ClassCompleted : public OfferFixture {
 protected:
  // Can be bound here because the base fixture, which holds classCompletedUI, is constructed
  // before this member.
  Vantorel::Managers::ClassCompletedUIController& ui =
      *classCompletedUI->getComponent<Vantorel::Managers::ClassCompletedUIController>();

  // The class and the level run are handed over before activation, because the screen reads them
  // as it opens. Opening again needs the screen to be deactivated first.
  void open(int classIndex = 1) {
    ui.ClassIndex = classIndex;
    ui.LevelAndCharacterController = run;
    classCompletedUI->setActive(true);
  }
  // Diligence, Kindness and Sociability as the sliders show them.
  std::vector<float> shown() const {
    return {ui.DiligenceSlider->value(), ui.KindnessSlider->value(), ui.SociabilitySlider->value()};
  }
  std::vector<std::string> gains() const {
    return {ui.DiligenceGain->text, ui.KindnessGain->text, ui.SociabilityGain->text};
  }
  // The saved entries, in the list's order.
  std::vector<PersonalityScore> saved() { return *savedProfile().PersonalityScores; }
  bool loseItShown() const { return ui.LoseIt->gameObject().activeSelf(); }
};

// The result of setScores(20, 5, 30, 0, 12, 3), which takes a banked and a pending score per
// trait: 20 + 5, 30 + 0 and 12 + 3, with nothing left pending. Punishment has no slider and stays
// at 3.
const std::vector<PersonalityScore> kBankedOnce = {{PersonalityType::Punishment, 3, 0},
                                                   {PersonalityType::Diligence, 25, 0},
                                                   {PersonalityType::Kindness, 30, 0},
                                                   {PersonalityType::Sociability, 15, 0}};
// The pending gain counted twice: 20 + 2 * 5 = 30, 30 + 0 and 12 + 2 * 3 = 18.
const std::vector<PersonalityScore> kBankedTwice = {{PersonalityType::Punishment, 3, 0},
                                                    {PersonalityType::Diligence, 30, 0},
                                                    {PersonalityType::Kindness, 30, 0},
                                                    {PersonalityType::Sociability, 18, 0}};

TEST_F(ClassCompleted, OpensOnTheBankedScoresWithTheClassTitleAndTheStudentCheeringInItsPicture) {
  setScores(20, 5, 30, 0, 12, 3);
  // The reward points set the sliders' maximums. Two values unlike Diligence's 100 show that each
  // slider takes its own.
  settings->KindnessRewardPoint = 90;
  settings->SociabiltyRewardPoint = 80;
  open(3);
  EXPECT_EQ(ui.Title->text, "Class 3 complete!");
  EXPECT_EQ(takePlays(), std::vector<std::string>{"GoodChoiceFeedBack"});
  // The sliders start at the banked scores; the pending gains appear only in the gain texts until
  // the fill begins.
  EXPECT_EQ(shown(), (std::vector<float>{20, 30, 12}));
  EXPECT_EQ((std::vector<float>{ui.DiligenceSlider->maxValue(), ui.KindnessSlider->maxValue(),
                                ui.SociabilitySlider->maxValue()}),
            (std::vector<float>{100, 90, 80}));
  EXPECT_EQ(gains(), (std::vector<std::string>{"+5", "+0", "+3"}));
  EXPECT_TRUE(ui.GetIt->canBePressed());
  EXPECT_FALSE(ui.LoseIt->canBePressed());
  EXPECT_FALSE(loseItShown());

  GameObject* figure = ui.CreatedObject();
  ASSERT_NE(figure, nullptr);
  EXPECT_TRUE(figure->activeInHierarchy());
  EXPECT_TRUE(testing_support::onPreviewLayer(*figure));
  const Vec3 at = figure->transform().position();
  EXPECT_NEAR(glm::distance(at, Vec3(-0.5f, 0.6f, 0)), 0, 1e-5f);
  EXPECT_EQ(figure->getComponent<platform::Animator>()->currentState(), "Happy");
  // Models face +x; the figure is turned to face the camera its picture is seen through.
  const screens::PreviewCamera& camera = *ui.FigurePreview;
  EXPECT_EQ(camera.gameObject().getComponent<platform::RawImage>()->texture.id,
            screens::kPreviewTexture);
  Vec3 towardCamera = camera.eye - at;
  // Height is dropped because only the figure's turn about the vertical counts, not the camera
  // looking up or down at it.
  towardCamera.y = 0;
  // A dot product above 0.99 means the figure is within about 8 degrees of facing the camera.
  EXPECT_GT(glm::dot(figure->transform().right(), glm::normalize(towardCamera)), 0.99f);
  EXPECT_LT(glm::distance(camera.target, at), 1.5f);
}

TEST_F(ClassCompleted, EachSliderClimbsOneEveryTwoHundredthsToItsOwnTargetAndShakesOnlyAsItClimbs) {
  // Diligence has 5 to climb, Kindness nothing and Sociability 8, so the three must stop at
  // different times.
  setScores(20, 5, 30, 0, 12, 8);
  open();
  platform::Slider* sliders[] = {ui.DiligenceSlider, ui.KindnessSlider, ui.SociabilitySlider};
  Vec3 home[3];
  for (int i = 0; i < 3; ++i) home[i] = sliders[i]->gameObject().transform().localPosition();
  int diligenceShakingFrames = 0;
  for (int frame = 1; frame <= 40; ++frame) {
    engine.step(0.01f);
    // Integer division: one step falls on each second frame of 0.01 s, so frame 7 has made 3
    // steps. Diligence reaches 25 at frame 10 and Sociability reaches 20 at frame 16, where min
    // holds them.
    const float steps = static_cast<float>(frame / 2);
    ASSERT_EQ(shown(),
              (std::vector<float>{std::min(20 + steps, 25.f), 30, std::min(12 + steps, 20.f)}))
        << "frame " << frame;
    for (int i = 0; i < 3; ++i) {
      const Vec3 p = sliders[i]->gameObject().transform().localPosition();
      EXPECT_EQ(p.y, home[i].y);
      EXPECT_EQ(p.z, home[i].z) << "the shake is sideways only";
    }
    // Counts the frames in which Diligence is off its place, to prove that the shake happens at
    // all and not merely that it ends.
    const float dx = sliders[0]->gameObject().transform().localPosition().x - home[0].x;
    EXPECT_LE(std::abs(dx), 0.2f);
    if (dx != 0) ++diligenceShakingFrames;
    // Its fifth and last step is at frame 10; the shake of 0.1 s is over by frame 20.
    if (frame >= 20) {
      EXPECT_EQ(dx, 0) << "frame " << frame;
    }
    EXPECT_EQ(sliders[1]->gameObject().transform().localPosition(), home[1])
        << "Kindness has nothing pending";
  }
  EXPECT_GT(diligenceShakingFrames, 10);
  // Sociability's last step is at frame 16, so by frame 40 its shake is long over and it must be
  // back exactly where it began, with no drift.
  EXPECT_EQ(sliders[2]->gameObject().transform().localPosition(), home[2]);
}

TEST_F(ClassCompleted, ASliderAlreadyAtItsMaximumKeepsEverySliderStill) {
  // Diligence is already at 100, its maximum. The other two have 5 pending each, which would
  // normally take 0.1 s to fill, yet they must still show 20 after a full second.
  setScores(100, 0, 20, 5, 20, 5);
  open();
  runSeconds(1);
  EXPECT_EQ(shown(), (std::vector<float>{100, 20, 20}));
}

TEST_F(ClassCompleted, TheBankOnceButtonWakesAfterTwoSecondsAndBanksWhatIsPendingOnce) {
  setScores(20, 5, 30, 0, 12, 3);
  open();
  // 119 frames, one short of the 2 s after which the button wakes.
  runSeconds(2 - 1.0 / 60);
  EXPECT_FALSE(ui.LoseIt->canBePressed()) << "one frame early";
  EXPECT_FALSE(loseItShown());
  frames(1);
  ASSERT_TRUE(ui.LoseIt->canBePressed());
  EXPECT_TRUE(loseItShown());

  press(ui.LoseIt);
  EXPECT_EQ(run->calls, std::vector<std::string>{"ClassCompletedContinue(false)"});
  EXPECT_EQ(saved(), kBankedOnce) << "the gain is banked and no longer pending";
  EXPECT_EQ(*profile().PersonalityScores, kBankedOnce);
  // Runs both actions directly, past the buttons' own state, to show that the screen accepts no
  // second answer of either kind.
  ui.LoseIt->runActions();
  ui.GetIt->runActions();
  frames(2);
  EXPECT_EQ(run->calls.size(), 1u) << "one answer per opening";
  EXPECT_EQ(saved(), kBankedOnce);
  EXPECT_TRUE(takeEvents().empty());
}

TEST_F(ClassCompleted, TheAdvertBanksTwiceAndAnswersTwoSecondsLaterWithBothButtonsAsleep) {
  setScores(20, 5, 30, 0, 12, 3);
  open(2);
  // Long enough for the first fill to finish, as 5 steps take 0.1 s, and short enough that the
  // bank-once button is still asleep.
  runSeconds(0.5);
  press(ui.GetIt);  // the advert's reward arrives at the start of the frame it runs
  EXPECT_EQ(takeEvents(),
            std::vector<std::string>{"rv_complete{Description=Class Completed Reward, "
                                     "Profile=Nerd, Profile_Gender=Female, Class=2, Level=1}"});
  EXPECT_EQ(saved(), kBankedTwice);
  // The texts show the doubled gain, while the sliders still stand where the single one took them.
  EXPECT_EQ(gains(), (std::vector<std::string>{"+10", "+0", "+6"}));
  EXPECT_EQ(shown(), (std::vector<float>{25, 30, 15})) << "the refill starts where the fill ended";

  // The bank-once button's wake-up, due 2 s after the opening, passes in the wait.
  for (int frame = 1; frame < 120; ++frame) {
    // 30 frames and the press came before this loop, so the 2 s since the opening run out near its
    // 89th frame, where a wake-up left running would show.
    frames(1);
    ASSERT_FALSE(ui.LoseIt->canBePressed()) << "frame " << frame;
    ASSERT_FALSE(ui.GetIt->canBePressed()) << "frame " << frame;
    ASSERT_TRUE(run->calls.empty()) << "frame " << frame;
  }
  EXPECT_FALSE(loseItShown());
  // The 120th frame after the reward, when the 2 s wait for the answer ends.
  frames(1);
  EXPECT_EQ(run->calls, std::vector<std::string>{"ClassCompletedContinue(true)"});
  EXPECT_EQ(shown(), (std::vector<float>{30, 30, 18})) << "filled to the saved scores, no further";
  runSeconds(1);
  EXPECT_EQ(run->calls.size(), 1u);
  EXPECT_EQ(saved(), kBankedTwice) << "no third banking";
}

TEST_F(ClassCompleted, AnAdvertThatGrantsNothingChangesNothing) {
  // Each outcome gets its own opening and fresh scores. A press with no advert ready follows as a
  // third way to get nothing.
  for (auto outcome : {HeadlessAdsKit::Outcome::Close, HeadlessAdsKit::Outcome::Fail}) {
    setScores(20, 5, 30, 0, 12, 3);
    open();
    ads().setNextOutcome(outcome);
    press(ui.GetIt);
    ads().setReady(false);
    press(ui.GetIt);
    ads().setReady(true);
    // Lets the bank-once button wake, so the single banking can be shown to work after the adverts
    // that gave nothing.
    runSeconds(2);
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_TRUE(run->calls.empty());
    EXPECT_EQ(profile().score(PersonalityType::Diligence)->TempScore, 5);
    EXPECT_TRUE(ui.GetIt->canBePressed()) << "the player may try again";
    press(ui.LoseIt);
    EXPECT_EQ(saved(), kBankedOnce);
    classCompletedUI->setActive(false);
    // The fake run is shared by both rounds, so its calls are cleared for the next one.
    run->calls.clear();
  }
}

TEST_F(ClassCompleted, AnOpeningTakesOneRewardAndNoneOnceItHasAnswered) {
  setScores(20, 5, 30, 0, 12, 3);
  open();
  ui.GetIt->runActions();
  // Both presses fall before the next frame, so neither reward has arrived to stop the second.
  ui.GetIt->runActions();  // two adverts, both rewarded in the next frame
  frames(1);
  EXPECT_EQ(takeEvents().size(), 1u);
  EXPECT_EQ(saved(), kBankedTwice);
  runSeconds(3);
  EXPECT_EQ(run->calls, std::vector<std::string>{"ClassCompletedContinue(true)"});

  classCompletedUI->setActive(false);
  run->calls.clear();
  setScores(20, 5, 30, 0, 12, 3);
  open();
  // 200 frames are about 3.3 s: the advert is still playing when the bank-once button wakes at 2
  // s, and ends during the second wait below.
  ads().setAdvertFrames(200);
  press(ui.GetIt);
  runSeconds(2);
  press(ui.LoseIt);
  runSeconds(2);  // the advert ends after the player has moved on
  EXPECT_EQ(run->calls, std::vector<std::string>{"ClassCompletedContinue(false)"});
  EXPECT_TRUE(takeEvents().empty());
  EXPECT_EQ(saved(), kBankedOnce);
}

TEST_F(ClassCompleted, ALaterClassShowsAndDoublesOnlyTheGainsMadeSince) {
  setScores(20, 5, 30, 0, 12, 3);
  open(1);
  runSeconds(2);
  press(ui.LoseIt);
  classCompletedUI->setActive(false);
  // The first class's gains are banked by now, so this is the one pending score when the screen
  // opens again.
  profile().score(PersonalityType::Kindness)->TempScore = 4;  // won in the next class

  open(2);
  EXPECT_EQ(gains(), (std::vector<std::string>{"+0", "+4", "+0"}));
  runSeconds(1);
  // Kindness climbs from 30 to 34; the others stay at the 25 and 15 banked for the first class.
  EXPECT_EQ(shown(), (std::vector<float>{25, 34, 15}));
  press(ui.GetIt);
  // Kindness becomes 30 + 2 * 4 = 38. Doubling the first class's gains again would change
  // Diligence and Sociability too.
  EXPECT_EQ(saved(), (std::vector<PersonalityScore>{{PersonalityType::Punishment, 3, 0},
                                                    {PersonalityType::Diligence, 25, 0},
                                                    {PersonalityType::Kindness, 38, 0},
                                                    {PersonalityType::Sociability, 15, 0}}));
}

TEST_F(ClassCompleted, ClosingRemovesTheFigureAndStopsWhatTheOpeningStarted) {
  setScores(20, 5, 30, 0, 12, 3);
  open();
  const Vec3 home = ui.DiligenceSlider->gameObject().transform().localPosition();
  // 3 frames are 0.05 s, enough for two steps of the fill, so the screen closes in the middle of a
  // shake.
  frames(3);
  platform::Weak<GameObject> figure = ui.CreatedObject();
  classCompletedUI->setActive(false);
  // Destruction takes effect as the frame runs, so the weak pointer is checked after one.
  frames(1);
  EXPECT_FALSE(figure) << "the figure is destroyed";
  EXPECT_EQ(ui.DiligenceSlider->gameObject().transform().localPosition(), home);
  EXPECT_EQ(ui.GetIt->gameObject().transform().localScale(), Vec3(1)) << "the pulse is undone";

  open();
  // Closing in mid-fill banked nothing: the climb was only on show, and the saved 20 is where it
  // starts over.
  EXPECT_EQ(shown()[0], 20) << "a new opening fills again from the banked score";
  EXPECT_NE(ui.CreatedObject(), nullptr);
  EXPECT_FALSE(ui.LoseIt->canBePressed());
}

TEST(PendingGains, AProfileLackingATraitIsLeftAsItWasAndTheErrorNamesTheTrait) {
  Vantorel::Models::UserProfile profile;
  // Diligence comes first and has 5 pending, so code that banked trait by trait would have changed
  // it to 25 before finding Kindness missing. The comparison at the end catches such a half-banked
  // profile.
  profile.PersonalityScores = {{PersonalityType::Diligence, 20, 5},
                               {PersonalityType::Punishment, 3, 0}};
  const auto before = profile;
  try {
    screens::bankPendingGains(profile, 1);
    FAIL() << "banked a profile without Kindness";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("Kindness"), std::string::npos) << e.what();
  }
  EXPECT_EQ(profile, before);
}

}  // namespace
