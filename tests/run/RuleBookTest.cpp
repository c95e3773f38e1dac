/*
 * Steps the engine frame by frame and checks what answers, chance cards, items and class ends do
 * to the student's step, scores, money, screens, feedbacks, saved profile and logged events. A
 * test adds its stop points, starts the run and walks until a screen is up, hands an answer to the
 * controller from run(), then steps a counted number of frames or waits for a condition. Stops go
 * in before the run starts. Frame counts stand for times at 60 frames a second: 60 frames are 1 s
 * and 12 are 0.2 s. Parameterised tests read their cases from the structs beside them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "RunFixture.h"
#include "data/GameDataController.h"
#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/ParticleEffect.h"
#include "platform/RawImage.h"
#include "platform/Text.h"
#include "platform/VirtualCamera.h"
#include "platform/Weak.h"
#include "screens/ClassCompletedUIController.h"
#include "screens/DetentionAlertUIController.h"
#include "screens/DetentionOverUIController.h"
#include "screens/PersonalityUnlockedUIController.h"

namespace testing_support {
namespace {

using namespace Vantorel::Managers;
using platform::GameObject;
using Vantorel::Helpers::ChanceCardType;
using Vantorel::Models::ChanceCard;
using P = PersonalityType;

// GoogleTest builds a new fixture for each test, so the save folder, the chapter and the scores
// start afresh and no test depends on the order they run in.
class RuleBook : public RunFixture {
 public:
  RuleBook() { item.ItemUniqName = "backpack-red"; }

  // Walks from step 0 of chapter 1 to its first stop point and waits for its screen.
  void reachFirstStop(Scores scores = {}) {
    // The closing stop is appended here, behind the stops the test has already added, so a test
    // has to add its own before calling this.
    addStop(60, StopType::ChapterCompleted);
    // Level index 1 picks `chapter`, the second of the female Nerd levels. `earlier` lies before
    // it at index 0, and its stops count toward the running numbers in the events.
    startRun(0, scores, 1);
    walkToNextStop();
    // The walk ends as soon as UIOpened is set, which does not promise that a screen is already
    // showing, so shown() is waited for as well.
    framesUntil([this] { return shown() != nullptr; });
  }
  // The detention alert's answer, which it starts on its own component.
  void alertAnswers(bool ignorePunishment) {
    // The answer is taken from the alert's own QuestionOption, so SetQuestionAnswer must have
    // opened the alert first.
    auto& alert = *run().DetentionAlertUI->getComponent<DetentionAlertUIController>();
    // A failed ASSERT returns from this helper alone: the routine is not started, but the calling
    // test carries on.
    ASSERT_EQ(alert.LevelAndCharacterController, &run());
    // The routine belongs to the run but is started on the alert's component, so it has to go on
    // after the alert is hidden. Starting it on run() instead would leave that untested.
    alert.startRoutine(run().WaitForFeedbackQuestionUI(alert.QuestionOption.Move,
                                                       alert.QuestionOption, ignorePunishment));
  }
  // The name has to be "Happy" or "Angry", the two children the fixture puts under the student's
  // "Mood". The lookup goes through the run's student, not the template.
  platform::ParticleEffect& mood(const char* name) {
    return *run()
                .StudentCharacter->findChild("Mood")
                ->findChild(name)
                ->getComponent<platform::ParticleEffect>();
  }
  std::string panelText(GameObject* panel, const char* group, const char* part) {
    return panel->findChild(group)->findChild(part)->getComponent<platform::Text>()->text;
  }
  int count(const std::vector<std::string>& list, const std::string& name) {
    return static_cast<int>(std::count(list.begin(), list.end(), name));
  }
  // Tests the whole chain of parents, so an object that is active itself but sits under a hidden
  // parent counts as hidden.
  bool isShown(GameObject* object) { return object->activeInHierarchy(); }

  // Stop points hold a pointer to this item, so it is a member and lives as long as the run that
  // uses it.
  Vantorel::Content::CharacterItem item;
};

// --- The detention alert -----------------------------------------------------------------

TEST_F(RuleBook, TheAllowanceGoesThreeTwoOneThroughTheAlertThenZeroEndsTheDetention) {
  addStop(4, StopType::Question);
  reachFirstStop();
  // A move of 0 brings no walk between the answers, so the same stop can be answered three times
  // in a row.
  const Option punished = option(0, {{P::Punishment, -1, 0}});
  // The allowance starts at 3. The first pass sees 3 while the alert is open and 2 after the
  // choice; the second sees 2 and then 1.
  for (int expected : {2, 1}) {
    run().SetQuestionAnswer(punished, shown());
    ASSERT_TRUE(isShown(run().DetentionAlertUI)) << "the alert opens first at " << expected + 1;
    auto& alert = *run().DetentionAlertUI->getComponent<DetentionAlertUIController>();
    // Still 1 on the second pass, since it is the same question that is being answered again.
    EXPECT_EQ(alert.qOrder, 1);
    EXPECT_EQ(scoreOf(P::Punishment), expected + 1) << "nothing is applied before the choice";
    alertAnswers(false);
    frames(1);
    EXPECT_EQ(scoreOf(P::Punishment), expected);
    EXPECT_FALSE(isShown(run().DetentionAlertUI));
  }
  // From 1 the punishment leads straight to 0, with no choice in between: the score is applied and
  // saved within this call, and the detention-over screen is up before another frame runs.
  run().SetQuestionAnswer(punished, nullptr);
  EXPECT_FALSE(isShown(run().DetentionAlertUI)) << "an allowance of 1 has no alert";
  EXPECT_EQ(scoreOf(P::Punishment), 0);
  EXPECT_EQ(savedProfile().score(P::Punishment)->Score, 0);
  ASSERT_TRUE(isShown(run().DetentionOverUI));
  EXPECT_EQ(
      run().DetentionOverUI->getComponent<DetentionOverUIController>()->LevelAndCharacterController,
      &run());
  EXPECT_TRUE(run().UIOpened);
}

TEST_F(RuleBook, TheAlertsRiddenAnswerKeepsItsMoveAndDropsItsPunishment) {
  addStop(4, StopType::Question);
  reachFirstStop();
  const int step = profile().ActiveStep;
  // Punishment stays at its starting 3 because the alert's answer waives the -1, while the 3 for
  // Kindness goes to the pending score.
  run().SetQuestionAnswer(option(2, {{P::Punishment, -1, 0}, {P::Kindness, 3, 0}}), shown());
  alertAnswers(true);
  // Two waits are needed. The move starts only after the feedback, so waiting for AutoMove to be
  // off right away would succeed before it had begun.
  framesUntil([this] { return run().AutoMove; }, 120);
  framesUntil([this] { return !run().AutoMove; }, 120);
  EXPECT_EQ(profile().ActiveStep, step + 2) << "the move ran on, the alert hidden";
  EXPECT_EQ(scoreOf(P::Punishment), 3);
  EXPECT_EQ(pendingOf(P::Kindness), 3);
}

TEST_F(RuleBook, AFireAnsweredThroughTheAlertIsStillPutOut) {
  addStop(4, StopType::FireQuestion, fire);
  reachFirstStop();
  const int step = profile().ActiveStep;
  run().SetQuestionAnswer(option(3, {{P::Punishment, -1, 0}}), shown());
  alertAnswers(false);
  // The weak reference does not keep the fire alive, and it tests false once the object is
  // destroyed.
  const platform::Weak<GameObject> fireObject = run().ActivePointObject;
  // 60 frames for the panel and 180 for the freeze, with one frame to spare.
  frames(61 + 180);
  EXPECT_FALSE(fireObject);
  // Both flags must be clear, since AutoMove is also off while the student is still frozen and has
  // not moved yet.
  framesUntil([this] { return !run().AutoMove && !run().PressLock; }, 120);
  EXPECT_EQ(profile().ActiveStep, step + 3);
}

// --- The fire ----------------------------------------------------------------------------

TEST_F(RuleBook, AFirePutOutShowsThePanelForASecondThenFreezesTheStudentForThree) {
  addStop(4, StopType::FireQuestion, fire);
  reachFirstStop();
  const int step = profile().ActiveStep;
  const platform::Weak<GameObject> fireObject = run().ActivePointObject;
  // Fetched while the fire exists; the reference must not be used after the fire is destroyed
  // below.
  auto& water = *fireObject->findChild("Water")->getComponent<platform::ParticleEffect>();
  run().SetQuestionAnswer(option(3, {{P::Kindness, 2, 0}}), shown());
  EXPECT_TRUE(isShown(run().GoodChoiceUI));
  // 59 frames are 0.98 s, so the panel is still up; the next frame completes the second, closes it
  // and starts the freeze.
  frames(59);
  EXPECT_TRUE(isShown(run().GoodChoiceUI));
  EXPECT_FALSE(run().PressLock);
  frames(1);
  EXPECT_FALSE(isShown(run().GoodChoiceUI));
  EXPECT_FALSE(run().UIOpened);
  EXPECT_TRUE(run().PressLock);
  EXPECT_TRUE(water.isPlaying());
  // The finger goes down during the freeze, so an unchanged step shows that PressLock holds the
  // student back and not a lack of input.
  hold();
  frames(179);
  EXPECT_TRUE(fireObject) << "still burning at 2.98 s";
  EXPECT_EQ(profile().ActiveStep, step) << "frozen";
  frames(1);
  EXPECT_FALSE(fireObject) << "gone at 3 s";
  EXPECT_FALSE(run().PressLock);
  EXPECT_TRUE(run().AutoMove);
  framesUntil([this] { return !run().AutoMove; }, 120);
  EXPECT_EQ(profile().ActiveStep, step + 3);
}

// A negative move leaves the fire burning and brings no freeze.
TEST_F(RuleBook, AFireWalkedPastStays) {
  addStop(4, StopType::FireQuestion, fire);
  reachFirstStop();
  const platform::Weak<GameObject> fireObject = run().ActivePointObject;
  run().SetQuestionAnswer(option(-1), shown());
  // Frame 200 lies after the panel's 60 frames and inside the 180 that a freeze would last, so a
  // PressLock set by mistake would still be on.
  frames(200);
  EXPECT_TRUE(fireObject);
  EXPECT_FALSE(run().PressLock);
}

// --- The result panel --------------------------------------------------------------------

struct PanelCase {
  const char* name;
  int move;
  std::vector<PersonalityScore> scores;
  bool ignorePunishment;
  const char* panel;
  const char* sentence;
  const char* steps;  // nullptr: the personality group is hidden
  const char* icon;
};

// WithParamInterface adds GetParam() to the RuleBook helpers, so the body below runs once for each
// PanelCase.
class TheResultPanel : public RuleBook, public testing::WithParamInterface<PanelCase> {};

TEST_P(TheResultPanel, ShowsTheMoveAndTheChangeThatReachedTheProfile) {
  const PanelCase& c = GetParam();
  addStop(4, StopType::Question);
  reachFirstStop();
  const int step = profile().ActiveStep;
  // Goes past SetQuestionAnswer and starts the feedback routine directly, so a case can choose
  // ignorePunishment without opening the alert. The panel must be up at once, before a frame has
  // run.
  run().startRoutine(
      run().WaitForFeedbackQuestionUI(c.move, option(c.move, c.scores), c.ignorePunishment));
  GameObject* panel =
      std::string(c.panel) == "GoodChoiceUI" ? run().GoodChoiceUI : run().BadChoiceUI;
  ASSERT_TRUE(isShown(panel));
  // The sentence comes from the fixture's two direction texts with [number] filled in. The
  // direction is carried by the wording, so a move of -2 reads "Back 2 steps" without the sign.
  EXPECT_EQ(panelText(panel, "Panel", "Bottom"), c.sentence);
  GameObject* personality = panel->findChild("Personality");
  // Checks the group's own flag, since the panel above it is already known to be shown. A loss
  // that is dropped, such as Sociability -3 from 20, leaves nothing to show and hides the group.
  EXPECT_EQ(personality->activeSelf(), c.steps != nullptr);
  if (c.steps) {
    EXPECT_EQ(panelText(panel, "Personality", "Steps"), c.steps);
    EXPECT_EQ(personality->findChild("Icon")->getComponent<platform::RawImage>()->texture.id,
              c.icon);
  }
  frames(60);
  EXPECT_FALSE(isShown(panel));
  framesUntil([this] { return !run().AutoMove; });
  EXPECT_EQ(profile().ActiveStep, step + c.move);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Answers, TheResultPanel,
    testing::Values(
        PanelCase{"BackWithAGain", -2, {{P::Kindness, 5, 0}}, false, "BadChoiceUI", "Back 2 steps", "+5", "kindness"},
        PanelCase{"ForwardWithAPunishment", 2, {{P::Punishment, -1, 0}}, false, "GoodChoiceUI", "Forward 2 steps", "-1", "punishment"},
        PanelCase{"AWaivedPunishmentIsNotShown", 3, {{P::Punishment, -3, 0}, {P::Diligence, 2, 0}}, true, "GoodChoiceUI", "Forward 3 steps", "+2", "diligence"},
        PanelCase{"ADroppedLossShowsNoChange", 1, {{P::Sociability, -3, 0}}, false, "GoodChoiceUI", "Forward 1 steps", nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(RuleBook, AnAnswerThatMovesNowhereClosesAtOnceAndPlaysItsChangeFeedbacks) {
  addStop(4, StopType::Question);
  reachFirstStop();
  const int step = profile().ActiveStep;
  // Empties the record of plays, so the comparison below sees just what this answer plays.
  takePlays();
  run().SetQuestionAnswer(option(0, {{P::Kindness, 5, 0}, {P::Sociability, -3, 0}}), shown());
  EXPECT_FALSE(run().UIOpened);
  EXPECT_EQ(shown(), nullptr);
  // Both changes play their feedback, in the order of the option's scores, even the loss in
  // Sociability.
  EXPECT_EQ(takePlays(),
            (std::vector<std::string>{"KindnessChangeFeedBack", "SociabilityChangeFeedBack"}));
  frames(120);
  EXPECT_EQ(profile().ActiveStep, step);
  EXPECT_EQ(pendingOf(P::Kindness), 5);
  EXPECT_EQ(savedProfile().score(P::Kindness)->TempScore, 5);
}

// 1.1 s at 60 frames a second is 66 frames: at 65 the mood is still quiet, and the next frame
// starts it. A step back brings "Angry".
TEST_F(RuleBook, TheMoodShowsAfterOnePointOneSeconds) {
  addStop(4, StopType::Question);
  reachFirstStop();
  run().SetQuestionAnswer(option(-1), shown());
  frames(65);
  EXPECT_FALSE(mood("Angry").isPlaying());
  frames(1);
  EXPECT_TRUE(mood("Angry").isPlaying());
  EXPECT_FALSE(mood("Happy").isPlaying());
}

TEST_F(RuleBook, AnAnswerThatEndsAScoreOpensTheRecoveryScreenInsteadOfThePanel) {
  addStop(4, StopType::Question);
  // The fourth score is the punishment allowance. Starting from 1, the -1 below brings it to 0.
  reachFirstStop({20, 20, 20, 1});
  run().SetQuestionAnswer(option(3, {{P::Punishment, -1, 0}}), shown());
  EXPECT_TRUE(isShown(run().DetentionOverUI));
  EXPECT_FALSE(isShown(run().GoodChoiceUI));
  // Two seconds are twice the time a result panel stays up, so a run that went on by itself would
  // show here.
  frames(120);
  EXPECT_TRUE(run().UIOpened) << "the run waits for the screen";
}

// --- Chance cards ------------------------------------------------------------------------

struct CardCase {
  const char* name;
  std::optional<ChanceCard> card;
  int steps;
  int money;
  const char* mood;
};

// Runs the body below once for each CardCase. An empty card stands for an answer without a card,
// and a null mood skips the mood check.
class TheChanceCard : public RuleBook, public testing::WithParamInterface<CardCase> {};

TEST_P(TheChanceCard, ClosesItsScreenAfterAFifthOfASecondAndDoesWhatItSays) {
  const CardCase& c = GetParam();
  addStop(8, StopType::Chance);
  reachFirstStop();
  const int step = profile().ActiveStep;
  const int money = run()._UserData->MoneyAmount;
  run().SetChanceCardAnswer(c.card);
  // 11 frames are 0.18 s; the twelfth reaches 0.2 s and closes the screen.
  frames(11);
  EXPECT_TRUE(isShown(run().ChanceCardUI));
  frames(1);
  EXPECT_FALSE(isShown(run().ChanceCardUI));
  EXPECT_FALSE(run().UIOpened);
  framesUntil([this] { return !run().AutoMove; });
  // The mood comes after 66 frames, so 70 more are enough for it even when the card moved nobody.
  frames(70);
  EXPECT_EQ(profile().ActiveStep, step + c.steps);
  auto& store = *engine.findComponentWithTag<GameDataController>(data::kGameDataTag);
  // The money is read back through the store's LoadGame, so a change made just to the run's own
  // data would not pass.
  EXPECT_EQ(store.LoadGame()->MoneyAmount, money + c.money);
  if (c.mood) {
    EXPECT_EQ(mood(c.mood).playCount(), 1);
  }
}

// GoogleTest needs the case names to be unique and made of letters, digits and underscores, as
// they become part of the test's name.
INSTANTIATE_TEST_SUITE_P(
    Cards, TheChanceCard,
    testing::Values(CardCase{"None", std::nullopt, 0, 0, nullptr},
                    CardCase{"ValueZero", ChanceCard{ChanceCardType::GoForward, 0}, 0, 0, nullptr},
                    CardCase{"GoForward", ChanceCard{ChanceCardType::GoForward, 5}, 5, 0, "Happy"},
                    CardCase{"GoBack", ChanceCard{ChanceCardType::GoBack, 3}, -3, 0, "Angry"},
                    CardCase{"ClaimMoney", ChanceCard{ChanceCardType::ClaimMoney, 50}, 0, 50,
                             "Happy"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RuleBook, ChanceCardsAreNumberedAcrossTheLine) {
  // Three chance stops in the earlier chapter and one here make the card below number 4, although
  // it is the first in its own chapter.
  for (int i = 0; i < 3; ++i) {
    earlier.StopPoints.emplace_back().StopType = StopType::Chance;
    earlier.StopPoints.back().Step = 2;
  }
  addStop(4, StopType::Chance);
  reachFirstStop();
  // Drops what was logged on the way to the stop, so the answer's event stands alone in the list.
  takeEvents();
  run().SetChanceCardAnswer(std::nullopt);
  const auto events = takeEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "Chance Card Choosed");
  EXPECT_EQ(events[0].params, (platform::EventParams{{"Level", 2},
                                                     {"change_card_order", 4},
                                                     {"Description", "4. chance card"},
                                                     {"Profile", "Nerd"},
                                                     {"Profile_Gender", "Female"}}));
}

// --- Items, class ends and awards --------------------------------------------------------

TEST_F(RuleBook, AnItemTakenIsSavedAndOneLeftIsNot) {
  // Both stops offer the same item: turning it down at the first must not keep the second from
  // giving it.
  addStop(4, StopType::GainCharacterItem).CharacterItem = &item;
  addStop(4, StopType::GainCharacterItem).CharacterItem = &item;
  reachFirstStop();
  const int priority = run().MainCamera->priority();
  run().SetUnlockedAnswer(false);
  // The saved list is still unset, not merely empty, after an item is left.
  EXPECT_FALSE(savedProfile().CharacterItems);
  EXPECT_FALSE(isShown(run().UnlockedUI));
  EXPECT_FALSE(run().UIOpened);
  // Closing the screen raises the main camera's priority by 2 over its value while the screen was
  // open.
  EXPECT_EQ(run().MainCamera->priority(), priority + 2);
  EXPECT_EQ(takePlays().back(), "BadChoiceFeedBack");

  walkToNextStop();
  framesUntil([this] { return shown() != nullptr; });
  run().SetUnlockedAnswer(true);
  EXPECT_EQ(savedProfile().CharacterItems, (std::vector<std::string>{"backpack-red"}));
  EXPECT_EQ(takePlays().back(), "GoodChoiceFeedBack");
}

struct AwardCase {
  const char* name;
  Scores banked;
  std::vector<std::string> awarded;
  std::optional<PersonalityType> award;
  const char* preview;
};

class TheClassEnd : public RuleBook, public testing::WithParamInterface<AwardCase> {};

// The scores are checked in the order Diligence, Kindness, Sociability, and the first that reaches
// 45 without being in PersonlityAwards is offered. With 50, 50, 20 that is Diligence, or Kindness
// once Diligence is listed. A score of exactly 45 is enough.
TEST_P(TheClassEnd, OffersTheFirstAwardDueOrGoesOn) {
  const AwardCase& c = GetParam();
  pack.catalog.DiligenceRewardPoint = pack.catalog.KindnessRewardPoint =
      pack.catalog.SociabiltyRewardPoint = 45;
  addStop(4, StopType::SchoolClassCompleted);
  reachFirstStop(c.banked);
  // Set on the running profile, after the start, since startRun has no parameter for awards; with
  // no names the field keeps its starting value.
  if (!c.awarded.empty()) profile().PersonlityAwards = c.awarded;
  run().ClassCompletedContinue(false);
  EXPECT_FALSE(isShown(run().ClassCompletedUI));
  auto& award = *run().PersonalityUnlockedUI->getComponent<PersonalityUnlockedUIController>();
  EXPECT_EQ(isShown(run().PersonalityUnlockedUI), c.award.has_value());
  // UIOpened stays set while the award screen is up, which keeps the run waiting; without an award
  // it is cleared at once.
  EXPECT_EQ(run().UIOpened, c.award.has_value()) << "the award screen's own answer goes on";
  if (!c.award) return;
  EXPECT_EQ(award.PersonalityType, *c.award);
  EXPECT_EQ(award.AwardContainer->name(), c.preview);
  EXPECT_EQ(award.LevelAndCharacterController, &run());
}

INSTANTIATE_TEST_SUITE_P(
    Awards, TheClassEnd,
    testing::Values(
        AwardCase{"NoneDue", {40, 40, 40, 3}, {}, std::nullopt, nullptr},
        AwardCase{"DiligenceFirst", {50, 50, 20, 3}, {}, P::Diligence, "Crown"},
        AwardCase{"ThenKindness", {50, 50, 20, 3}, {"Diligence"}, P::Kindness, "Wings"},
        AwardCase{"TheGangOfTheStudentsGender", {20, 20, 45, 3}, {}, P::Sociability, "GangFemale"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Going on ----------------------------------------------------------------------------

struct ContinueCase {
  const char* name;
  std::optional<bool> gained;
  int move;
  int steps;
  const char* mood;
  const char* feedback;
};

class ContinuingTheGame : public RuleBook, public testing::WithParamInterface<ContinueCase> {};

// `gained` gives the direction and `move` the distance: true with 20 goes 20 forward, false with
// 30 goes 30 back, and no value stays put even with a move of 30.
TEST_P(ContinuingTheGame, ClosesTheScreensAndMovesAsGained) {
  const ContinueCase& c = GetParam();
  GameObject& bully = engine.createTemplate("Bully");
  bully.addComponent<platform::BoxCollider>().isTrigger = true;
  engine.create("Figure", &bully).addComponent<platform::Animator>().states = {"Idle", "Turn"};
  addStop(40, StopType::BullyQuestion, &bully);
  addStop(60, StopType::ChapterCompleted);
  // Starts at step 30 rather than through reachFirstStop, which starts at 0, so there is room for
  // the 30 steps back.
  startRun(30, {}, 1);
  walkToNextStop();
  framesUntil([this] { return shown() != nullptr; });
  const int step = profile().ActiveStep;
  const int priority = run().MainCamera->priority();
  takePlays();

  run().ContinueGame(c.gained, c.move);
  EXPECT_EQ(shown(), nullptr);
  EXPECT_FALSE(run().UIOpened);
  EXPECT_EQ(run().MainCamera->priority(), priority + 2);
  // Taken from the object standing at the stop, since the template's own animator does not play in
  // the run.
  auto& figure = *run().ActivePointObject->findChild("Figure")->getComponent<platform::Animator>();
  EXPECT_EQ(figure.currentState(), "Turn") << "the bully turns away";
  const auto plays = takePlays();
  if (c.feedback) {
    EXPECT_EQ(count(plays, c.feedback), 1);
  }
  // Lets an automatic move begin first; without this frame the wait below could end before it
  // started.
  frames(1);
  framesUntil([this] { return !run().AutoMove; });
  frames(70);
  EXPECT_EQ(profile().ActiveStep, step + c.steps);
  // Just the expected mood may have played, and once; with a null mood both counts must be 0.
  for (const char* name : {"Happy", "Angry"})
    EXPECT_EQ(mood(name).playCount(), c.mood && std::string(c.mood) == name ? 1 : 0) << name;
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, ContinuingTheGame,
    testing::Values(ContinueCase{"GainedAbsent", std::nullopt, 30, 0, nullptr, nullptr},
                    ContinueCase{"GainedTrue", true, 20, 20, "Happy", "GoodChoiceFeedBack"},
                    ContinueCase{"GainedFalse", false, 30, -30, "Angry", "BadChoiceFeedBack"},
                    ContinueCase{"GainedWithNoMove", true, 0, 0, "Happy", "GoodChoiceFeedBack"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Analytics ---------------------------------------------------------------------------

TEST_F(RuleBook, TheRunLogsItsEventsInOrder) {
  // This question in the earlier chapter takes number 1, so the first one answered in this chapter
  // is logged as 2.
  earlier.StopPoints.emplace_back().StopType = StopType::Question;
  addStop(4, StopType::Question);
  addStop(4, StopType::Chance);
  // The emoji question shares the count of the plain ones and gets 3. The test never answers it by
  // hand: it is dealt with while the card's six steps forward carry the student along.
  addStop(3, StopType::EmojiQuestion).Options = {option(1)};
  addStop(8, StopType::SchoolClassCompleted);
  reachFirstStop();
  run().SetQuestionAnswer(option(0), shown());
  walkToNextStop();
  framesUntil([this] { return shown() != nullptr; });
  run().SetChanceCardAnswer(ChanceCard{ChanceCardType::GoForward, 6});
  // The card's screen takes 0.2 s to close before the move starts, so its start is awaited before
  // its end.
  framesUntil([this] { return run().AutoMove; });
  framesUntil([this] { return !run().AutoMove; });
  frames(1);
  walkToNextStop();
  framesUntil([this] { return shown() != nullptr; });

  std::vector<std::pair<std::string, int>> logged;  // name, its running number
  // startRun has already taken the start events out of the log, so they are put in front here;
  // they carry no running number and get 0.
  for (const auto& event : startEvents) logged.push_back({event.name, 0});
  // The second parameter of these events is the running number, as change_card_order is for a
  // chance card; std::get throws if it does not hold an int.
  for (const auto& event : takeEvents())
    logged.push_back({event.name, std::get<int>(event.params[1].second)});
  EXPECT_EQ(logged, (std::vector<std::pair<std::string, int>>{{"Level Started", 0},
                                                              {"Question Answered", 2},
                                                              {"Chance Card Choosed", 1},
                                                              {"Question Answered", 3},
                                                              {"Class Completed", 1}}));
}

}  // namespace
}  // namespace testing_support
