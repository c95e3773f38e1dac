// A player's whole journey through the driver on the shipped content, from a clean save folder,
// pressing what a player presses: the onboarding with a key from an advert, a profile chosen,
// its outdoor approach walked to the door, the first level played to its happy ending with the
// reward taken, the next level's outdoor scene; the journey map from the top bar, a profile
// unlocked with keys and the current one pressed; the options from the gear, sound and haptics
// turned off and one rating. Then the game starts again: the options are kept, the other gender's
// profile is chosen, its run fails into the sad ending and restarts. Every analytics event of both
// sessions is checked in order.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "DriverScript.h"
#include "TempDirectory.h"

namespace {

using nlohmann::json;
using testing_support::DriverScript;
using testing_support::isShown;
using testing_support::scoreIn;
using testing_support::shownEntry;
using testing_support::textOf;

// One stop point of a level: the screen it opens and what the player does there.
struct Stop {
  const char* screen;
  std::vector<std::string> commands;
};

void playStops(DriverScript& s, const std::vector<Stop>& stops) {
  for (const Stop& stop : stops) {
    s.walkTo(stop.screen);
    for (const auto& command : stop.commands) s << command;
  }
}

// The first four stop points of the first level, played the same way in both sessions.
const std::vector<Stop> kFirstWeekOpening = {
    {"Screens/QuestionUI", {"tap-text \"Check the floor map. Twice.\"", "wait 3"}},
    {"Screens/YesNoQuestionUI", {"tap-text \"Yes, I'll grab the heavy ones\"", "wait 3"}},
    {"Screens/CompactQuestionUI", {"tap-text \"The quiet kid who labels everything\"", "wait 3"}},
    {"Screens/UnlockedUI", {"tap Screens/UnlockedUI/Panel/GetIt", "wait 2"}},
};
// Stop points played the same way wherever they come.
const Stop kChanceCardTaken = {"Screens/ChanceCardUI",
                               {"tap Screens/ChanceCardUI/Panel/CardContainer/Card1", "wait 2.5",
                                "tap Screens/ChanceCardUI/Panel/Continue", "wait 4"}};
const Stop kClassDeclined = {"Screens/ClassCompletedUI",
                             {"wait 1", "tap Screens/ClassCompletedUI/Panel/LoseIt", "wait 2"}};
const Stop kOddOneSpotted = {
    "Screens/FindTheDifferentUI",
    {"tap Screens/FindTheDifferentUI/PanelForPunch/OptionContainer/Option2", "wait 3"}};
const Stop kFirePutOut = {"Screens/FireQuestionUI",
                          {"tap-text \"Grab the extinguisher. Safety first!\"", "wait 7"}};
constexpr const char* kAlertIgnore = "tap Screens/DetentionAlertUI/Panel/IgnoreButton";
constexpr const char* kWaitForAlert =
    "wait-until shown Screens/DetentionAlertUI/Panel/IgnoreButton 300";

// The rest of the first level answered well: a class doubled, two declined, two awards claimed.
const std::vector<Stop> kFirstWeekGood = {
    {"Screens/EmojiQuestionUI",
     {"tap Screens/EmojiQuestionUI/PanelForPunch/OptionContainer/Option0", "wait 3"}},
    {"Screens/ClassCompletedUI",
     {"tap Screens/ClassCompletedUI/Panel/GetIt", "wait-until gone Screens/ClassCompletedUI 300",
      "wait-until shown Screens/PersonalityUnlockedUI 300",
      "tap Screens/PersonalityUnlockedUI/Panel/GetIt",
      "wait-until gone Screens/PersonalityUnlockedUI 300"}},
    kChanceCardTaken,
    {"Screens/QuestionUI", {"tap-text \"Borrow it and share my notes\"", "wait 3"}},
    kOddOneSpotted,
    kFirePutOut,
    {"Screens/YesNoQuestionUI", {"tap-text \"No, but I'll explain it\"", "wait 3"}},
    {"Screens/ClassCompletedUI",
     {"wait 1", "tap Screens/ClassCompletedUI/Panel/LoseIt",
      "wait-until shown Screens/PersonalityUnlockedUI 300",
      "tap Screens/PersonalityUnlockedUI/Panel/GetIt",
      "wait-until gone Screens/PersonalityUnlockedUI 300"}},
    {"Screens/SkipByQuestionUI",
     {"tap Screens/SkipByQuestionUI/Panel/QuestionUI/OptionContainer/Option0", "wait 1.5",
      "tap Screens/SkipByQuestionUI/Panel/QuestionUI/OptionContainer/Option0", "wait 1.5",
      "tap Screens/SkipByQuestionUI/Panel/QuestionUI/OptionContainer/Option0", "wait 1.5",
      "tap Screens/SkipByQuestionUI/Panel/QuestionUI/OptionContainer/Option0", "wait 1.5",
      "tap Screens/SkipByQuestionUI/Panel/ResultUI/LoseItButton", "wait 2"}},
    {"Screens/CompactQuestionUI", {"tap-text \"Sit with the club and talk robots\"", "wait 3"}},
    {"Screens/QuestionUI", {"tap-text \"Ask the teacher how to improve\"", "wait 3"}},
    kClassDeclined,
};

// The same level answered badly: three detentions taken, the last one ending the run.
const std::vector<Stop> kFirstWeekBad = {
    {"Screens/EmojiQuestionUI",
     {"tap Screens/EmojiQuestionUI/PanelForPunch/OptionContainer/Option2", kWaitForAlert,
      kAlertIgnore, "wait 3"}},
    kClassDeclined,
    kChanceCardTaken,
    {"Screens/QuestionUI",
     {"tap-text \"Hide it behind the atlases\"", kWaitForAlert, kAlertIgnore, "wait 3"}},
    kOddOneSpotted,
    kFirePutOut,
    {"Screens/YesNoQuestionUI",
     {"tap-text \"Sure, copy away\"",
      "wait-until shown Screens/DetentionOverUI/Panel/RestartButton 300"}},
};

// An event on one line: its name, then each parameter as key=value in the order set.
std::string lineOf(const json& event) {
  std::string line = event["name"].get<std::string>() + ":";
  for (const json& param : event["params"])
    line += " " + param[0].get<std::string>() + "=" +
            (param[1].is_string() ? param[1].get<std::string>() : param[1].dump());
  return line;
}
std::vector<std::string> linesOf(const std::vector<json>& events) {
  std::vector<std::string> lines;
  for (const json& e : events) lines.push_back(lineOf(e));
  return lines;
}

TEST(WholeJourneyScenario, FromACleanDeviceThroughALevelTheMenusARestartAndAFailedRun) {
  testing_support::TempDirectory saves;

  // The first session, on a clean device.
  DriverScript a;
  a << "wait-until scene Scenes/Onboarding"
    << "frames 1";  // the scene binds its buttons as it starts
  a.check("onboarding");
  a << "tap GetkeyButton"
    << "frames 1"
    << "tap SelectFemaleButton";
  a.check("profile choice");
  a << "tap NerdCard/SelectButton"
    << "wait-until scene Scenes/Outdoor-1 10"
    << "frames 1";
  a.check("outdoor");
  a << "hold"
    << "wait-until scene Scenes/GameScene 600"
    << "release"
    << "frames 2";
  a.check("corridor");
  playStops(a, kFirstWeekOpening);
  playStops(a, kFirstWeekGood);
  a << "review next error"  // the first level's review is asked for; this one is dismissed
    << "hold"
    << "wait-until scene Scenes/Ending-Happy 1500"
    << "release"
    << "wait-until shown EndingUI/LevelCompleteUI/GetRewardButton 900";
  a.check("happy ending");
  a << "tap EndingUI/LevelCompleteUI/GetRewardButton"
    << "wait-until scene Scenes/Outdoor-2 600"
    << "frames 1";
  a.check("next outdoor");
  // The journey map: a second key, Cool unlocked with both, then Cool pressed again.
  a << "tap TopBar/ProfileButton";
  a.check("journey map");
  a << "tap JourneyMap/KeyBar/GetkeyButton"
    << "frames 1";
  a.check("second key");
  a << "tap JourneyMap/CoolCard/SelectPassiveButton"
    << "wait-until scene Scenes/Outdoor-1 10"
    << "frames 1";
  a.check("unlocked");
  a << "tap TopBar/KeyButton"
    << "tap JourneyMap/CoolCard/SelectButton"
    << "frames 1";
  a.check("current pressed");
  // The options: sound and haptics off, one rating.
  a << "tap TopBar/GearButton"
    << "tap SoundOn"
    << "tap HapticOn"
    << "tap RateUsButton"
    << "frames 2";  // the review's request and launch each answer a frame later
  a.check("options");
  a << "tap Options/CloseButton";
  a.events("first session");
  a.play(saves.path());
  if (HasFailure()) return;

  // The second session: the same save folder, the game started again.
  DriverScript b;
  b << "wait-until scene Scenes/Outdoor-1 10"
    << "frames 1";
  b.check("restarted");
  b << "tap TopBar/GearButton";
  b.check("options kept");
  b << "tap Options/CloseButton"
    << "tap TopBar/ProfileButton"
    << "tap JourneyMap/SwitchGenderButton";
  b.check("gender overview");
  b << "tap JourneyMap/GenderUI/SelectMaleButton"
    << "tap JourneyMap/NerdCard/SelectButton"
    << "wait-until scene Scenes/Outdoor-1 10"
    << "frames 1";
  b.check("boy chosen");
  b << "hold"
    << "wait-until scene Scenes/GameScene 600"
    << "release"
    << "frames 2";
  playStops(b, kFirstWeekOpening);
  playStops(b, kFirstWeekBad);
  b.check("detention over");
  b << "tap Screens/DetentionOverUI/Panel/RestartButton"
    << "wait-until scene Scenes/Ending-Sad 10"
    << "frames 1";
  b.check("sad ending");
  b << "tap EndingUI/FailedPanel/RestartButton"
    << "wait-until scene Scenes/Outdoor-1 10"
    << "frames 1";
  b.check("level restarted");
  b.events("second session").keep("sounds", "sounds");
  b.play(saves.path());
  if (HasFailure()) return;

  const json& onboarding = a.at("onboarding");
  EXPECT_EQ(onboarding["firstPlay"], true);
  EXPECT_EQ(textOf(onboarding, "Onboarding/KeyBar/KeyValue"), "0");
  const json& choice = a.at("profile choice");
  EXPECT_EQ(textOf(choice, "Onboarding/KeyBar/KeyValue"), "1") << "the advert's key";
  EXPECT_TRUE(isShown(choice, "Onboarding/JourneyUI/NerdCard/SelectButton"));
  EXPECT_EQ(textOf(choice, "Onboarding/JourneyUI/CoolCard/SelectPassiveButton/Label"),
            "Unlock for 2 keys");
  EXPECT_TRUE(isShown(choice, "Onboarding/JourneyUI/RichCard/LockImage"));

  const json& outdoor = a.at("outdoor");
  EXPECT_EQ(outdoor["firstPlay"], false) << "choosing a profile ends the first play";
  EXPECT_EQ(outdoor["selectedProfile"]["ProfileType"], "Nerd");
  EXPECT_EQ(outdoor["selectedProfile"]["Male"], false);
  EXPECT_EQ(textOf(outdoor, "TopBar/KeyButton/KeyCountValue"), "1");
  EXPECT_EQ(shownEntry(outdoor, "TopBar/ProfileButton/AvatarSlot")["image"], "avatar-nerd-female");
  EXPECT_EQ(a.at("corridor")["run"]["ActiveStep"], 0) << "the level starts at its beginning";

  const json& happy = a.at("happy ending");
  EXPECT_EQ(happy["selectedProfile"]["LevelIndex"], 1);
  EXPECT_EQ(happy["userData"]["InAppReviewCompleted"], false) << "the review was dismissed";
  EXPECT_EQ(textOf(happy, "EndingUI/LevelCompleteUI/CongratulationsText"), "First Week Jitters");
  const json& next = a.at("next outdoor");
  EXPECT_EQ(next["scene"], "Scenes/Outdoor-2");
  EXPECT_EQ(next["userData"]["MoneyAmount"], 200) << "100 coins for the ending's advert";
  EXPECT_EQ(next["selectedProfile"]["PersonlityAwards"], json::array({"Diligence", "Kindness"}));
  EXPECT_EQ(textOf(next, "HUD/LevelBadge/Title"), "🏫 Level 2");

  const json& map = a.at("journey map");
  EXPECT_EQ(shownEntry(map, "JourneyMap/Sheet/JourneyUI/NerdCard/SelectButton")["image"],
            "button-selected")
      << "the current profile is marked";
  EXPECT_TRUE(isShown(map, "JourneyMap/Sheet/JourneyUI/CoolCard/LockImage"));
  EXPECT_EQ(a.at("second key")["userData"]["KeyCount"], 2);
  const json& unlocked = a.at("unlocked");
  EXPECT_EQ(unlocked["userData"]["KeyCount"], 0) << "Cool costs two keys";
  EXPECT_EQ(unlocked["selectedProfile"]["ProfileType"], "Cool");
  EXPECT_EQ(unlocked["selectedProfile"]["Locked"], false);
  EXPECT_EQ(unlocked["selectedProfile"]["LevelIndex"], 0);
  EXPECT_EQ(shownEntry(unlocked, "TopBar/ProfileButton/AvatarSlot")["image"], "avatar-cool-female");
  const json& pressed = a.at("current pressed");
  EXPECT_EQ(pressed["scene"], "Scenes/Outdoor-1");
  EXPECT_FALSE(isShown(pressed, "JourneyMap")) << "pressing the current profile only closes";
  EXPECT_EQ(pressed["selectedProfile"]["ProfileType"], "Cool");

  const json& options = a.at("options");
  EXPECT_EQ(options["masterVolume"], 0.0);
  EXPECT_EQ(options["userData"]["SoundOff"], true);
  EXPECT_EQ(options["userData"]["HapticOff"], true);
  EXPECT_EQ(options["userData"]["InAppReviewCompleted"], true);
  EXPECT_EQ(shownEntry(options, "Options/Sheet/RateUsButton")["interactable"], false);

  const json& restarted = b.at("restarted");
  EXPECT_EQ(restarted["selectedProfile"]["ProfileType"], "Cool") << "where the session ended";
  EXPECT_EQ(restarted["masterVolume"], 0.0) << "silent from the first scene";
  const json& kept = b.at("options kept");
  EXPECT_TRUE(isShown(kept, "Options/Sheet/SoundOff"));
  EXPECT_TRUE(isShown(kept, "Options/Sheet/HapticOff"));
  EXPECT_FALSE(isShown(kept, "Options/Sheet/SoundOn"));
  EXPECT_FALSE(isShown(kept, "Options/Sheet/HapticOn"));
  EXPECT_EQ(shownEntry(kept, "Options/Sheet/RateUsButton")["interactable"], false)
      << "a completed review stays completed";
  EXPECT_TRUE(isShown(b.at("gender overview"), "JourneyMap/Sheet/GenderUI/TotalMaleProgress"));
  EXPECT_EQ(b.at("boy chosen")["selectedProfile"]["Male"], true);

  EXPECT_EQ(b.at("detention over")["run"]["screen"], "Screens/DetentionOverUI");
  EXPECT_EQ(scoreIn(b.at("detention over"), "Punishment").first, 0);
  const json& sad = b.at("sad ending");
  EXPECT_EQ(textOf(sad, "EndingUI/FailedPanel/ScoreSlot"), "0") << "the detention chances";
  const json& again = b.at("level restarted");
  EXPECT_EQ(again["selectedProfile"]["LevelIndex"], 0) << "the same level, from its start";
  EXPECT_EQ(again["selectedProfile"]["ActiveStep"], 0);
  EXPECT_EQ(scoreIn(again, "Punishment").first, 3) << "with fresh scores";
  EXPECT_EQ(b.at("sounds")["sounds"], json::array()) << "nothing sounds while sound is off";

  auto events = linesOf(a.allEvents());
  const auto second = linesOf(b.allEvents());
  events.insert(events.end(), second.begin(), second.end());
  const std::vector<std::string> expected = {
      // The onboarding, before any profile is chosen.
      "rv_complete: Description=Key OnBoarding Level=0",
      // The first level, played to its end.
      "Level Started: Level=1 Description=Nerd 1 - title Profile=Nerd Profile_Gender=Female",
      "Question Answered: Level=1 question_order=1 Description=Nerd 1 - q1 - title Profile=Nerd "
      "Profile_Gender=Female",
      "Question Answered: Level=1 question_order=2 Description=Nerd 1 - q2 - title Profile=Nerd "
      "Profile_Gender=Female",
      "Question Answered: Level=1 question_order=3 Description=Nerd 1 - q3 - title Profile=Nerd "
      "Profile_Gender=Female",
      "rv_complete: Description=Unlock BlueBackpack Level=1 Profile=Nerd Profile_Gender=Female",
      "Question Answered: Level=1 question_order=4 Description=Nerd 1 - q4 - title Profile=Nerd "
      "Profile_Gender=Female",
      "Class Completed: Level=1 class_number=1 Description=1. class Profile=Nerd "
      "Profile_Gender=Female",
      "rv_complete: Description=Class Completed Reward Profile=Nerd Profile_Gender=Female Class=1 "
      "Level=1",
      "rv_complete: Description=Unlocked Personality Award - Diligence Level=1 Profile=Nerd "
      "Profile_Gender=Female",
      "Chance Card Choosed: Level=1 change_card_order=1 Description=1. chance card Profile=Nerd "
      "Profile_Gender=Female",
      "Question Answered: Level=1 question_order=5 Description=Nerd 1 - q5 - title Profile=Nerd "
      "Profile_Gender=Female",
      "Question Answered: Level=1 question_order=6 Description=Nerd 1 - q6 - title Profile=Nerd "
      "Profile_Gender=Female",
      "Question Answered: Level=1 question_order=7 Description=Nerd 1 - q7 - title Profile=Nerd "
      "Profile_Gender=Female",
      "Question Answered: Level=1 question_order=8 Description=Nerd 1 - q8 - title Profile=Nerd "
      "Profile_Gender=Female",
      "Class Completed: Level=1 class_number=2 Description=2. class Profile=Nerd "
      "Profile_Gender=Female",
      "rv_complete: Description=Unlocked Personality Award - Kindness Level=1 Profile=Nerd "
      "Profile_Gender=Female",
      // The quiz round is logged with its title as shown.
      "Question Answered: Level=1 question_order=9 Description=Lightning round: Science Club! "
      "Profile=Nerd Profile_Gender=Female",
      "Question Answered: Level=1 question_order=10 Description=Nerd 1 - q10 - title "
      "Profile=Nerd Profile_Gender=Female",
      "Question Answered: Level=1 question_order=11 Description=Nerd 1 - q11 - title "
      "Profile=Nerd Profile_Gender=Female",
      "Class Completed: Level=1 class_number=3 Description=3. class Profile=Nerd "
      "Profile_Gender=Female",
      "Level Completed: Level=1 Description=Nerd 1 - title Profile=Nerd Profile_Gender=Female",
      "rv_complete: Description=Chapter Completed Profile=Nerd Profile_Gender=Female Level=1",
      // The journey map's key, with the selected profile now on its second level.
      "rv_complete: Description=Key Journey UI Level=2 Profile=Nerd Profile_Gender=Female",
      // The second session: the boy's first level, failed at the third detention.
      "Level Started: Level=1 Description=Nerd 1 - title Profile=Nerd Profile_Gender=Male",
      "Question Answered: Level=1 question_order=1 Description=Nerd 1 - q1 - title Profile=Nerd "
      "Profile_Gender=Male",
      "Question Answered: Level=1 question_order=2 Description=Nerd 1 - q2 - title Profile=Nerd "
      "Profile_Gender=Male",
      "Question Answered: Level=1 question_order=3 Description=Nerd 1 - q3 - title Profile=Nerd "
      "Profile_Gender=Male",
      "rv_complete: Description=Unlock BlueBackpack Level=1 Profile=Nerd Profile_Gender=Male",
      "Question Answered: Level=1 question_order=4 Description=Nerd 1 - q4 - title Profile=Nerd "
      "Profile_Gender=Male",
      "Class Completed: Level=1 class_number=1 Description=1. class Profile=Nerd "
      "Profile_Gender=Male",
      "Chance Card Choosed: Level=1 change_card_order=1 Description=1. chance card Profile=Nerd "
      "Profile_Gender=Male",
      "Question Answered: Level=1 question_order=5 Description=Nerd 1 - q5 - title Profile=Nerd "
      "Profile_Gender=Male",
      "Question Answered: Level=1 question_order=6 Description=Nerd 1 - q6 - title Profile=Nerd "
      "Profile_Gender=Male",
      "Question Answered: Level=1 question_order=7 Description=Nerd 1 - q7 - title Profile=Nerd "
      "Profile_Gender=Male",
      "Question Answered: Level=1 question_order=8 Description=Nerd 1 - q8 - title Profile=Nerd "
      "Profile_Gender=Male",
      // Failed twice over: at the restart's press and as the sad ending starts.
      "Level Failed: Level=1 Profile=Nerd Profile_Gender=Male",
      "Level Failed: Level=1 Description=Nerd 1 - title Profile=Nerd Profile_Gender=Male",
      "Level Restart: Level=1 Profile=Nerd Profile_Gender=Male",
  };
  EXPECT_EQ(events, expected);
}

}  // namespace
