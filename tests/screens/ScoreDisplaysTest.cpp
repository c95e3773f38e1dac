// The scores on the heads-up display, on their own layout against a fake level run: the
// meters and their timings, the slider panel and banking, the boost screen, the money display.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ScoreScreenFixture.h"
#include "platform/DebugPanel.h"
#include "platform/Image.h"
#include "platform/RawImage.h"
#include "platform/Slider.h"
#include "screens/MoneyUIController.h"
#include "screens/PersonalityBuyButton.h"
#include "screens/PersonalityBuyUIController.h"
#include "screens/PersonalityManager.h"
#include "screens/PersonalityUIController.h"
#include "screens/ScreenLayouts.h"

namespace {

using namespace testing_support;
using platform::GameObject;
using ::testing::ElementsAre;
using Vantorel::Managers::MoneyUIController;
using Vantorel::Managers::PersonalityBuyButton;
using Vantorel::Managers::PersonalityBuyUIController;
using Vantorel::Managers::PersonalityManager;
using Vantorel::Managers::PersonalityUIController;
using Vantorel::Managers::ScoreBand;
using P = PersonalityType;

// Builds the displays with openHud and finds their parts by type. Tests change the selected
// profile directly and then run frames, so the meters have to notice the change by themselves;
// saved() reads the profile back through the store to tell what was written.
class ScoreDisplays : public ScoreScreenFixture {
 protected:
  explicit ScoreDisplays(bool developmentBuild = true) : ScoreScreenFixture(developmentBuild) {}

  // The fixture's open puts the list into the profile after the scene is built and before its
  // first frame, then clears the recorded events and plays, so the checks see what the test itself
  // caused.
  void openHud(ScoreList list) {
    open([](platform::SceneKit& kit, GameObject& c) { screens::buildScoreDisplays(kit, c); },
         std::move(list));
  }
  PersonalityManager& meter(P type) {
    for (auto* m : engine.findComponents<PersonalityManager>(true))
      if (m->PersonalityType == type) return *m;
    // A reference cannot stand for a missing meter, so the search throws; boostButton returns null
    // instead, which press turns into a failed assertion.
    throw std::logic_error("no meter of that type");
  }
  PersonalityUIController& panel() { return *engine.findComponent<PersonalityUIController>(true); }
  PersonalityBuyUIController& boostScreen() {
    return *engine.findComponent<PersonalityBuyUIController>(true);
  }
  platform::Button* boostButton(P type) {
    for (auto* b : engine.findComponents<PersonalityBuyButton>(true))
      if (b->PersonalityType == type) return b->Button;
    return nullptr;
  }
  MoneyUIController& money() { return *engine.findComponent<MoneyUIController>(true); }

  // What a meter shows: its number, or the badge with the difference, and its background.
  struct Look {
    std::string text;
    platform::Color background;
    friend bool operator==(const Look&, const Look&) = default;
    friend void PrintTo(const Look& l, std::ostream* os) {
      *os << "\"" << l.text << "\" on (" << l.background.r << ", " << l.background.g << ", "
          << l.background.b << ")";
    }
  };
  // Exactly one of badge and number may be shown. The colour is the meter's own background in both
  // cases, so a test that wants the badge's colour reads it from the parent of the badge's text.
  Look look(P type) {
    auto& m = meter(type);
    const bool badge = shown(m.ScoreChange);
    EXPECT_NE(badge, shown(m.Score)) << "the badge stands in for the number";
    return {badge ? "badge " + m.ScoreChange->text : m.Score->text, m.ScoreImageSlot->color};
  }
  // Changes the live profile without saving it or telling the meter. The meter shows Score plus
  // TempScore: 20 with 3 pending reads 23.
  void setTotal(P type, int score, int pending = 0) {
    profile().score(type)->Score = score;
    profile().score(type)->TempScore = pending;
  }
};

// --- The meters ---------------------------------------------------------------------------

TEST(MeterBands, TraitsAreBadToTenCriticalToNineteenAndTheAllowanceByItsChances) {
  // The cases stand on both sides of the edges: traits turn Critical at 11 and Good at 20, while
  // Punishment is Bad up to 1, Critical at 2 and Good from 3. A negative total counts as Bad.
  const std::tuple<P, int, ScoreBand> cases[] = {
      {P::Kindness, -4, ScoreBand::Bad},      {P::Kindness, 10, ScoreBand::Bad},
      {P::Kindness, 11, ScoreBand::Critical}, {P::Diligence, 19, ScoreBand::Critical},
      {P::Sociability, 20, ScoreBand::Good},  {P::Punishment, 4, ScoreBand::Good},
      {P::Punishment, 3, ScoreBand::Good},    {P::Punishment, 2, ScoreBand::Critical},
      {P::Punishment, 1, ScoreBand::Bad},     {P::Punishment, 0, ScoreBand::Bad},
  };
  for (const auto& [type, total, band] : cases)
    EXPECT_EQ(Vantorel::Managers::scoreBandOf(type, total), band) << total;
}

TEST_F(ScoreDisplays, AGainShowsItsBadgeAfterOnePointOneSecondsForTwoSeconds) {
  openHud(scores(20, 20, 20, 3));
  auto& kindness = meter(P::Kindness);
  EXPECT_EQ(look(P::Kindness), (Look{"20", kindness.GoodColor})) << "shown from the first frame";
  setTotal(P::Kindness, 20, 3);  // an answer's pending gain counts in the total
  // The meter notices the change in this first frame; the wait is then 66 frames, 1.1 * 60,
  // checked as 65 plus 1. The badge's 2 s are 120 frames, checked the same way as 119 plus 1.
  frames(1);
  frames(65);
  EXPECT_EQ(look(P::Kindness), (Look{"20", kindness.GoodColor})) << "one frame before 1.1 s";
  frames(1);
  EXPECT_EQ(look(P::Kindness), (Look{"badge +3", kindness.GoodColor}));
  EXPECT_EQ(kindness.ScoreChange->gameObject().parent()->getComponent<platform::Image>()->color,
            kindness.GoodColor);
  frames(119);
  EXPECT_TRUE(shown(kindness.ScoreChange)) << "one frame before the 2 s are up";
  frames(1);
  EXPECT_EQ(look(P::Kindness), (Look{"23", kindness.GoodColor}));
  EXPECT_FLOAT_EQ(kindness.ScoreChange->gameObject().parent()->transform().localScale().x, 1)
      << "the badge grew and went back";
}

TEST_F(ScoreDisplays, ALossShowsItsMinusOnTheBadColourAndRecoloursTheMeterAfter) {
  openHud(scores(12, 20, 20, 3));
  auto& diligence = meter(P::Diligence);
  EXPECT_EQ(look(P::Diligence), (Look{"12", diligence.CriticalColor}));
  setTotal(P::Diligence, 9);
  frames(1);  // seen, and the 1.1 s begin
  seconds(1.1);
  // The badge takes its colour from the sign of the change and the meter from its total, and the
  // meter keeps the old colour until the badge goes: 12 is Critical, 9 is Bad, and the new colour
  // comes together with the number 9.
  EXPECT_EQ(look(P::Diligence), (Look{"badge -3", diligence.CriticalColor}));
  EXPECT_EQ(diligence.ScoreChange->gameObject().parent()->getComponent<platform::Image>()->color,
            diligence.BadColor);
  seconds(2);
  EXPECT_EQ(look(P::Diligence), (Look{"9", diligence.BadColor}));
}

// --- The slider panel and banking ----------------------------------------------------------

TEST_F(ScoreDisplays, ThePanelOpensFromAMeterAndBanksThePendingGainsOnceAtEachShowing) {
  ScoreList list = scores(30, 12, 20, 2);
  list[0].TempScore = 7;
  list[1].TempScore = 2;
  openHud(list);
  auto& sliders = panel();
  EXPECT_FALSE(shown(&sliders)) << "loading the level banks nothing";
  EXPECT_EQ(saved().score(P::Diligence)->TempScore, 7);

  press(meter(P::Sociability).OpenButton);
  ASSERT_TRUE(shown(&sliders));
  EXPECT_THAT(takePlays(), ElementsAre("GoodChoiceFeedBack"));
  // The gains are banked and saved in the opening itself, before a bar moves: 30 + 7 = 37 and 12 +
  // 2 = 14, with the pending part set to 0. The bars then animate from the old value to the one
  // already saved.
  EXPECT_EQ(*saved().score(P::Diligence), (PersonalityScore{P::Diligence, 37, 0}));
  EXPECT_EQ(*saved().score(P::Kindness), (PersonalityScore{P::Kindness, 14, 0}));
  EXPECT_FLOAT_EQ(sliders.DiligenceSlider->maxValue(), 45);
  EXPECT_FLOAT_EQ(sliders.SociabilitySlider->maxValue(), 55);
  EXPECT_FLOAT_EQ(sliders.DiligenceSlider->value(), 30) << "the bars start at the old scores";

  seconds(1);  // the fill waits a second, then steps every 0.05 s
  EXPECT_FLOAT_EQ(sliders.DiligenceSlider->value(), 30);
  // Three frames are one 0.05 s step, and a step adds 1 to a bar still short of its score. The
  // next 0.3 s are six steps: Diligence goes from 31 to 37, while Kindness stops after one of them
  // at 14.
  frames(3);
  EXPECT_FLOAT_EQ(sliders.DiligenceSlider->value(), 31);
  EXPECT_FLOAT_EQ(sliders.KindnessSlider->value(), 13);
  seconds(0.3);
  EXPECT_FLOAT_EQ(sliders.DiligenceSlider->value(), 37);
  EXPECT_FLOAT_EQ(sliders.KindnessSlider->value(), 14);
  EXPECT_FLOAT_EQ(sliders.SociabilitySlider->value(), 20);
  // 30 + 7 before banking equals 37 + 0 after it, so the meter sees no change and shows no badge.
  EXPECT_EQ(look(P::Diligence).text, "37") << "banking leaves the total the meter shows";

  press(sliders.CloseButton);
  EXPECT_FALSE(shown(&sliders));
  press(meter(P::Diligence).OpenButton);
  EXPECT_EQ(*saved().score(P::Diligence), (PersonalityScore{P::Diligence, 37, 0}))
      << "showing the panel again banks nothing more";
  EXPECT_FLOAT_EQ(sliders.DiligenceSlider->value(), 37);
}

TEST_F(ScoreDisplays, ABarAtItsEndStopsThereWhileTheOthersFillOn) {
  ScoreList list = scores(40, 20, 20, 3);
  list[0].TempScore = 20;  // past the Diligence award point of 45
  list[2].TempScore = 10;
  openHud(list);
  press(meter(P::Diligence).OpenButton);
  // The 30 frames after the one-second wait are ten steps. Diligence reaches its end of 45 after
  // five; if the fill stopped for all bars there, Sociability would be left at 25 instead of 30.
  seconds(1 + 10 * 0.05);
  EXPECT_FLOAT_EQ(panel().DiligenceSlider->value(), 45);
  EXPECT_FLOAT_EQ(panel().SociabilitySlider->value(), 30);
}

// --- The boost screen ----------------------------------------------------------------------

struct Boost {
  P type;
  const char* label;
  const char* title;
  const char* icon;
  int before;
  int after;
  const char* description;
};

class Boosts : public ScoreDisplays, public testing::WithParamInterface<Boost> {};

TEST_P(Boosts, TheButtonOpensItsOfferAndTheAdvertRaisesTheScoreWithoutMoney) {
  const Boost& b = GetParam();
  ScoreList list = scores(20, 20, 20, 3);
  for (auto& entry : list)
    if (entry.PersonalityType == b.type) entry.Score = b.before;
  openHud(list);
  const int money = store().UserData->MoneyAmount;
  auto& screen = boostScreen();
  press(boostButton(b.type));
  ASSERT_TRUE(shown(&screen));
  EXPECT_EQ(labelOf(screen.GetButton), b.label);
  EXPECT_EQ(screen.TitleSlot->text, b.title);
  EXPECT_EQ(screen.PersonalityIconSlot->texture.id, b.icon);

  press(screen.GetButton);
  frames(1);
  const auto events = takeEvents();
  ASSERT_EQ(events.size(), 1u);
  // Level is the profile's index plus one: openHud leaves the index at 0.
  EXPECT_EQ(events[0].params, (platform::EventParams{{"Description", b.description},
                                                     {"Level", 1},
                                                     {"Profile", "Nerd"},
                                                     {"Profile_Gender", "Female"}}));
  EXPECT_EQ(saved().score(b.type)->Score, b.after);
  EXPECT_FALSE(shown(&screen));
  EXPECT_THAT(takePlays(), ElementsAre("GoodChoiceFeedBack"));
  EXPECT_EQ(store().LoadGame()->MoneyAmount, money) << "a boost costs no money";
}

INSTANTIATE_TEST_SUITE_P(
    EachScore, Boosts,
    testing::Values(Boost{P::Diligence, "GET +20", "Diligence", "emoji-book", 20, 40,
                          "Personality Buy Diligence"},
                    Boost{P::Kindness, "GET +20", "Kindness", "emoji-hug", 5, 25,
                          "Personality Buy Kindness"},
                    Boost{P::Sociability, "GET +20", "Sociability", "emoji-team", 50, 70,
                          "Personality Buy Sociability"},
                    // No cap: a full allowance goes to 4, and the marks then show none.
                    Boost{P::Punishment, "GET +1", "Claim of discipline", "emoji-angry", 3, 4,
                          "Personality Buy Punishment"}),
    [](const auto& info) { return Vantorel::Helpers::toString(info.param.type); });

TEST_F(ScoreDisplays, TheBoostScreenClosesWithoutABoostAndStaysOpenForAnAdvertThatGrantsNothing) {
  openHud(scores(20, 20, 20, 3));
  auto& screen = boostScreen();
  press(boostButton(P::Kindness));
  ads().setNextOutcome(platform::HeadlessAdsKit::Outcome::Close);
  press(screen.GetButton);
  frames(2);
  EXPECT_TRUE(shown(&screen));
  EXPECT_TRUE(takeEvents().empty());
  press(screen.ContinueButton);
  EXPECT_FALSE(shown(&screen));
  // A single play in the list also shows that the advert without a reward made no sound.
  EXPECT_THAT(takePlays(), ElementsAre("BadChoiceFeedBack"));
  EXPECT_EQ(*saved().PersonalityScores, scores(20, 20, 20, 3));
}

TEST_F(ScoreDisplays, TwoAdvertsStartedFromOneOpeningBoostOnce) {
  openHud(scores(20, 20, 20, 3));
  auto& screen = boostScreen();
  press(boostButton(P::Kindness));
  // runActions is called directly because press would run a frame between the two, and the first
  // reward would close the screen before the second advert began. One boost gives 20 + 20 = 40;
  // two would give 60.
  screen.GetButton->runActions();
  screen.GetButton->runActions();  // both rewards arrive in the next frame
  frames(1);
  EXPECT_EQ(scoreOf(P::Kindness), 40);
}

// --- The money display --------------------------------------------------------------------

TEST_F(ScoreDisplays, TheMoneyShowsFromTheFirstFrameAndFollowsTheAmount) {
  openHud(scores(20, 20, 20, 3));
  EXPECT_EQ(money().MoneyAmountValue->text, "100");
  // The amount is assigned with no call to the display, which has to pick it up by itself within
  // one frame.
  store().UserData->MoneyAmount = 150;  // a money card, saved by the level run
  frames(1);
  EXPECT_EQ(money().MoneyAmountValue->text, "150");
  press(money().Button);
  EXPECT_TRUE(engine.ads().debugPanel().isOpen()) << "a development build opens the debug panel";
}

class ReleaseScoreDisplays : public ScoreDisplays {
 protected:
  // The build kind is fixed when the fixture makes its engine, so a release needs its own fixture
  // class.
  ReleaseScoreDisplays() : ScoreDisplays(false) {}
};

TEST_F(ReleaseScoreDisplays, APressOnTheMoneyDoesNothingInARelease) {
  openHud(scores(20, 20, 20, 3));
  // press asserts that the button can be pressed, so the button stays live in a release and it is
  // the action that does nothing.
  press(money().Button);
  EXPECT_FALSE(engine.ads().debugPanel().isOpen());
}

}  // namespace
