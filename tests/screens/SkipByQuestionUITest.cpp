// The skip-by quiz round: every answer moves on, the result page hands back once, 20 steps
// for the advert and 4 without.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RoundFixture.h"
#include "platform/GameObject.h"
#include "screens/SkipByQuestionUIController.h"

namespace testing_support {
namespace {

using platform::EventParams;
using platform::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Vantorel::Content::StopPoint;
using Vantorel::Managers::SkipByQuestionUIController;

// Holds one skip-by screen for the whole test. A round is played by opening it with questions,
// then answering through the same buttons a player would press.
class SkipByRound : public RoundFixture {
 protected:
  SkipByRound() : ui(screen<SkipByQuestionUIController>()) {}

  // A question "q<n>" with answers "q<n>a0", "q<n>a1", ..., each shown as its key in capitals.
  StopPoint question(int n, int answers) {
    // The question carries only text keys, and the words for them are registered here on the way.
    // So question(1, 2) has the options "q1a0" and "q1a1", and the screen has to look them up to
    // show "Answer 1.0" and "Answer 1.1".
    StopPoint q;
    q.QuestionTitle = "q" + std::to_string(n);
    texts().set(q.QuestionTitle, "Question " + std::to_string(n) + "?");
    for (int k = 0; k < answers; ++k) {
      auto& option = q.Options.emplace_back();
      option.Title = q.QuestionTitle + "a" + std::to_string(k);
      texts().set(option.Title, "Answer " + std::to_string(n) + "." + std::to_string(k));
    }
    return q;
  }
  void openWith(std::vector<StopPoint> questions) {
    // The fields go in before the screen opens, since the round is laid out from them at the
    // opening. The title and the order 12 come back later in the logged events.
    ui.Title = "Pop quiz!";
    ui.qOrder = 12;
    ui.Questions = std::move(questions);
    open(ui);
  }
  // The answers shown now, by name and text.
  std::vector<std::string> shownAnswers() {
    std::vector<std::string> out;
    // An answer marked for destruction can still be listed in the container, so it is left out
    // here along with the hidden plates. Otherwise the last question's answers could mix with the
    // present ones.
    for (GameObject* answer : ui.OptionContainer->children())
      if (answer->activeSelf() && !answer->isPendingDestroy())
        out.push_back(answer->name() + ": " +
                      answer->findChild("AnswerTex")->getComponent<platform::Text>()->text);
    return out;
  }
  // Looked up afresh at each press, because the names start again from Option0 with every question
  // while the answers behind them are new copies.
  void answer(int k) { press(shownButton(*ui.OptionContainer, "Option" + std::to_string(k))); }
  // Needs no question count: it presses the first answer until the question page hides, and with
  // an empty round it presses nothing.
  void answerEverything() {
    while (shown(ui.QuestionUI)) answer(0);
  }

  SkipByQuestionUIController& ui;
};

TEST_F(SkipByRound, ShowsEachQuestionWithItsAnswersCountingFromOneThenTheResultPage) {
  openWith({question(1, 2), question(2, 3), question(3, 4)});
  EXPECT_EQ(ui.TitleText->text, "Pop quiz!");
  EXPECT_TRUE(shown(ui.QuestionUI));
  EXPECT_FALSE(shown(ui.ResultUI));
  EXPECT_EQ(ui.ProgressText->text, "1 / 3");
  EXPECT_EQ(ui.QuestionText->text, "Question 1?");
  EXPECT_THAT(shownAnswers(), ElementsAre("Option0: Answer 1.0", "Option1: Answer 1.1"));
  EXPECT_THAT(coveredButtons(ui.gameObject()), IsEmpty());

  // The round is answered with plates 1, 2 and 0 in turn, so it shows that moving on does not
  // depend on which answer was chosen.
  answer(1);
  EXPECT_EQ(ui.ProgressText->text, "2 / 3");
  EXPECT_EQ(ui.QuestionText->text, "Question 2?");
  EXPECT_THAT(shownAnswers(),
              ElementsAre("Option0: Answer 2.0", "Option1: Answer 2.1", "Option2: Answer 2.2"));

  answer(2);
  EXPECT_EQ(ui.ProgressText->text, "3 / 3");
  // Four answers, three plates: the first three show.
  EXPECT_THAT(shownAnswers(),
              ElementsAre("Option0: Answer 3.0", "Option1: Answer 3.1", "Option2: Answer 3.2"));

  answer(0);
  EXPECT_FALSE(shown(ui.QuestionUI));
  EXPECT_TRUE(shown(ui.ResultUI));
  EXPECT_TRUE(ui.GetItButton->canBePressed());
  EXPECT_TRUE(ui.LoseItButton->canBePressed());
  EXPECT_THAT(coveredButtons(ui.gameObject()), IsEmpty());
  EXPECT_THAT(run().calls, IsEmpty()) << "answers hand nothing back";
  EXPECT_THAT(takeEventNames(), IsEmpty());
  EXPECT_EQ(ui.OptionContainer->childCount(), 3u) << "only the laid-out plates are left";
}

TEST_F(SkipByRound, AnAnswerPressedTwiceInOneFrameCountsOnce) {
  openWith({question(1, 2), question(2, 2), question(3, 2)});
  platform::Button* first = shownButton(*ui.OptionContainer, "Option0");
  // The actions are run directly, with no frame between them, so the second press reaches the
  // plate that has already answered. Were it counted, the progress would read "3 / 3".
  first->runActions();
  first->runActions();
  frames(1);
  EXPECT_EQ(ui.ProgressText->text, "2 / 3");
}

TEST_F(SkipByRound, WithoutQuestionsOpensOnTheResultPage) {
  openWith({});
  EXPECT_FALSE(shown(ui.QuestionUI));
  EXPECT_TRUE(shown(ui.ResultUI));
}

// One way of leaving the result page and what it must leave behind: the event names in the order
// they are logged, the plays, and the single call to the level run.
struct Ending {
  const char* name;
  bool advert;
  std::vector<std::string> events;
  std::vector<std::string> plays;
  std::string call;
};

class SkipByEnding : public SkipByRound, public ::testing::WithParamInterface<Ending> {};

TEST_P(SkipByEnding, HandsBackOnceAndLogsTheRoundByItsShownTitle) {
  const Ending& e = GetParam();
  openWith({question(1, 2)});
  answerEverything();
  // Drops the plays made while answering, so that the later comparison sees only those of the
  // button under test.
  takePlays();
  press(e.advert ? ui.GetItButton : ui.LoseItButton);
  frames(1);  // the reward comes at the start of the next frame
  const auto events = ads().takeEvents();
  // An assertion that stops the test, because the loop indexes both lists together and front() and
  // back() below need at least one event.
  ASSERT_EQ(events.size(), e.events.size());
  for (std::size_t i = 0; i < events.size(); ++i) EXPECT_EQ(events[i].name, e.events[i]);
  if (e.advert) {
    EXPECT_EQ(events.front().params, (EventParams{{"Description", "Skip By Question Reward"},
                                                  {"Level", 3},
                                                  {"question_order", 12},
                                                  {"Profile", "Rich"},
                                                  {"Profile_Gender", "Male"}}));
  }
  // The round's own event comes last in both cases: second after "rv_complete" with the advert,
  // alone without it. Its Description is the title as shown, "Pop quiz!", and the parameters are
  // compared in order.
  EXPECT_EQ(events.back().params, (EventParams{{"Level", 3},
                                               {"question_order", 12},
                                               {"Description", "Pop quiz!"},
                                               {"Profile", "Rich"},
                                               {"Profile_Gender", "Male"}}));
  EXPECT_EQ(takePlays(), e.plays);
  EXPECT_THAT(run().calls, ElementsAre(e.call));

  // The level run hides the screen a moment later; whatever is pressed meanwhile is too late.
  press(ui.LoseItButton);
  // The second advert still runs to its end and its reward arrives a frame later. By then the
  // round has handed back, so the call list must stay at one entry.
  press(ui.GetItButton);
  frames(1);
  EXPECT_THAT(run().calls, ElementsAre(e.call));
  EXPECT_THAT(takeEventNames(), ElementsAre("rv_complete"))
      << "an advert watched too late is logged and grants nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Endings, SkipByEnding,
    ::testing::Values(Ending{"Advert",
                             true,
                             {"rv_complete", "Question Answered"},
                             {"SelectionFeedBack"},
                             "ContinueGame(true, 20)"},
                      Ending{
                          "NoAdvert", false, {"Question Answered"}, {}, "ContinueGame(true, 4)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkipByRound, AnAdvertThatGrantsNothingLeavesTheResultPageAsItWas) {
  openWith({question(1, 2)});
  answerEverything();
  // Three ways for an advert to grant nothing are tried on the same page: closed early, failed,
  // and then not ready at all. The page must survive each of them, and the plain ending must still
  // give its 4 steps afterwards.
  for (auto outcome :
       {platform::HeadlessAdsKit::Outcome::Close, platform::HeadlessAdsKit::Outcome::Fail}) {
    ads().setNextOutcome(outcome);
    press(ui.GetItButton);
    frames(3);
  }
  ads().setReady(false);
  press(ui.GetItButton);
  frames(3);
  EXPECT_THAT(run().calls, IsEmpty());
  EXPECT_THAT(takeEventNames(), IsEmpty());
  EXPECT_TRUE(shown(ui.ResultUI));
  EXPECT_TRUE(ui.GetItButton->canBePressed());
  press(ui.LoseItButton);
  EXPECT_THAT(run().calls, ElementsAre("ContinueGame(true, 4)"));
}

TEST_F(SkipByRound, TwoAdvertsWatchedForOneOfferGrantTheStepsOnce) {
  openWith({question(1, 2)});
  answerEverything();
  // Both adverts are asked for before either reward has come, so the page cannot have closed the
  // offer yet. The expected events show the order: the first reward logs and ends the round, the
  // second only logs its "rv_complete".
  ui.GetItButton->runActions();
  ui.GetItButton->runActions();
  frames(2);
  EXPECT_THAT(run().calls, ElementsAre("ContinueGame(true, 20)"));
  EXPECT_THAT(takeEventNames(), ElementsAre("rv_complete", "Question Answered", "rv_complete"));
}

TEST_F(SkipByRound, EachOpeningIsAFreshRoundThatHandsBackOnce) {
  // Adverts last 30 frames here, so the one started below is still running when its screen closes
  // and a new round opens.
  ads().setAdvertFrames(30);
  openWith({question(1, 2), question(2, 2)});
  answerEverything();
  press(ui.GetItButton);  // the advert is still playing when the screen closes
  close(ui);
  frames(1);
  EXPECT_EQ(ui.OptionContainer->childCount(), 3u) << "closing destroys the copied answers";

  openWith({question(3, 3)});
  EXPECT_EQ(ui.ProgressText->text, "1 / 1");
  EXPECT_THAT(shownAnswers(), ::testing::SizeIs(3));
  answerEverything();
  // 40 frames carry the test past the end of the 30-frame advert. Its reward would now find
  // another round on its result page and must not end that one.
  frames(40);
  EXPECT_THAT(run().calls, IsEmpty()) << "the earlier opening's advert is dropped";
  EXPECT_THAT(takeEventNames(), IsEmpty());
  press(ui.LoseItButton);
  press(ui.LoseItButton);
  EXPECT_THAT(run().calls, ElementsAre("ContinueGame(true, 4)"));
}

TEST_F(SkipByRound, TheAdvertButtonPulsesOnceHoweverOftenTheRoundOpens) {
  // The pulse takes a second to reach its peak and an opening lasts only about 50 frames, so the
  // largest scale is kept across all three. Pulses piled up by repeated openings would show as a
  // scale beyond the tolerance around 1.1.
  float largest = 0;
  for (int opening = 0; opening < 3; ++opening) {
    openWith({});
    for (int frame = 0; frame < 50; ++frame) {
      frames(1);
      largest = std::max(largest, ui.GetItButton->gameObject().transform().localScale().x);
    }
    close(ui);
  }
  seconds(3);
  largest = std::max(largest, ui.GetItButton->gameObject().transform().localScale().x);
  EXPECT_NEAR(largest, 1.1f, 1e-3f);
}

}  // namespace
}  // namespace testing_support
