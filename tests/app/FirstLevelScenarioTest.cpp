// The first shipped level (nerd-1, female) played through the driver from a clean save folder,
// as a player would, from the debug page's jump to its first stop point to the chapter's end:
// every kind of screen it holds, with adverts taken and refused, the detention alert twice, the
// detention over screen, a boost and the slider panel on the heads-up display, the award of a
// doubled class, and the happy ending's coins.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "DriverScript.h"
#include "TempDirectory.h"

namespace {

using nlohmann::json;
using testing_support::isShown;
using testing_support::scoreIn;
using testing_support::textOf;

std::vector<std::string> rewardsIn(const std::vector<json>& events) {
  std::vector<std::string> descriptions;
  for (const json& e : events)
    if (e["name"] == "rv_complete") descriptions.push_back(e["params"][0][1]);
  return descriptions;
}

constexpr const char* kAlertIgnore = "tap Screens/DetentionAlertUI/Panel/IgnoreButton";

TEST(FirstLevelScenario, PlaysEveryKindOfScreenFromTheFirstStopToTheHappyEnding) {
  testing_support::TempDirectory saves;
  testing_support::DriverScript s;
  s << "frames 3"
    << "debug \"C0 - Question (step 10) \""
    << "wait-until scene Scenes/GameScene 300"
    << "frames 2";
  s.check("start");
  // The first question: its advert answer refused, then taken.
  s.walkTo("Screens/QuestionUI") << "ads next close"
                                 << "tap-text \"Ride the principal's scooter there\""
                                 << "frames 2";
  s.check("advert answer refused");
  s << "tap-text \"Ride the principal's scooter there\""
    << "wait 4";
  s.walkTo("Screens/YesNoQuestionUI") << "tap-text \"Yes, I'll grab the heavy ones\""
                                      << "wait 3";
  s.walkTo("Screens/CompactQuestionUI") << "tap-text \"The quiet kid who labels everything\""
                                        << "wait 3";
  s.walkTo("Screens/UnlockedUI") << "tap Screens/UnlockedUI/Panel/GetIt"
                                 << "wait 2";
  s.check("item");
  // The emoji answer that costs a detention: the alert's advert refused, the detention taken.
  s.walkTo("Screens/EmojiQuestionUI")
      << "tap Screens/EmojiQuestionUI/PanelForPunch/OptionContainer/Option2"
      << "wait-until shown Screens/DetentionAlertUI 120"
      << "ads next close"
      << "tap Screens/DetentionAlertUI/Panel/RidItButton"
      << "frames 2";
  s.check("alert advert refused");
  s << "wait-until shown Screens/DetentionAlertUI/Panel/IgnoreButton 150" << kAlertIgnore
    << "wait 3";
  s.check("first detention");
  // The first class, doubled by its advert.
  s.walkTo("Screens/ClassCompletedUI") << "tap Screens/ClassCompletedUI/Panel/GetIt"
                                       << "wait-until gone Screens/ClassCompletedUI 300";
  s.check("first class");
  // A chance card: the second draw's advert refused, the card taken.
  s.walkTo("Screens/ChanceCardUI") << "tap Screens/ChanceCardUI/Panel/CardContainer/Card2"
                                   << "wait 2.5"
                                   << "ads next close"
                                   << "tap Screens/ChanceCardUI/Panel/TryAgain"
                                   << "frames 2"
                                   << "tap Screens/ChanceCardUI/Panel/Continue"
                                   << "wait 4";
  s.walkTo("Screens/QuestionUI") << "tap-text \"Hide it behind the atlases\""
                                 << "wait-until shown Screens/DetentionAlertUI 120"
                                 << "wait 2" << kAlertIgnore << "wait 3";
  s.check("second detention");
  s.walkTo("Screens/FindTheDifferentUI")
      << "tap Screens/FindTheDifferentUI/PanelForPunch/OptionContainer/Option2"
      << "wait 3";
  s.walkTo("Screens/FireQuestionUI") << "tap-text \"Grab the extinguisher. Safety first!\""
                                     << "wait 7";
  // The last chance spent: detention over, its advert refused, then taken.
  s.walkTo("Screens/YesNoQuestionUI") << "tap-text \"Sure, copy away\""
                                      << "wait-until shown Screens/DetentionOverUI 120"
                                      << "ads next close"
                                      << "tap Screens/DetentionOverUI/Panel/ContinueButton"
                                      << "frames 2";
  s.check("detention over refused");
  s << "tap Screens/DetentionOverUI/Panel/ContinueButton"
    << "wait-until gone Screens/DetentionOverUI 120"
    << "wait 3";
  s.check("rescued");
  // The heads-up display: a boost declined, a detention chance bought, the slider panel.
  s << "tap Meters/DiligenceBuyButton"
    << "tap-text \"No thanks\""
    << "tap Meters/PunishmentBuyButton"
    << "tap-text \"GET +1\""
    << "wait-until gone HUD/PersonalityBuyUI 60"
    << "tap Meters/KindnessMeter/ScoreImageSlot"
    << "wait 2";
  s.check("panel");
  s << "tap PersonalityUI/CloseButton";
  // The second class has nothing left to bank; its double is declined.
  s.walkTo("Screens/ClassCompletedUI") << "wait 1";
  s.check("second class");
  s << "tap Screens/ClassCompletedUI/Panel/LoseIt"
    << "wait 2";
  // The quiz round, answered through, its skip refused.
  s.walkTo("Screens/SkipByQuestionUI");
  for (int question = 0; question < 4; ++question)
    s << "tap Screens/SkipByQuestionUI/Panel/QuestionUI/OptionContainer/Option0"
      << "wait 1.5";
  s << "tap Screens/SkipByQuestionUI/Panel/ResultUI/LoseItButton"
    << "wait 2";
  s.walkTo("Screens/CompactQuestionUI") << "tap-text \"Try the cool table\""
                                        << "wait 3";
  // Its advert answer, taken.
  s.walkTo("Screens/QuestionUI") << "tap-text \"Do the extra-credit project\""
                                 << "wait 4";
  // The third class doubled takes Diligence past its award point: the crown is claimed.
  s.walkTo("Screens/ClassCompletedUI") << "tap Screens/ClassCompletedUI/Panel/GetIt"
                                       << "wait-until shown Screens/PersonalityUnlockedUI 300"
                                       << "tap Screens/PersonalityUnlockedUI/Panel/GetIt"
                                       << "wait-until gone Screens/PersonalityUnlockedUI 300";
  s.check("award");
  s.events("level events");
  s << "hold"
    << "wait-until scene Scenes/Ending-Happy 1500"
    << "release"
    << "wait-until shown EndingUI/LevelCompleteUI/GetRewardButton 900";
  s.check("happy ending");
  s << "tap EndingUI/LevelCompleteUI/GetRewardButton"
    << "wait-until scene Scenes/Outdoor-2 600";
  s.check("next level");
  s.events("ending events");
  s.play(saves.path());
  if (HasFailure()) return;

  const json& start = s.at("start");
  EXPECT_EQ(start["run"]["ActiveStep"], 10) << "two steps before the first stop point";
  EXPECT_EQ(textOf(start, "HUD/Meters/KindnessMeter/ScoreImageSlot/ScorePlate/Score"), "20");
  EXPECT_EQ(textOf(start, "HUD/Meters/PunishmentMeter/ScoreImageSlot/ScorePlate/Score"), "3");
  EXPECT_EQ(textOf(start, "HUD/Money/MoneyAmountValue"), "100");
  EXPECT_FALSE(isShown(start, "HUD/PersonalityUI")) << "the slider panel starts hidden";

  EXPECT_EQ(s.at("advert answer refused")["run"]["screen"], "Screens/QuestionUI");
  EXPECT_EQ(s.at("item")["selectedProfile"]["CharacterItems"], json::array({"backpack-blue"}));
  EXPECT_EQ(s.at("alert advert refused")["run"]["screen"], "Screens/DetentionAlertUI");
  EXPECT_EQ(scoreIn(s.at("alert advert refused"), "Punishment").first, 3);
  EXPECT_EQ(scoreIn(s.at("first detention"), "Punishment").first, 2);
  EXPECT_EQ(scoreIn(s.at("first class"), "Diligence"), std::make_pair(28, 0)) << "+4, doubled";
  EXPECT_EQ(scoreIn(s.at("first class"), "Sociability"), std::make_pair(36, 0)) << "+8, doubled";
  EXPECT_EQ(scoreIn(s.at("second detention"), "Punishment").first, 1);

  const json& over = s.at("detention over refused");
  EXPECT_EQ(over["run"]["screen"], "Screens/DetentionOverUI");
  EXPECT_EQ(scoreIn(over, "Punishment").first, 0);
  EXPECT_EQ(scoreIn(s.at("rescued"), "Punishment").first, 1) << "one detention chance back";
  EXPECT_EQ(s.at("rescued")["run"]["UIOpened"], false);

  const json& panel = s.at("panel");
  EXPECT_EQ(scoreIn(panel, "Punishment").first, 2) << "the boost, for an advert, no money";
  EXPECT_EQ(panel["userData"]["MoneyAmount"], 100);
  EXPECT_EQ(scoreIn(panel, "Diligence"), std::make_pair(31, 0)) << "the panel banked +3";
  EXPECT_EQ(scoreIn(panel, "Kindness"), std::make_pair(33, 0)) << "and the fire's +5";
  EXPECT_EQ(textOf(s.at("second class"), "Screens/ClassCompletedUI/Panel/KindnessRow/KindnessGain"),
            "+0")
      << "a gain is banked once";

  EXPECT_EQ(s.at("award")["selectedProfile"]["PersonlityAwards"], json::array({"Diligence"}));
  EXPECT_EQ(s.at("happy ending")["selectedProfile"]["LevelIndex"], 1);
  EXPECT_EQ(s.at("happy ending")["selectedProfile"]["ActiveStep"], 0);
  EXPECT_EQ(s.at("next level")["userData"]["MoneyAmount"], 200);

  EXPECT_EQ(
      rewardsIn(s.allEvents()),
      (std::vector<std::string>{
          "Question Selection Reward", "Unlock BlueBackpack", "Class Completed Reward",
          "detention_failed_reward", "Personality Buy Punishment", "Question Selection Reward",
          "Class Completed Reward", "Unlocked Personality Award - Diligence", "Chapter Completed"}))
      << "each taken advert rewarded once; no refused one did";
  int answered = 0, classes = 0;
  for (const json& e : s.allEvents()) {
    answered += e["name"] == "Question Answered";
    classes += e["name"] == "Class Completed";
  }
  EXPECT_GE(answered, 11) << "every question of the level was answered";
  EXPECT_EQ(classes, 3);
}

}  // namespace
