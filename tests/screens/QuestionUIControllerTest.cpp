// The multiple-choice screen, on its own layout against the fake level run: what an opening
// shows, the made-up statistics and their bars, the answer handed back 0.8 s after the press
// or the advert's reward, frame by frame, and one answer per opening whatever the adverts do.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ChoiceScreenFixture.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "screens/GameStyle.h"
#include "screens/QuestionUIController.h"
#include "screens/ScreenLayouts.h"

namespace {

using platform::GameObject;
using platform::HeadlessAdsKit;
using testing_support::ChoiceScreenFixture;
using Vantorel::Helpers::PersonalityType;
using Vantorel::Managers::QuestionUIController;
using Vantorel::Models::Option;
using Vantorel::Models::PersonalityScore;
using Strings = std::vector<std::string>;

constexpr int kRevealFrames = 48;  // 0.8 s

GameObject& part(GameObject& answer, const char* name) { return *answer.findChild(name); }
std::string textOf(GameObject& o) { return o.getComponent<platform::Text>()->text; }
platform::Button& buttonOf(GameObject& o) { return *o.getComponent<platform::Button>(); }
// The bar's length is set by its right edge: an x of 0 is a full bar and -200 an empty one.
float barRightOffset(GameObject& answer) {
  return part(answer, "Fill").getComponent<platform::RectTransform>()->offsetMax.x;
}

// Drives the screen as the level run does: open sets the inputs and shows it, a test taps the
// answers it returns, and closeAsTheLevelRunDoes hides it before another opening. What reaches the
// level run is compared as strings in run->calls.
class QuestionScreen : public ChoiceScreenFixture {
 protected:
  explicit QuestionScreen(bool withPicture = true)
      : screen(screens::buildQuestionUI(kit, *canvas, "QuestionUI", withPicture)),
        ui(*screen.getComponent<QuestionUIController>()) {}

  // Shows the screen with these answers, as the level run opens it.
  std::vector<GameObject*> open(std::vector<Option> options, std::string title = "Shown title") {
    // The inputs go in while the screen is still hidden, since an opening builds its answers from
    // them. The returned pointers belong to this opening; a later one replaces the objects.
    ui.QuestionTitle = std::move(title);
    ui.qOrder = 7;
    ui.Options = std::move(options);
    screen.setActive(true);
    frames(1);
    return answersOf(screen);
  }
  // The level run hides the screen when it takes the answer; the fake does not.
  void closeAsTheLevelRunDoes() {
    screen.setActive(false);
    frames(1);
  }
  std::vector<Option> threeAnswers() {
    return {option("a1", 30), option("a2", 10), option("a3", 0)};
  }
  Option rewarded(const std::string& title) {
    Option o = option(title, 5);
    o.RewardActive = true;
    return o;
  }

  GameObject& screen;
  QuestionUIController& ui;
};

TEST_F(QuestionScreen, AnOpeningShowsTheTitleAndOneAnswerPerOptionWithItsStatisticsHidden) {
  std::vector<Option> options = threeAnswers();
  options[1].RewardActive = true;
  const auto answers = open(options, "What now?");
  EXPECT_EQ(textOf(ui.TitleText->gameObject()), "What now?");
  ASSERT_EQ(answers.size(), 3u);
  const Strings stats = {"30k", "10k", "0k"};
  for (std::size_t i = 0; i < answers.size(); ++i) {
    SCOPED_TRACE(answers[i]->path());
    EXPECT_EQ(answers[i]->parent(), ui.OptionContainer);
    EXPECT_EQ(textOf(part(*answers[i], "AnswerTex")), "Shown a" + std::to_string(i + 1));
    EXPECT_EQ(textOf(part(*answers[i], "Stats")), stats[i]);
    EXPECT_FALSE(part(*answers[i], "Stats").activeSelf());
    EXPECT_FALSE(part(*answers[i], "Fill").activeSelf());
    EXPECT_EQ(part(*answers[i], "Play").activeSelf(), i == 1) << "only the advert answer";
    // Each copy stands where its laid-out answer stands.
    const auto& at = *answers[i]->getComponent<platform::RectTransform>();
    const auto& slot = *ui.OriginalOptions[i]->getComponent<platform::RectTransform>();
    EXPECT_EQ(at.offsetMin, slot.offsetMin);
    EXPECT_EQ(at.offsetMax, slot.offsetMax);
  }
  for (GameObject* original : ui.OriginalOptions) EXPECT_FALSE(original->activeSelf());
  // A finger on the advert mark presses its answer.
  EXPECT_EQ(pressTargetAtCentreOf(part(*answers[1], "Play")), answers[1]);
}

// The right offset is -200 times the missing share. With 30, 10 and 0 the total is 40, so the
// first bar gets -200 * (1 - 30/40) = -50 and the second -200 * (1 - 10/40) = -150. When the
// counts add up to 0 there is no share to work out, and the expected result is an empty bar.
TEST_F(QuestionScreen, EachBarShowsItsAnswersShareAndNobodyAtAllLeavesEveryBarEmpty) {
  struct Case {
    std::vector<int> counts;
    std::vector<float> rightOffsets;  // 200 units of travel, pulled in by the missing share
  };
  const Case cases[] = {
      {{30, 10, 0}, {-50, -150, -200}},
      {{12}, {0}},
      {{0, 0, 0}, {-200, -200, -200}},
  };
  for (const Case& c : cases) {
    std::vector<Option> options;
    for (int count : c.counts) options.push_back(option("a", count));
    const auto answers = open(options);
    ASSERT_EQ(answers.size(), c.rightOffsets.size());
    for (std::size_t i = 0; i < answers.size(); ++i) {
      EXPECT_FLOAT_EQ(barRightOffset(*answers[i]), c.rightOffsets[i])
          << "answer " << i << " of " << testing::PrintToString(c.counts);
      EXPECT_EQ(part(*answers[i], "Fill").getComponent<platform::RectTransform>()->offsetMin.x, 0);
    }
    // Hiding between cases makes the next open a real showing instead of a call on a screen that
    // is already active.
    closeAsTheLevelRunDoes();
  }
}

// The badge takes the first answer with a non-empty score list and then the first entry of that
// list. In the second case the first answer has none, so the second answer's Punishment -1 wins
// over its Diligence 2: a loss counts as a change, and the larger amount has no priority.
TEST_F(QuestionScreen, TheBadgeShowsTheTraitOfTheFirstAnswerThatChangesAScore) {
  struct Case {
    const char* name;
    std::vector<std::vector<PersonalityScore>> scores;  // per answer
    bool badgeShown;
    PersonalityType icon;
  };
  const Case cases[] = {
      {"FirstAnswerDecides",
       {{{PersonalityType::Kindness, 5}}, {{PersonalityType::Sociability, 3}}},
       true,
       PersonalityType::Kindness},
      {"AnswersWithoutScoresAreSkipped",
       {{}, {{PersonalityType::Punishment, -1}, {PersonalityType::Diligence, 2}}},
       true,
       PersonalityType::Punishment},
      {"NoAnswerChangesAScore", {{}, {}}, false, PersonalityType::Diligence},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Option> options;
    for (const auto& scores : c.scores) options.push_back(option("a", 1, scores));
    open(options);
    EXPECT_EQ(ui.PersonalityBadge->activeSelf(), c.badgeShown);
    if (c.badgeShown) {
      EXPECT_EQ(ui.PersonalityTypeSlot->picture, screens::personalityIcon(c.icon));
    }
    closeAsTheLevelRunDoes();
  }
}

TEST_F(QuestionScreen, APictureIsShownWhenGivenAndKeptWhenNot) {
  ui.Image = {"picture-room-204"};
  open(threeAnswers());
  EXPECT_EQ(ui.ImageSlot->picture.id, "picture-room-204");
  closeAsTheLevelRunDoes();
  ui.Image = {};
  open(threeAnswers());
  EXPECT_EQ(ui.ImageSlot->picture.id, "picture-room-204");
}

class CompactQuestionScreen : public QuestionScreen {
 protected:
  // TEST_F builds its fixture without arguments, so the layout without a picture needs a class of
  // its own.
  CompactQuestionScreen() : QuestionScreen(false) {}
};

TEST_F(CompactQuestionScreen, HasNoPictureAndAnswersTheSameWay) {
  // The layout makes no image slot here, so opening and answering have to work with a null
  // ImageSlot.
  EXPECT_EQ(ui.ImageSlot, nullptr);
  const auto answers = open(threeAnswers());
  tap(*answers[2]);
  frames(kRevealFrames);
  EXPECT_EQ(run->calls, Strings{"SetQuestionAnswer(a3, screen)"});
}

// Choosing and handing over are two steps. The tap plays the feedback, shows the statistics and
// locks the other answers at once; the level run is called 48 frames later, with a second play of
// the same feedback.
TEST_F(QuestionScreen, APressRevealsEveryStatisticLocksTheOthersAndAnswersEightTenthsLater) {
  const auto answers = open(threeAnswers());
  tap(*answers[1]);
  EXPECT_EQ(takePlays(), Strings{"SelectionFeedBack"});
  for (GameObject* answer : answers) {
    EXPECT_TRUE(part(*answer, "Stats").activeSelf()) << answer->name();
    EXPECT_TRUE(part(*answer, "Fill").activeSelf()) << answer->name();
  }
  EXPECT_FALSE(buttonOf(*answers[0]).interactable());
  EXPECT_FALSE(buttonOf(*answers[2]).interactable());
  // The chosen answer stays interactable, so the button state does not stop a second press; the
  // screen itself has to ignore it.
  EXPECT_TRUE(buttonOf(*answers[1]).interactable()) << "the chosen answer keeps its look";
  EXPECT_EQ(pressTargetAtCentreOf(part(*answers[1], "Fill")), answers[1]);

  // After 47 frames the level run has heard nothing. The next tap brings the answer without a
  // further frames call, so the repeated press neither restarts the wait nor adds a play.
  frames(kRevealFrames - 1);
  EXPECT_TRUE(run->calls.empty()) << "one frame early";
  tap(*answers[1]);  // the chosen one again, on the last frame before the answer
  EXPECT_EQ(takePlays(), Strings{"SelectionFeedBack"}) << "the second play is the reveal's";
  EXPECT_EQ(run->calls, Strings{"SetQuestionAnswer(a2, screen)"});

  tap(*answers[0]);
  frames(2 * kRevealFrames);
  EXPECT_EQ(run->calls.size(), 1u) << "an opening answers once";
  EXPECT_TRUE(takePlays().empty());
}

TEST_F(QuestionScreen, AnAdvertAnswerIsChosenOnlyWhenItsRewardComesAndThenLogsItOnce) {
  const auto answers = open({option("a1", 3), rewarded("a2")});
  struct Try {
    bool ready;
    HeadlessAdsKit::Outcome outcome;
  };
  // No advert to show, then one closed early: nothing changes, every answer stays pressable.
  for (const Try t :
       {Try{false, HeadlessAdsKit::Outcome::Reward}, Try{true, HeadlessAdsKit::Outcome::Close}}) {
    // The first try sets the outcome to Reward with no advert ready, so a choice made here would
    // show that the screen had skipped the advert.
    ads().setReady(t.ready);
    ads().setNextOutcome(t.outcome);
    tap(*answers[1]);
    frames(kRevealFrames + 2);
    EXPECT_TRUE(run->calls.empty());
    EXPECT_TRUE(ads().takeEvents().empty());
    EXPECT_TRUE(takePlays().empty());
    EXPECT_TRUE(part(*answers[1], "Play").activeSelf());
    EXPECT_FALSE(part(*answers[0], "Stats").activeSelf());
    for (GameObject* answer : answers) EXPECT_TRUE(buttonOf(*answer).canBePressed());
  }

  // The Close outcome applied to the last try's advert alone: this one is rewarded without setting
  // an outcome again.
  ads().setReady(true);
  tap(*answers[1]);
  frames(1);  // the reward comes at the start of the next frame
  const auto events = ads().takeEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "rv_complete");
  const platform::EventParams expected = {{"Description", "Question Selection Reward"},
                                          {"Level", 2},
                                          {"question_order", 7},
                                          {"Profile", "Nerd"},
                                          {"Profile_Gender", "Female"}};
  EXPECT_EQ(events[0].params, expected);
  EXPECT_FALSE(part(*answers[1], "Play").activeSelf());
  EXPECT_TRUE(part(*answers[0], "Stats").activeSelf());
  EXPECT_FALSE(buttonOf(*answers[0]).interactable());
  EXPECT_EQ(takePlays(), Strings{"SelectionFeedBack"});

  // The reward's own frame is not counted: 47 more frames leave the answer pending and one more
  // delivers it, which shows that the wait starts at the reward and not at the tap.
  frames(kRevealFrames - 1);
  EXPECT_TRUE(run->calls.empty()) << "the answer waits 0.8 s from the reward";
  frames(1);
  EXPECT_EQ(run->calls, Strings{"SetQuestionAnswer(a2, screen)"});
  EXPECT_EQ(takePlays(), Strings{"SelectionFeedBack"});
}

TEST_F(QuestionScreen, ARewardThatComesAfterTheAnswerAnswersNothingAndLogsNothing) {
  const auto answers = open({option("a1", 3), rewarded("a2"), rewarded("a3")});
  ads().setAdvertFrames(10);
  tap(*answers[1]);
  tap(*answers[2]);  // a second advert, before the first one's reward
  tap(*answers[0]);  // and a plain answer, before either reward
  // 30 frames outlast the 10-frame adverts but fall short of the 48-frame wait, so both rewards
  // arrive after a1 was chosen and before it is handed over. The choice is therefore fixed at the
  // press, not at the call to the level run.
  frames(30);
  EXPECT_TRUE(ads().takeEvents().empty()) << "both rewards came after the answer";
  frames(kRevealFrames);
  EXPECT_EQ(run->calls, Strings{"SetQuestionAnswer(a1, screen)"});
}

// The advert for a2 starts first, yet a3 is answered: a reward counts for the latest advert answer
// pressed. Ten frames let both 5-frame adverts end, and the reward that comes after the choice
// must not log a second event.
TEST_F(QuestionScreen, OfTwoAdvertsShownTheOneShownLastAnswersAndOnlyOnce) {
  const auto answers = open({option("a1", 3), rewarded("a2"), rewarded("a3")});
  ads().setAdvertFrames(5);
  tap(*answers[1]);
  tap(*answers[2]);
  frames(10);
  EXPECT_EQ(ads().takeEvents().size(), 1u) << "one rv_complete for one answer";
  frames(kRevealFrames);
  EXPECT_EQ(run->calls, Strings{"SetQuestionAnswer(a3, screen)"});
}

TEST_F(QuestionScreen, TheNextOpeningBuildsAfreshAndHearsNoAdvertOfTheLastOne) {
  const auto first = open({option("a1", 3), rewarded("a2")});
  ads().setAdvertFrames(5);
  tap(*first[1]);
  closeAsTheLevelRunDoes();  // closed while the advert plays
  EXPECT_TRUE(ads().takeEvents().empty());

  const auto second = open({option("b1", 1), option("b2", 1)});
  // Ten frames outlast the old 5-frame advert, so its reward falls into this opening, where it
  // must not choose anything.
  frames(10);
  EXPECT_TRUE(ads().takeEvents().empty()) << "the last opening's reward reached nothing";
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(textOf(part(*second[0], "AnswerTex")), "Shown b1");
  EXPECT_EQ(ui.OptionContainer->childCount(), ui.OriginalOptions.size() + 2)
      << "the first opening's answers are gone";
  tap(*second[1]);
  frames(kRevealFrames);
  EXPECT_EQ(run->calls, Strings{"SetQuestionAnswer(b2, screen)"});
}

TEST_F(QuestionScreen, WithoutALevelRunThePressesChangeNothing) {
  // After this, run points to a destroyed object, so the checks below use the feedback and the
  // statistics and leave run->calls alone. The frame lets the removal take effect before the
  // screen opens.
  engine.destroy(run->gameObject());
  frames(1);
  const auto answers = open(threeAnswers());
  tap(*answers[0]);
  frames(kRevealFrames);
  EXPECT_TRUE(takePlays().empty());
  EXPECT_FALSE(part(*answers[1], "Stats").activeSelf());
}

}  // namespace
