// The detention alert, the detention over and recovery screens and the detention marks, on
// their own layouts against a fake level run, frame by frame on the game clock.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ScoreScreenFixture.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/RawImage.h"
#include "screens/DetentionAlertUIController.h"
#include "screens/DetentionOverUIController.h"
#include "screens/DetentionUIController.h"
#include "screens/GameStyle.h"
#include "screens/PreviewCamera.h"
#include "screens/RecoverUIController.h"
#include "screens/RunStop.h"
#include "screens/ScreenEffects.h"
#include "screens/ScreenLayouts.h"

namespace {

using namespace testing_support;
using platform::GameObject;
using ::testing::ElementsAre;
using Vantorel::Managers::DetentionAlertUIController;
using Vantorel::Managers::DetentionOverUIController;
using Vantorel::Managers::DetentionUIController;
using Vantorel::Managers::RecoverUIController;
using Vantorel::Models::Option;
using P = PersonalityType;

// Keeps the events' order, so a test can check what was logged and in which order without listing
// every parameter.
std::vector<std::string> names(const std::vector<platform::AnalyticsEvent>& events) {
  std::vector<std::string> found;
  for (const auto& e : events) found.push_back(e.name);
  return found;
}

// The openers below all go through openScreen, so a test starts with a screen that is active,
// knows the level run and has had one frame. A test that must act before that first frame has to
// build its screen itself.
class DetentionScreens : public ScoreScreenFixture {
 protected:
  // The screen built by its layout, shown as the level run shows it: the object first, then
  // the level run handed over.
  template <class Screen>
  Screen& openScreen(std::function<GameObject&(platform::SceneKit&, GameObject&)> build,
                     ScoreList list) {
    // Filled in by the builder lambda, so open must have run the builder by the time it returns;
    // the next lines use the pointer unchecked.
    GameObject* screen = nullptr;
    open([&](platform::SceneKit& kit, GameObject& c) { screen = &build(kit, c); }, std::move(list));
    screen->setActive(true);
    auto& component = *screen->getComponent<Screen>();
    // The run arrives only after activation, so a screen cannot count on it while it is being
    // activated. The frame that follows is the first one in which the screen has it.
    component.LevelAndCharacterController = run;
    frames(1);
    return component;
  }
  // The option and its order are set after the screen's first frame, which is early enough because
  // they are needed only when a button is pressed. The order 4 comes back as question_order in the
  // advert's event.
  DetentionAlertUIController& openAlert(Option option, ScoreList list = scores(20, 20, 20, 3)) {
    auto& alert = openScreen<DetentionAlertUIController>(screens::buildDetentionAlertUI, list);
    alert.QuestionOption = std::move(option);
    alert.qOrder = 4;
    return alert;
  }
  // The group is created inside the builder because buildDetentionOverUI takes it by reference and
  // needs it to exist. The placeholder carries a position and an animator controller that the
  // student's figure is expected to take over. The group starts inactive, so a test that finds it
  // shown knows the screen did it.
  DetentionOverUIController& openDetentionOver(ScoreList list) {
    return openScreen<DetentionOverUIController>(
        [this](platform::SceneKit& kit, GameObject& c) -> GameObject& {
          group = &engine.create("DetentionOverGroup");
          auto& placeholder = engine.create("Figure", group);
          placeholder.transform().setPosition({1, 2, 3});
          placeholder.addComponent<platform::Animator>().controller = "Sad";
          group->setActive(false);
          return screens::buildDetentionOverUI(kit, c, *group);
        },
        list);
  }
  RecoverUIController& openRecovery(ScoreList list) {
    return openScreen<RecoverUIController>(screens::buildRecoverUI, list);
  }

  // Set only by openDetentionOver, and null in tests of the other screens. It does not own the
  // object: once a test destroys the group, the pointer must not be used again.
  GameObject* group = nullptr;
};

// An answer that costs one detention chance and also gives kindness. Its Move of -3 and its title
// are what the fake run writes into the expected call lines.
Option punished() {
  Option o;
  o.Title = "Skip class";
  o.Move = -3;
  o.Scores = {{P::Punishment, -1, 0}, {P::Kindness, 2, 0}};
  return o;
}

// --- The detention alert ---------------------------------------------------------------

TEST_F(DetentionScreens, TheAlertsIgnoreButtonTakesThePunishmentOnceAndClosesTheAlert) {
  auto& alert = openAlert(punished());
  // Ignore may be held back when the alert opens, so the test waits before pressing it. The advert
  // button gets no such wait in the tests below.
  seconds(2);
  press(alert.IgnoreButton);
  EXPECT_FALSE(shown(&alert)) << "the answer is handed over; the result shows, not the alert";
  alert.IgnoreButton->runActions();  // a second press that slipped through
  alert.RewardCompleted();           // and a reward that comes late
  frames(1);
  // Three attempts, one line: the press, the repeated action and the late reward together hand
  // over a single answer. The last value is ignorePunishment, false here because the student takes
  // the punishment.
  EXPECT_THAT(run->calls, ElementsAre("WaitForFeedbackQuestionUI(-3, Skip class, false)"));
  // The late reward must not log rv_complete either, since the answer had already been given.
  EXPECT_TRUE(takeEvents().empty());
}

TEST_F(DetentionScreens, TheAlertsAdvertAppliesTheAnswerWithoutItsPunishmentAndLogsFirst) {
  auto& alert = openAlert(punished(), scores(20, 20, 20, 2));
  press(alert.RidItButton);
  frames(1);  // the reward comes at the start of the next frame
  EXPECT_THAT(run->calls, ElementsAre("WaitForFeedbackQuestionUI(-3, Skip class, true)"));
  const auto events = takeEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "rv_complete");
  EXPECT_EQ(events[0].params, (platform::EventParams{{"Description", "Detention Rig Reward"},
                                                     {"Profile", "Nerd"},
                                                     {"Profile_Gender", "Female"},
                                                     {"question_order", 4},
                                                     {"Level", 1}}));
  EXPECT_FALSE(shown(&alert));
}

TEST_F(DetentionScreens, TheAlertsAdvertTakesAPressInTheFrameItOpens) {
  // Built by hand instead of through openAlert, which runs a frame before it returns; the press
  // here has to come before any frame.
  GameObject* alert = nullptr;
  open([&](platform::SceneKit& kit,
           GameObject& c) { alert = &screens::buildDetentionAlertUI(kit, c); },
       scores(20, 20, 20, 3));
  alert->setActive(true);
  auto& screen = *alert->getComponent<DetentionAlertUIController>();
  screen.LevelAndCharacterController = run;
  screen.QuestionOption = punished();
  screen.RidItButton->runActions();  // before the screen's first frame
  frames(1);
  EXPECT_THAT(run->calls, ElementsAre("WaitForFeedbackQuestionUI(-3, Skip class, true)"));
}

TEST_F(DetentionScreens, AnAdvertThatGrantsNothingLeavesTheAlertOpenWithBothChoices) {
  auto& alert = openAlert(punished());
  // One alert goes through every failure in turn, so each has to leave it ready for the next
  // press. The frames after a press give a wrongly granted reward time to show up.
  for (auto outcome :
       {platform::HeadlessAdsKit::Outcome::Close, platform::HeadlessAdsKit::Outcome::Fail}) {
    ads().setNextOutcome(outcome);
    press(alert.RidItButton);
    frames(2);
  }
  // The third way to get nothing: no advert is ready at all, so the press has nothing to show.
  ads().setReady(false);
  press(alert.RidItButton);
  frames(2);
  EXPECT_TRUE(run->calls.empty());
  EXPECT_TRUE(takeEvents().empty());
  EXPECT_TRUE(shown(&alert));
  seconds(2);
  // After three failed adverts the other choice still works, and the single call shows that none
  // of them had already answered.
  press(alert.IgnoreButton);
  EXPECT_THAT(run->calls, ElementsAre("WaitForFeedbackQuestionUI(-3, Skip class, false)"));
}

TEST_F(DetentionScreens, TheAlertPulsesItsAdvertButtonOnceHoweverOftenItOpens) {
  auto& alert = openAlert(punished());
  GameObject& ridIt = alert.RidItButton->gameObject();
  alert.gameObject().setActive(false);
  alert.gameObject().setActive(true);  // opened again: still one pulse
  seconds(1);
  // The scale peaks at 1.1 after one second and is back at 1 after two, so a full pulse takes two
  // seconds. The tolerance leaves room for the odd frame around the peak.
  EXPECT_NEAR(ridIt.transform().localScale().x, 1.1f, 0.02f);
  seconds(1);
  EXPECT_NEAR(ridIt.transform().localScale().x, 1.0f, 0.02f);
}

// The buttons held back: HeldBackButtonsTest.cpp, with every other screen's.

// --- Recovery -----------------------------------------------------------------------------

struct Weakest {
  // Becomes the end of the test's name, so it must be unique in the list and hold only letters,
  // digits and underscores, as GoogleTest requires.
  const char* name;
  ScoreList list;
  const char* icon;  // the picture of the type shown
  const char* score;
  const char* label;
};

// Joins the screen openers with a Weakest row, so the test body runs once per row on a fresh
// fixture.
class Recovery : public DetentionScreens, public testing::WithParamInterface<Weakest> {};

TEST_P(Recovery, ShowsTheWeakestScoreAndWhatTheRescueGives) {
  auto& recover = openRecovery(GetParam().list);
  EXPECT_EQ(recover.Score->text, GetParam().score);
  EXPECT_EQ(recover.PersonalityIconSlot->texture.id, GetParam().icon);
  EXPECT_EQ(recover.PersonalityBuyIconSlot->texture.id, GetParam().icon);
  EXPECT_EQ(labelOf(recover.ContinueButton), GetParam().label);
}

// Sociability stands before Diligence here, the reverse of the order scores() gives, and both are
// at 0. The screen has to pick Sociability because it comes first in this list.
ScoreList reordered() {
  return {{P::Sociability, 0, 0}, {P::Punishment, 3, 0}, {P::Diligence, 0, 0}, {P::Kindness, 9, 0}};
}

// The rows pin the choice: the lowest score wins, so -2 beats a 0 that stands before it, and among
// equals the first in the list wins. The label follows the type shown, +1 for Punishment and +20
// for the others.
INSTANTIATE_TEST_SUITE_P(
    Openings, Recovery,
    testing::Values(
        Weakest{"KindnessBelowZero", scores(0, -2, 20, 3), "emoji-hug", "-2", "+20 and keep going"},
        Weakest{"FirstOfEqualsInListOrder", scores(0, 20, 0, 2), "emoji-book", "0",
                "+20 and keep going"},
        Weakest{"ListOrderNotTypeOrder", reordered(), "emoji-team", "0", "+20 and keep going"},
        // Nothing at 0 any more when the screen opens: the lowest stands in.
        Weakest{"NoneAtZeroTheLowest", scores(20, 15, 20, 1), "emoji-angry", "1",
                "+1 and keep going"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each entry is treated alone, even when a type appears twice. Kindness at -3 becomes 17, but at
// -25 it would reach only -5 and is lifted to 1. Sociability at 5 is above zero and stays as it
// is, and the third value of an entry, such as the 4, is carried over.
TEST(Rescue, RaisesEveryScoreAtZeroOrBelowAndLiftsWhatStaysThereToOne) {
  UserProfile profile;
  profile.PersonalityScores =
      ScoreList{{P::Kindness, -3, 4},   {P::Punishment, 0, 0},  {P::Diligence, 0, 0},
                {P::Sociability, 5, 0}, {P::Punishment, -2, 0}, {P::Kindness, -25, 0}};
  screens::rescueScoresInPlace(profile);
  EXPECT_EQ(*profile.PersonalityScores,
            (ScoreList{{P::Kindness, 17, 4},
                       {P::Punishment, 1, 0},
                       {P::Diligence, 20, 0},
                       {P::Sociability, 5, 0},
                       {P::Punishment, 1, 0},  // -2 + 1 would resume the run in detention
                       {P::Kindness, 1, 0}}));
}

TEST_F(DetentionScreens, TheRecoveryAdvertRescuesSavesAndGoesOnOnce) {
  auto& recover = openRecovery(scores(0, -2, 20, 3));
  press(recover.ContinueButton);
  frames(1);
  EXPECT_THAT(names(takeEvents()), ElementsAre("rv_complete"));
  EXPECT_THAT(run->calls, ElementsAre("ContinueGame(true, 0)"));
  // One advert rescues every score at zero or below, not only the one shown: 0 becomes 20 and -2
  // becomes 18, while 20 and 3 stay. The saved profile is compared, so the rescue must have been
  // written out.
  EXPECT_EQ(*saved().PersonalityScores, scores(20, 18, 20, 3));
  press(recover.ContinueButton);  // the fake leaves the screen up: a second advert buys nothing
  frames(1);
  EXPECT_EQ(run->calls.size(), 1u);
  EXPECT_EQ(scoreOf(P::Kindness), 18);
}

TEST_F(DetentionScreens, RestartFromEitherScreenLogsTheFailureAndLoadsTheSadEndingUnsaved) {
  // Functions rather than buttons, so that each screen is opened in its own pass. The second one
  // opens only after the first has gone on to the ending.
  const std::pair<const char*, std::function<platform::Button*()>> cases[] = {
      {"detention over", [this] { return openDetentionOver(scores(20, 20, 20, 0)).RestartButton; }},
      {"recovery", [this] { return openRecovery(scores(20, 0, 20, 3)).RestartButton; }},
  };
  for (const auto& [screen, openIt] : cases) {
    SCOPED_TRACE(screen);
    platform::Button* restart = openIt();
    seconds(2);
    restart->runActions();
    // Both runs come before the next frame, while the button still exists; the event count below
    // shows that the second one logged nothing.
    restart->runActions();  // pressed twice before the scene goes
    const auto events = takeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "Level Failed");
    EXPECT_EQ(
        events[0].params,
        (platform::EventParams{{"Level", 1}, {"Profile", "Nerd"}, {"Profile_Gender", "Female"}}));
    frames(1);
    EXPECT_EQ(engine.sceneName(), data::kSadEndingScene);
    // The run may be gone once the scene has changed, hence the null check. If it is still there,
    // it must not have been told to continue.
    EXPECT_TRUE(run == nullptr || run->calls.empty());
    // The saved scores are still the ones the screen opened with, the zero included, so restarting
    // neither rescues nor writes anything.
    EXPECT_EQ(*saved().PersonalityScores,
              screen == std::string("recovery") ? scores(20, 0, 20, 3) : scores(20, 20, 20, 0));
  }
}

// --- Detention over -----------------------------------------------------------------------

TEST_F(DetentionScreens, DetentionOverShowsTheStudentsFigureInItsGroupMadeOnce) {
  auto& over = openDetentionOver(scores(20, 20, 20, 0));
  ASSERT_NE(over.figure(), nullptr);
  EXPECT_TRUE(shown(group));
  EXPECT_EQ(over.figure()->parent(), group);
  EXPECT_FALSE(group->child(0).activeSelf()) << "the placeholder gives its place to the figure";
  // The figure takes over the placeholder's position and its animator controller, both set in
  // openDetentionOver.
  EXPECT_EQ(over.figure()->transform().position(), platform::Vec3(1, 2, 3));
  EXPECT_EQ(over.figure()->getComponent<platform::Animator>()->controller, "Sad");
  EXPECT_EQ(over.figure()->layer(), screens::kPreviewLayer);
  EXPECT_TRUE(over.FigurePreview->isFraming());
  // The camera aims near the figure, not exactly at its position, so only a distance is checked.
  EXPECT_LT(glm::distance(over.FigurePreview->target, over.figure()->transform().position()), 1.5f);

  over.gameObject().setActive(false);
  EXPECT_FALSE(shown(group)) << "the group closes with the screen";
  EXPECT_FALSE(over.FigurePreview->isFraming());
  over.gameObject().setActive(true);
  frames(1);
  EXPECT_TRUE(shown(group));
  // The two children are the placeholder and the figure; building another figure on reopening
  // would make three.
  EXPECT_EQ(group->childCount(), 2u) << "later openings show the same figure";
  EXPECT_TRUE(over.FigurePreview->isFraming()) << "and frame it again";
  EXPECT_FALSE(over.FigurePreview->Sign->activeSelf());
}

TEST_F(DetentionScreens, DetentionOverClosesSafelyAfterItsGroupWentFirst) {
  // A scene unloading frees its roots in order, and the group's may go before the screen's.
  auto& over = openDetentionOver(scores(20, 20, 20, 0));
  // The frame after this lets the destruction take effect, so the screen then closes with its
  // group really gone. Closing normally hides the group, which is the step that must cope with its
  // absence.
  engine.destroy(*group);
  frames(1);
  over.gameObject().setActive(false);
  EXPECT_FALSE(over.gameObject().activeSelf());
}

TEST_F(DetentionScreens, TheDetentionOverAdvertGivesOneChanceBackAndGoesOn) {
  // Kindness is below zero as well as Punishment at 0, so the advert has two scores to raise: -3
  // becomes 17 and 0 becomes 1.
  auto& over = openDetentionOver(scores(20, -3, 20, 0));
  press(over.ContinueButton);
  frames(1);
  const auto events = takeEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].params, (platform::EventParams{{"Description", "detention_failed_reward"},
                                                     {"Level", 1},
                                                     {"Profile", "Nerd"},
                                                     {"Profile_Gender", "Female"}}));
  EXPECT_THAT(run->calls, ElementsAre("ContinueGame(true, 0)"));
  EXPECT_EQ(*saved().PersonalityScores, scores(20, 17, 20, 1));
  // With the wait over, a button held back at the opening can no longer be the reason that Restart
  // does nothing. Restart logs its failure at once, so the empty event list below shows that the
  // press was ignored.
  seconds(2);
  press(over.RestartButton);  // already decided
  EXPECT_EQ(engine.sceneName(), kScene);
  EXPECT_TRUE(takeEvents().empty());
}

// --- The detention marks ------------------------------------------------------------------

class DetentionMarks : public ScoreScreenFixture {
 protected:
  // Slots are built grey, so a test can tell that a filled slot turns white and that an emptied
  // one gets its own colour back.
  static constexpr platform::Color kGrey{0.5f, 0.5f, 0.5f, 1};
  // Puts the controller on a bare group with three slots instead of a full screen layout. The ids
  // "empty" and "mark" are what slots() later reads back to tell the two pictures apart.
  void openMarks(int punishment) {
    open(
        [this](platform::SceneKit& kit, GameObject& c) {
          auto& pill = kit.group(c, "Marks", {0.5f, 0.5f}, {300, 100});
          marks = &pill.addComponent<DetentionUIController>();
          marks->PlaceHolderIcon = {"empty"};
          marks->DetentionIcon = {"mark"};
          platform::Image** slots[] = {&marks->DetentionImageSlot1, &marks->DetentionImageSlot2,
                                       &marks->DetentionImageSlot3};
          for (auto* slot : slots) {
            *slot = &kit.image(pill, "Slot", {}, {0.5f, 0.5f}, {50, 50});
            (*slot)->color = kGrey;
          }
        },
        scores(20, 20, 20, punishment));
  }
  // Changes only the profile and lets one frame pass; the controller has to notice the change by
  // itself. The marks number three minus the allowance, so an allowance of 2 gives one mark.
  void setAllowance(int punishment) {
    profile().score(P::Punishment)->Score = punishment;
    frames(1);
  }
  // "mark" or "empty" per slot, and which slots are swinging now.
  std::string slots() {
    // Two characters per slot: X or a dot for the picture, then a star while it swings. "X*. . "
    // is a fresh mark in the first slot and two empty ones. The colour is checked on the way, so
    // every call also verifies that it matches the picture.
    std::string s;
    for (auto* slot :
         {marks->DetentionImageSlot1, marks->DetentionImageSlot2, marks->DetentionImageSlot3}) {
      const bool filled = slot->picture.id == "mark";
      const platform::Color expected = filled ? platform::Color::white() : kGrey;
      EXPECT_EQ(slot->color, expected);
      s += filled ? "X" : ".";
      // A slot at rest is back at a scale of exactly 1, so any other value means the punch is
      // still running.
      s += slot->gameObject().transform().localScale().x != 1 ? "*" : " ";
    }
    return s;
  }

  // Points at the controller made by openMarks, which a test has to call before anything else
  // here.
  DetentionUIController* marks = nullptr;
};

TEST_F(DetentionMarks, EachDetentionFillsTheNextSlotAndPunchesItForASecond) {
  openMarks(3);
  EXPECT_EQ(slots(), ". . . ");
  for (const auto& [allowance, shownNow] :
       {std::pair{2, "X*. . "}, std::pair{1, "X X*. "}, std::pair{0, "X X X*"}}) {
    setAllowance(allowance);
    // Five frames land inside the punch, and the second below outlasts it. Only the newest mark
    // swings; the earlier ones stay still.
    frames(5);
    EXPECT_EQ(slots(), shownNow) << "allowance " << allowance;
    seconds(1);
    EXPECT_EQ(std::string(slots()).find('*'), std::string::npos) << "the punch settled";
  }
}

TEST_F(DetentionMarks, AChanceBackRefillsQuietlyAndCountsOutsideTheSlotsKeepOrEmptyThem) {
  // There is no earlier count at the opening, so going from none to two counts as marks added, and
  // only the last of them is punched.
  openMarks(1);
  frames(5);
  EXPECT_EQ(slots(), "X X*. ") << "a first count of two is marks added";
  seconds(1);
  setAllowance(2);  // a rescue or a raise
  frames(5);
  EXPECT_EQ(slots(), "X . . ");
  // Three minus -1 is four, more than there are slots. The pictures stay as they were for one mark
  // instead of filling up, yet the count itself still moves on to four.
  setAllowance(-1);  // four marks: the slots keep what they showed
  EXPECT_EQ(slots(), "X . . ");
  EXPECT_EQ(marks->lastDetentionCount(), 4);
  // Three minus 4 is below zero, which empties every slot.
  setAllowance(4);  // a boost above the cap: no marks
  EXPECT_EQ(slots(), ". . . ");
}

}  // namespace
