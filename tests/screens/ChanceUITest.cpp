// The chance card screen: the deck and its four draw groups on the engine's seeded random
// numbers, the reveal of Continue and the return after Try again on the game clock, and one
// answer per opening.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <set>

#include "RoundFixture.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "screens/ChanceDeck.h"
#include "screens/ChanceUIController.h"
#include "screens/SkipByQuestionUIController.h"
#include "screens/WhereIsQuestionUIController.h"

namespace testing_support {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Vantorel::Helpers::ChanceCardType;
using Vantorel::Managers::ChanceUIController;
using Vantorel::Models::ChanceCard;

// Cards as a player reads them: "F10" ten steps forward, "B5" five back, "M150" money.
std::string named(const ChanceCard& card) {
  // A type that is neither forward nor back reads as "M", so a new card type would pass for money
  // here until it gets its own letter.
  const char* kind = card.Type == ChanceCardType::GoForward ? "F"
                     : card.Type == ChanceCardType::GoBack  ? "B"
                                                            : "M";
  return kind + std::to_string(card.Value);
}

TEST(ChanceDeck, HoldsTwentyOneCardsWhoseFirstFourDependOnTheLevel) {
  // The 17 cards that stay the same on each level tested. They follow the four that vary, so
  // rest[0] is deck position 4, which matters when working out what a draw group holds.
  const std::vector<std::string> rest = {"F15", "F20", "B15",  "B20",  "M100", "F15",
                                         "F20", "B5",  "M150", "M180", "F15",  "F20",
                                         "F10", "F20", "F10",  "F20",  "F10"};
  // Index 0 is the first level, with four gentle cards; indexes 1 and 4 share one harder set,
  // which shows that the deck changes once and not per level.
  for (const auto& [level, first] :
       {std::pair{0, std::vector<std::string>{"F10", "F10", "F10", "F10"}},
        std::pair{1, std::vector<std::string>{"F15", "F20", "B15", "B20"}},
        std::pair{4, std::vector<std::string>{"F15", "F20", "B15", "B20"}}}) {
    std::vector<std::string> deck;
    for (const ChanceCard& card : screens::chanceDeck(level)) deck.push_back(named(card));
    std::vector<std::string> expected = first;
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(deck, expected) << "level index " << level;
  }
}

TEST(ChanceDeck, EachDrawOfAVisitTakesFourPositionsAndThereIsNoFifth) {
  // Each pair is a half-open range, so {5, 9} covers positions 5 to 8. Positions 4, 9, 14, 19 and
  // 20 of the 21 cards lie in no group and so cannot be drawn.
  const std::pair<int, int> groups[] = {{0, 4}, {5, 9}, {10, 14}, {15, 19}};
  for (int drawn = 0; drawn < 4; ++drawn) {
    const auto group = screens::drawGroup(drawn);
    EXPECT_EQ(std::pair(group.first, group.end), groups[drawn]) << "after " << drawn;
  }
  EXPECT_THROW(screens::drawGroup(4), std::out_of_range);
}

class ChanceScreen : public RoundFixture {
 protected:
  ChanceScreen() : ui(screen<ChanceUIController>()) {
    // The [number] mark is where the card's value goes: a ten steps forward card reads "Forward
    // 10".
    texts().set("Chance Card UI 1 - direction", "Forward [number]");
    texts().set("Chance Card UI 2- direction", "Back [number]");
  }

  // The card the open card shows, by its picture and its number.
  std::string shownCard() {
    // Adds the three flags as 0 or 1, so that no picture, or two at once, gives the error text
    // instead of passing for a card.
    const int shownPictures = shown(ui.Forward) + shown(ui.Backward) + shown(ui.Money);
    if (!shown(ui.CardOpenContainer) || shownPictures != 1) return "no single open card";
    std::string digits;
    // Only the digits are kept, so "Take 150$" gives "150" whatever words surround the value. The
    // cast is needed because isdigit is undefined for negative char values.
    for (char c : ui.Text->text)
      if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    return (shown(ui.Forward) ? "F" : shown(ui.Backward) ? "B" : "M") + digits;
  }
  // Turns over the first card still face down; returns what it shows.
  std::string drawCard() {
    // A card already turned can't be pressed, so repeated calls within one visit move along the
    // row instead of pressing the same card twice.
    for (platform::Button* card : ui.Buttons)
      if (card->canBePressed()) {
        press(card);
        return shownCard();
      }
    ADD_FAILURE() << "no card is face down";
    return {};
  }
  // Try again, rewarded, then the wait until the cards lie face down again.
  void tryAgain() {
    // The order matters: the reward arrives in the frame after the press, and the return wait
    // counts from that reward, not from the press.
    press(ui.TryAgain);
    frames(1);  // the reward
    seconds(ChanceUIController::kReturnWait);
  }
  int pressableCards() {
    int n = 0;
    for (platform::Button* card : ui.Buttons) n += card->canBePressed() ? 1 : 0;
    return n;
  }

  ChanceUIController& ui;
};

TEST_F(ChanceScreen, OpensOnFourFaceDownCardsAndTurnsThePressedOneOver) {
  open(ui);
  EXPECT_TRUE(shown(ui.CardContainer));
  EXPECT_FALSE(shown(ui.CardOpenContainer));
  EXPECT_FALSE(shown(ui.Continue));
  EXPECT_FALSE(shown(ui.TryAgain));
  // Four pressable cards allow for the four draws of a visit, one card per draw group.
  EXPECT_EQ(pressableCards(), 4);

  EXPECT_THAT(coveredButtons(ui.gameObject()), IsEmpty());

  press(ui.Buttons[2]);
  EXPECT_FALSE(shown(ui.CardContainer));
  EXPECT_TRUE(shown(ui.CardOpenContainer));
  // Any single card will do here, because which one comes up depends on the random numbers; the
  // draw tests below check the values.
  EXPECT_NE(shownCard(), "no single open card");
  EXPECT_FALSE(ui.Buttons[2]->interactable());
  EXPECT_FALSE(shown(ui.Buttons[2])) << "out of the row until the next visit";
  EXPECT_THAT(run().calls, IsEmpty());
}

// The cards each draw of a visit can give: the first from positions 0 to 3, which on the first
// level are all ten steps forward, then one group per Try again; no money in the first or the
// last, nothing but forward in the last.
struct Groups {
  int levelIndex;
  std::vector<std::set<std::string>> draws;
};

class ChanceDraws : public ChanceScreen, public ::testing::WithParamInterface<Groups> {};

// Checks both directions: each card drawn must belong to its draw's group, and over 60 seeds each
// group must be seen in full, so a card that can't come up fails the test as well.
TEST_P(ChanceDraws, EachDrawOfAVisitGivesACardOfItsGroupAndEveryCardOfItComesUp) {
  // Set before the first opening, because the deck is dealt then and kept for later visits.
  profile().LevelIndex = GetParam().levelIndex;
  const auto& groups = GetParam().draws;
  std::vector<std::set<std::string>> seen(groups.size());
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    // Reseeding before each visit makes its four draws depend on the seed alone, so a failure can
    // be repeated.
    engine.random().reseed(seed);
    open(ui);
    for (std::size_t draw = 0; draw < groups.size(); ++draw) {
      if (draw > 0) tryAgain();
      // Drops what the opening or Try again played, so that the check below sees the feedback of
      // this draw alone.
      takePlays();
      const std::string card = drawCard();
      EXPECT_TRUE(groups[draw].count(card)) << "draw " << draw + 1 << " gave " << card;
      seen[draw].insert(card);
      // Its text, from the value alone, and the feedback of its kind.
      const std::string value = card.substr(1);
      const std::string text = card[0] == 'F'   ? "Forward " + value
                               : card[0] == 'B' ? "Back " + value
                                                : "Take " + value + "$";
      EXPECT_EQ(ui.Text->text, text);
      EXPECT_THAT(takePlays(),
                  ElementsAre(card[0] == 'B' ? "BadChoiceFeedBack" : "GoodChoiceFeedBack"));
    }
    EXPECT_FALSE(shown(ui.TryAgain)) << "the fourth draw offers no other";
    EXPECT_TRUE(shown(ui.Continue)) << "so Continue needs no wait";
    close(ui);
  }
  // Sets ignore how often a card came up; they compare only which cards did.
  for (std::size_t draw = 0; draw < groups.size(); ++draw)
    EXPECT_EQ(seen[draw], groups[draw]) << "draw " << draw + 1;
  EXPECT_THAT(run().calls, IsEmpty());
}

// Only the first draw differs between the two levels, since the later groups lie in the fixed part
// of the deck. The second draw, for instance, takes positions 5 to 8, which are rest[1] to
// rest[4]: F20, B15, B20 and M100.
INSTANTIATE_TEST_SUITE_P(Levels, ChanceDraws,
                         ::testing::Values(Groups{0,
                                                  {{"F10"},
                                                   {"F20", "B15", "B20", "M100"},
                                                   {"F20", "B5", "M150", "M180"},
                                                   {"F20", "F10"}}},
                                           Groups{2,
                                                  {{"F15", "F20", "B15", "B20"},
                                                   {"F20", "B15", "B20", "M100"},
                                                   {"F20", "B5", "M150", "M180"},
                                                   {"F20", "F10"}}}),
                         [](const auto& info) {
                           return "LevelIndex" + std::to_string(info.param.levelIndex);
                         });

struct Reveal {
  const char* name;
  bool advertReady;
  int continueFrame;  // frames after the draw until Continue shows
};

class ChanceReveal : public ChanceScreen, public ::testing::WithParamInterface<Reveal> {};

// With an advert ready, Try again is offered and Continue holds back 120 frames, which are 2 s.
// With none ready there is nothing to wait for, so Continue shows with the card.
TEST_P(ChanceReveal, ContinueWaitsTwoSecondsOnlyWhileTryAgainIsOffered) {
  ads().setReady(GetParam().advertReady);
  open(ui);
  // Running the action directly takes no frame, so the count below starts at the draw itself.
  ui.Buttons[0]->runActions();
  EXPECT_EQ(shown(ui.TryAgain), GetParam().advertReady);
  // For a count of 0 the loop is skipped and Continue must already be showing.
  for (int frame = 0; frame < GetParam().continueFrame; ++frame) {
    EXPECT_FALSE(shown(ui.Continue)) << "frame " << frame;
    frames(1);
  }
  EXPECT_TRUE(shown(ui.Continue));
  EXPECT_TRUE(ui.Continue->canBePressed());
  EXPECT_THAT(coveredButtons(ui.gameObject()), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Adverts, ChanceReveal,
                         ::testing::Values(Reveal{"Ready", true, 120},
                                           Reveal{"NoneReady", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChanceScreen, ContinueHandsTheCardBackOnceAndNothingIsChosenAfterIt) {
  // 30 frames are half a second, long enough for Continue to be pressed while the advert still
  // plays and for its reward to land within the 2 s waited below.
  ads().setAdvertFrames(30);
  open(ui);
  const std::string card = drawCard();
  seconds(ChanceUIController::kContinueWait);
  press(ui.TryAgain);  // its advert is still playing when Continue is pressed
  press(ui.Continue);
  EXPECT_THAT(run().calls, ElementsAre("SetChanceCardAnswer(" + card.substr(1) + ")"));
  // The level run hides the screen 0.2 s later; until then nothing more can be chosen.
  EXPECT_FALSE(ui.Continue->canBePressed());
  EXPECT_FALSE(shown(ui.TryAgain));
  // Bypasses the button's own state, so the screen itself has to refuse a second answer.
  ui.Continue->runActions();
  seconds(2);  // the advert's reward arrives too late to draw again
  EXPECT_THAT(run().calls, ElementsAre("SetChanceCardAnswer(" + card.substr(1) + ")"));
  EXPECT_FALSE(shown(ui.CardContainer));
  EXPECT_EQ(shownCard(), card);
}

TEST_F(ChanceScreen, ATryAgainRewardReturnsToTheCardsLeftAfterAPauseAndCancelsTheWaitingContinue) {
  open(ui);
  drawCard();
  // Half a second is less than Continue's wait, so that wait is still running when Try again is
  // pressed.
  seconds(0.5);
  // Clears earlier events, so the one found below can only come from the reward.
  takeEventNames();
  ui.TryAgain->runActions();
  frames(1);  // the reward comes at the start of this frame
  const auto events = ads().takeEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "rv_complete");
  EXPECT_EQ(events[0].params, (platform::EventParams{{"Description", "Chance Card Reward"},
                                                     {"Profile", "Rich"},
                                                     {"Level", 3},
                                                     {"Profile_Gender", "Male"}}));
  EXPECT_FALSE(shown(ui.TryAgain));
  EXPECT_FALSE(shown(ui.Continue));
  // 78 frames are 1.3 s, during which the turned card stays in view before the row comes back.
  for (int frame = 0; frame < 78; ++frame) {
    EXPECT_TRUE(shown(ui.CardOpenContainer)) << "frame " << frame << " of the pause";
    frames(1);
  }
  EXPECT_TRUE(shown(ui.CardContainer));
  EXPECT_FALSE(shown(ui.CardOpenContainer));
  EXPECT_EQ(pressableCards(), 3) << "the card turned stays face up";
  // By now about 3.8 s have passed since the first draw, well beyond the 2 s after which its
  // Continue would have shown.
  seconds(2);
  EXPECT_FALSE(shown(ui.Continue)) << "the first card's Continue was cancelled";
  EXPECT_THAT(run().calls, IsEmpty());
}

TEST_F(ChanceScreen, AnAdvertThatGrantsNothingLeavesTheOpenCardAsItWas) {
  open(ui);
  const std::string card = drawCard();
  // Closing the advert early and failing to show it are tried in turn on the same open card, so
  // the second press also proves that Try again survived the first.
  for (auto outcome :
       {platform::HeadlessAdsKit::Outcome::Close, platform::HeadlessAdsKit::Outcome::Fail}) {
    ads().setNextOutcome(outcome);
    press(ui.TryAgain);
    frames(1);
  }
  // After the full wait Continue must be there too: an advert without a reward doesn't cancel it.
  seconds(ChanceUIController::kContinueWait);
  EXPECT_EQ(shownCard(), card);
  EXPECT_TRUE(ui.TryAgain->canBePressed());
  EXPECT_TRUE(ui.Continue->canBePressed());
  EXPECT_THAT(takeEventNames(), IsEmpty());
}

// The first visit uses up two draws and two cards on level index 0, then the level changes. Later
// visits must still start with four cards and the first group, and still on the old deck.
TEST_F(ChanceScreen, EveryOpeningStartsAFreshVisitOnTheDeckDealtForTheFirstVisitsLevel) {
  profile().LevelIndex = 0;
  open(ui);
  drawCard();
  tryAgain();
  drawCard();
  close(ui);
  profile().LevelIndex = 2;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    engine.random().reseed(seed);
    open(ui);
    EXPECT_EQ(pressableCards(), 4);
    // A deck dealt for index 2 would give F15, F20, B15 or B20 here, and a draw count carried over
    // would reach a later group, so F10 for all 20 seeds rules out both.
    EXPECT_EQ(drawCard(), "F10") << "seed " << seed;
    close(ui);
  }
}

// A screen shown without the widgets its builder makes says so, and which builder it needs.
TEST(ScreensWithoutTheirLayout, NameTheBuilderThatLaysThemOut) {
  platform::Engine engine;
  // Each entry pairs a way to add a screen to a bare object with the builder its error must name.
  // A new screen with a builder of its own can be added as one more pair.
  const std::pair<std::function<void(platform::GameObject&)>, const char*> screens[] = {
      {[](platform::GameObject& o) { o.addComponent<ChanceUIController>(); }, "buildChanceCardUI"},
      {[](platform::GameObject& o) {
         o.addComponent<Vantorel::Managers::SkipByQuestionUIController>();
       },
       "buildSkipByQuestionUI"},
      {[](platform::GameObject& o) {
         o.addComponent<Vantorel::Managers::WhereIsQuestionUIController>();
       },
       "buildWhereIsQuestionUI"}};
  for (const auto& [add, builder] : screens) {
    auto& screen = engine.create("Bare");
    // The object is inactive while the component is added, so the screen is first shown by the
    // activation below, with none of its widgets set.
    screen.setActive(false);
    add(screen);
    screen.setActive(true);
    std::string errors;
    // Error lines are joined into one string, so the test doesn't depend on how many there are or
    // on their order.
    for (const auto& line : engine.log().takeLines())
      if (line.level == platform::Log::Level::Error) errors += line.text;
    EXPECT_THAT(errors, ::testing::HasSubstr(std::string("lay it out with screens::") + builder));
  }
}

}  // namespace
}  // namespace testing_support
