// The where-is quiz round: picture questions, the ready page with its held-back decline, and
// the results an advert shows, marked and titled by score.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RoundFixture.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RawImage.h"
#include "screens/WhereIsQuestionUIController.h"

namespace testing_support {
namespace {

using platform::EventParams;
using platform::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Vantorel::Content::StopPoint;
using Vantorel::Managers::WhereIsQuestionUIController;

// Plays whole rounds on one where-is screen: questions first, then the ready page, then either the
// decline or the results after an advert. The helpers read the pages back as short texts, so a
// failing comparison shows what was on the screen.
class WhereIsRound : public RoundFixture {
 protected:
  WhereIsRound() : ui(screen<WhereIsQuestionUIController>()) {
    // The titles are registered before the first opening, which reads them. Their numbers do not
    // follow the score: 1 is for one right answer, 2 for three, 3 for two and 4 for none.
    texts().set("where is question - result page - title 1", "Not quite!");
    texts().set("where is question - result page - title 2", "Genius!");
    texts().set("where is question - result page - title 3", "Great!");
    texts().set("where is question - result page - title 4", "Keep studying!");
  }

  // Question "w<n>" with a picture; its answers move by `moves` (right when positive) and show
  // as "Place <n>.<k>".
  StopPoint question(int n, std::vector<int> moves) {
    // The question carries keys, and the words for them are registered on the way. question(1,
    // {-1, 2, -1}) gives "w1" with the options "w1a0" to "w1a2", shown as "Place 1.0" to "Place
    // 1.2", and only "w1a1" counts as right.
    StopPoint q;
    q.QuestionTitle = "w" + std::to_string(n);
    q.Image = {"picture-where-" + std::to_string(n)};
    texts().set(q.QuestionTitle, "Where is " + std::to_string(n) + "?");
    for (std::size_t k = 0; k < moves.size(); ++k) {
      auto& option = q.Options.emplace_back();
      option.Title = q.QuestionTitle + "a" + std::to_string(k);
      option.Move = moves[k];
      texts().set(option.Title, "Place " + std::to_string(n) + "." + std::to_string(k));
    }
    return q;
  }
  void openWith(std::vector<StopPoint> questions) {
    // Set before the opening, which lays out the first question from these fields. The order 7
    // comes back in the logged events.
    ui.Title = "Where is it?";
    ui.qOrder = 7;
    ui.Questions = std::move(questions);
    open(ui);
  }
  // The answers sit on the laid-out plates themselves, so a plate is found by its place in the
  // list, and the same three serve every question.
  platform::Button* plate(int k) {
    return ui.OriginalOptions[static_cast<std::size_t>(k)]->getComponent<platform::Button>();
  }
  std::vector<std::string> shownPlates() {
    // Hidden plates are left out, so a question with two options gives two entries.
    std::vector<std::string> out;
    for (GameObject* plate : ui.OriginalOptions)
      if (plate->activeSelf())
        out.push_back(plate->name() + ": " +
                      plate->findChild("AnswerTex")->getComponent<platform::Text>()->text);
    return out;
  }
  // The shown rows: text, then "right" or "wrong" by both colour and icon.
  std::vector<std::string> shownRows() {
    std::vector<std::string> out;
    for (GameObject* row : ui.ResultOriginalOptions) {
      if (!row->activeSelf()) continue;
      // A row must agree with itself: the right colour with the right icon, or the wrong colour
      // with the wrong icon. Anything else reads "mixed", which no expected list contains, so a
      // half-marked row fails the comparison.
      const auto& title = *row->findChild("AnswerTex")->getComponent<platform::Text>();
      const auto& icon = row->findChild("Icon")->getComponent<platform::RawImage>()->texture;
      const bool right = title.color == ui.CorrectColor && icon == ui.CorrectIcon;
      const bool wrong = title.color == ui.WrongColor && icon == ui.WrongIcon;
      out.push_back(title.text + (right ? " right" : wrong ? " wrong" : " mixed"));
    }
    return out;
  }
  // Kept apart from a plain press because the advert's reward needs one more frame before the
  // results can be looked at.
  void pressAndReward(platform::Button* button) {
    press(button);
    frames(1);  // the reward comes at the start of the next frame
  }

  WhereIsQuestionUIController& ui;
};

TEST_F(WhereIsRound, ShowsEachPictureQuestionOnTheThreePlatesCountingFromOne) {
  openWith({question(1, {-1, 2, -1}), question(2, {1, 1, 1, 1}), question(3, {0, 3})});
  EXPECT_EQ(ui.TitleText->text, "Where is it?");
  EXPECT_TRUE(shown(ui.QuestionUI));
  EXPECT_FALSE(shown(ui.ReadyUI));
  EXPECT_FALSE(shown(ui.ResultUI));
  EXPECT_EQ(ui.ProgressText->text, "1 / 3");
  EXPECT_EQ(ui.QuestionText->text, "Where is 1?");
  EXPECT_EQ(ui.ImageSlot->picture.id, "picture-where-1");
  EXPECT_THAT(shownPlates(),
              ElementsAre("Option0: Place 1.0", "Option1: Place 1.1", "Option2: Place 1.2"));
  EXPECT_THAT(coveredButtons(ui.gameObject()), IsEmpty());
  EXPECT_EQ(ui.GeniusText, "Genius!");
  EXPECT_EQ(ui.BestText, "Great!");
  EXPECT_EQ(ui.NotGoodText, "Not quite!");
  EXPECT_EQ(ui.StayMoreText, "Keep studying!");

  // Plates 0, 2 and 1 are pressed in turn, some right and some wrong, and each moves on in the
  // same way.
  press(plate(0));
  EXPECT_EQ(ui.ProgressText->text, "2 / 3");
  EXPECT_EQ(ui.ImageSlot->picture.id, "picture-where-2");
  // Four options, three plates: the first three show.
  EXPECT_THAT(shownPlates(),
              ElementsAre("Option0: Place 2.0", "Option1: Place 2.1", "Option2: Place 2.2"));
  press(plate(2));
  EXPECT_EQ(ui.ProgressText->text, "3 / 3");
  // Two options: the third plate stays out of the way.
  EXPECT_THAT(shownPlates(), ElementsAre("Option0: Place 3.0", "Option1: Place 3.1"));
  press(plate(1));
  EXPECT_FALSE(shown(ui.QuestionUI));
  EXPECT_TRUE(shown(ui.ReadyUI));
  EXPECT_THAT(run().calls, IsEmpty());
  EXPECT_THAT(takeEventNames(), IsEmpty());
}

TEST_F(WhereIsRound, TheDeclineShowsTwoSecondsAfterTheReadyPageAndHandsBackWithoutMoving) {
  openWith({question(1, {1, -1, -1})});
  press(plate(1));  // one frame of the ready page has run
  ASSERT_TRUE(shown(ui.ReadyUI));
  EXPECT_TRUE(ui.YesButton->canBePressed());
  // Two seconds are 120 frames. The press has run one and these 118 make 119, so the decline is
  // still hidden; the single frame after them is the 120th and shows it.
  frames(120 - 2);
  EXPECT_FALSE(shown(ui.NoButton)) << "one frame early";
  frames(1);
  EXPECT_TRUE(shown(ui.NoButton));
  EXPECT_THAT(coveredButtons(ui.gameObject()), IsEmpty());

  // The second press comes after the round has handed back, so it may add neither a call nor an
  // event.
  press(ui.NoButton);
  press(ui.NoButton);
  EXPECT_THAT(run().calls, ElementsAre("ContinueGame(false, 0)"));
  const auto events = ads().takeEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "Question Answered");
  EXPECT_EQ(events[0].params, (EventParams{{"Level", 3},
                                           {"question_order", 7},
                                           {"Description", "Where is it?"},
                                           {"Profile", "Rich"},
                                           {"Profile_Gender", "Male"}}));
}

// One finished round: which plates were pressed, and the rows, title and picture the results must
// show for them.
struct Score {
  const char* name;
  std::vector<int> pressed;  // the plate pressed for each question
  std::vector<std::string> rows;
  const char* title;
  const char* picture;
};

class WhereIsScore : public WhereIsRound, public ::testing::WithParamInterface<Score> {};

// Every question's right answer is on plate 0 (Move 2); plate 1 moves 0, plate 2 back.
TEST_P(WhereIsScore, TheAdvertShowsEveryAnswerMarkedAndATitleAndPictureByScore) {
  const Score& s = GetParam();
  std::vector<StopPoint> questions;
  // A move of 0 counts as wrong just like a move back, so plates 1 and 2 both give "wrong" rows
  // and only plate 0 scores.
  for (std::size_t i = 0; i < s.pressed.size(); ++i)
    questions.push_back(question(static_cast<int>(i + 1), {2, 0, -3}));
  openWith(questions);
  for (int k : s.pressed) press(plate(k));
  // Clears the plays made by the answers, leaving the advert button's own to be checked below.
  takePlays();
  pressAndReward(ui.YesButton);

  EXPECT_FALSE(shown(ui.ReadyUI));
  EXPECT_TRUE(shown(ui.ResultUI));
  EXPECT_EQ(shownRows(), s.rows);
  EXPECT_EQ(ui.ResultTitle->text, s.title);
  EXPECT_EQ(ui.ResultImage->texture.id, s.picture);
  const auto events = ads().takeEvents();
  // Stops the test on a wrong count, since both events are read by index next. The advert's event
  // comes first, then the round's.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].name, "rv_complete");
  EXPECT_EQ(events[0].params, (EventParams{{"Description", "Where Question Reward"},
                                           {"Level", 3},
                                           {"question_order", 7},
                                           {"Profile", "Rich"},
                                           {"Profile_Gender", "Male"}}));
  EXPECT_EQ(events[1].name, "Question Answered");
  EXPECT_THAT(takePlays(), ElementsAre("SelectionFeedBack"));
  EXPECT_THAT(run().calls, IsEmpty()) << "the results wait for Continue";
  EXPECT_THAT(coveredButtons(ui.gameObject()), IsEmpty());

  // The steps are handed back only here, after the results were seen, and the second press must
  // not hand them back again. The call is the same 5 steps for every score, even for none right.
  press(ui.ContinueButton);
  press(ui.ContinueButton);
  EXPECT_THAT(run().calls, ElementsAre("ContinueGame(true, 5)"));
  EXPECT_THAT(takeEventNames(), IsEmpty()) << "Continue logs nothing";
}

// The score picks the title: three right gives "Genius!", two "Great!", one "Not quite!" and none
// "Keep studying!". In SixQuestions the last three answers are right but the sixth has no row. A
// score taken from the five rows would be 2 and say "Great!"; counting all six gives 3.
// NoQuestions presses no plate, so the round must open straight on the ready page.
INSTANTIATE_TEST_SUITE_P(
    Scores, WhereIsScore,
    ::testing::Values(Score{"ThreeRight",
                            {0, 0, 0},
                            {"Place 1.0 right", "Place 2.0 right", "Place 3.0 right"},
                            "Genius!",
                            "emoji-crown"},
                      Score{"TwoRight",
                            {0, 1, 0},
                            {"Place 1.0 right", "Place 2.1 wrong", "Place 3.0 right"},
                            "Great!",
                            "emoji-cool"},
                      Score{"OneRight",
                            {2, 0, 1},
                            {"Place 1.2 wrong", "Place 2.0 right", "Place 3.1 wrong"},
                            "Not quite!",
                            "emoji-think"},
                      Score{"NoneRight",
                            {1, 2, 2},
                            {"Place 1.1 wrong", "Place 2.2 wrong", "Place 3.2 wrong"},
                            "Keep studying!",
                            "emoji-think"},
                      // More answers than rows: the rows list the first five, the score counts all.
                      Score{"SixQuestions",
                            {1, 1, 1, 0, 0, 0},
                            {"Place 1.1 wrong", "Place 2.1 wrong", "Place 3.1 wrong",
                             "Place 4.0 right", "Place 5.0 right"},
                            "Genius!",
                            "emoji-crown"},
                      Score{"NoQuestions", {}, {}, "Keep studying!", "emoji-think"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WhereIsRound, RowsOfAnEarlierRoundDoNotStayOnTheResults) {
  openWith({question(1, {1, 0, 0}), question(2, {1, 0, 0}), question(3, {1, 0, 0})});
  for (int i = 0; i < 3; ++i) press(plate(0));
  pressAndReward(ui.YesButton);
  close(ui);
  openWith({question(4, {1, 0, 0})});
  // The first round filled three rows, all right. This one has a single wrong answer, so the first
  // row must change its mark and the other two must hide again.
  press(plate(1));
  pressAndReward(ui.YesButton);
  EXPECT_THAT(shownRows(), ElementsAre("Place 4.1 wrong"));
}

TEST_F(WhereIsRound, AnAdvertThatGrantsNothingLeavesTheReadyPageAsItWas) {
  openWith({question(1, {1, 0, 0})});
  press(plate(0));
  // Waits out the decline's two seconds first, so that it is there to be pressed at the end.
  seconds(2);
  // Neither a closed nor a failed advert may log an event or leave the ready page, and the decline
  // must still hand back afterwards.
  for (auto outcome :
       {platform::HeadlessAdsKit::Outcome::Close, platform::HeadlessAdsKit::Outcome::Fail}) {
    ads().setNextOutcome(outcome);
    pressAndReward(ui.YesButton);
  }
  EXPECT_TRUE(shown(ui.ReadyUI));
  EXPECT_FALSE(shown(ui.ResultUI));
  EXPECT_TRUE(ui.YesButton->canBePressed());
  EXPECT_THAT(takeEventNames(), IsEmpty());
  press(ui.NoButton);
  EXPECT_THAT(run().calls, ElementsAre("ContinueGame(false, 0)"));
}

TEST_F(WhereIsRound, TwoAdvertsForOneReadyPageShowTheResultsOnce) {
  openWith({question(1, {1, 0, 0})});
  press(plate(0));
  // Both adverts are asked for before the first reward arrives. Each logs its own "rv_complete",
  // but only the first shows the results, so the round's event and the play come once.
  ui.YesButton->runActions();
  ui.YesButton->runActions();
  frames(2);
  EXPECT_TRUE(shown(ui.ResultUI));
  EXPECT_THAT(takeEventNames(), ElementsAre("rv_complete", "Question Answered", "rv_complete"));
  EXPECT_THAT(takePlays(), ElementsAre("SelectionFeedBack"));
}

TEST_F(WhereIsRound, OpenedAgainContinueHandsBackOncePerOpening) {
  for (int opening = 1; opening <= 3; ++opening) {
    openWith({question(1, {1, 0, 0})});
    EXPECT_FALSE(shown(ui.NoButton)) << "opening " << opening;
    press(plate(0));
    pressAndReward(ui.YesButton);
    press(ui.ContinueButton);
    close(ui);
    // The calls add up over the openings, so after the third there must be exactly three.
    EXPECT_EQ(run().calls.size(), static_cast<std::size_t>(opening));
  }
  // Checked apart from the calls: a guard that hands back once per opening would hide actions
  // piling up on the button, while the count would show one more for each opening.
  EXPECT_EQ(ui.ContinueButton->actionCount(), 1u);
}

}  // namespace
}  // namespace testing_support
