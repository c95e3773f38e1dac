// The menus played through the driver on the shipped content, from a clean save folder, as a
// player would: the onboarding, a key from an advert, a profile chosen, the options from the
// top bar's gear, and what a restart keeps.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "DriverScript.h"
#include "TempDirectory.h"
#include "data/Preferences.h"

namespace {

using nlohmann::json;
using testing_support::isShown;

// A script played to its end; every answer must be ok.
struct Played {
  // The two lists run in parallel: answers[i] belongs to commands[i], which is what the lookup
  // below relies on.
  std::vector<std::string> commands;
  std::vector<json> answers;
  // The answer to the nth (from 0) command that reads exactly `command`.
  json to(const std::string& command, int nth = 0) const {
    // The && skips nth-- unless the text matches, so nth counts down on matches only. For "events"
    // with nth 1, the first match lowers it to 0 and the second is returned. Both sizes bound the
    // loop, since a session that stopped early leaves fewer answers than commands.
    for (std::size_t i = 0; i < commands.size() && i < answers.size(); ++i)
      if (commands[i] == command && nth-- == 0) return answers[i];
    // This records a failure without stopping the test, so the caller still gets an object, with
    // an empty shown list, to go on with.
    ADD_FAILURE() << "no answer to \"" << command << "\" number " << nth;
    return json::object({{"shown", json::array()}});
  }
};

Played play(const std::string& saveDir, const std::vector<std::string>& commands) {
  Played played{commands,
                testing_support::playHeadless(saveDir, testing_support::scriptOf(commands))};
  EXPECT_EQ(played.answers.size(), commands.size());
  return played;
}

TEST(MenusScenario, AKeyFromAnAdvertAProfileChosenAndTheOptionsKeptAfterARestart) {
  testing_support::TempDirectory saves;
  // The order matters: "events" is asked before the advert, after it and at the end, and "state"
  // before and after the two switches. The checks below pick them by that count.
  const auto a = play(saves.path(),
                      {"wait-until scene Scenes/Onboarding",
                       "frames 1",  // the scene binds its buttons as it starts
                       "events", "tap GetkeyButton", "frames 1", "events", "tap SelectMaleButton",
                       "tap NerdCard/SelectButton", "wait-until scene Scenes/Outdoor-1", "frames 1",
                       "state", "tap TopBar/GearButton", "tap SoundOn", "tap HapticOn", "state",
                       "tap Options/CloseButton", "events"});
  EXPECT_EQ(a.to("events")["events"], json::array()) << "the start logs nothing";
  // Each "events" answer holds what was logged since the one before: the advert's reward is here
  // and no longer in the third. Comparing parsed JSON ignores the spacing, but the order of the
  // params counts.
  EXPECT_EQ(a.to("events", 1)["events"], json::parse(R"([{"name":"rv_complete",
      "params":[["Description","Key OnBoarding"],["Level",0]]}])"));
  EXPECT_EQ(a.to("events", 2)["events"], json::array()) << "the menus log no other event";
  const json chosen = a.to("state");
  EXPECT_EQ(chosen["userData"]["KeyCount"], 1);
  EXPECT_EQ(chosen["selectedProfile"]["ProfileType"], "Nerd");
  EXPECT_EQ(chosen["selectedProfile"]["Male"], true);
  EXPECT_EQ(chosen["firstPlay"], false);
  EXPECT_TRUE(isShown(chosen, "TopBar/KeyButton/KeyCountValue"));
  // The buttons are named for the current setting: tapping SoundOn turns the sound off and puts
  // SoundOff in its place.
  const json toggled = a.to("state", 1);
  EXPECT_EQ(toggled["masterVolume"], 0.0);
  EXPECT_EQ(toggled["userData"]["SoundOff"], true);
  EXPECT_EQ(toggled["userData"]["HapticOff"], true);
  EXPECT_TRUE(isShown(toggled, "Options/Sheet/SoundOff"));
  EXPECT_FALSE(isShown(toggled, "Options/Sheet/SoundOn"));

  // A restart: the start routing goes back to the profile's outdoor scene, silent.
  const auto b =
      play(saves.path(),
           {"wait-until scene Scenes/Outdoor-1", "frames 1", "state", "tap TopBar/ProfileButton",
            "sounds", "tap JourneyMap/NerdCard/SelectButton", "tap TopBar/GearButton", "state",
            "tap SoundOff", "tap Options/CloseButton", "tap TopBar/KeyButton", "sounds"});
  // The volume is read before this run taps any switch, so the 0 can only come from what the first
  // run saved.
  EXPECT_EQ(b.to("state")["masterVolume"], 0.0);
  EXPECT_EQ(b.to("sounds")["sounds"], json::array()) << "the journey's choice plays at volume 0";
  EXPECT_TRUE(isShown(b.to("state", 1), "Options/Sheet/SoundOff"));
  EXPECT_TRUE(isShown(b.to("state", 1), "Options/Sheet/HapticOff"));
  // Tapping SoundOff has turned the sound on again by now, so the key button's tap is heard at
  // full volume.
  EXPECT_EQ(b.to("sounds", 1)["sounds"], json::parse(R"([{"sound":"choice","volume":1.0}])"));
}

TEST(MenusScenario, WhereConsentAppliesItsDialogOpensAtTheFirstStartAndTheOptionsOfferItAgain) {
  testing_support::TempDirectory saves;
  // The region is on disk before the session starts, as the temporary stream closes at the end of
  // this statement.
  std::ofstream(saves.file(data::kPreferencesFile)) << R"({"region": "DE"})";
  const auto a =
      play(saves.path(),
           {"wait-until scene Scenes/Onboarding", "frames 1",
            "wait-until shown ConsentDialog/Sheet/Accept", "state",
            "tap ConsentDialog/Sheet/Accept", "tap SelectFemaleButton", "tap NerdCard/SelectButton",
            "wait-until scene Scenes/Outdoor-1", "frames 1", "tap TopBar/GearButton", "state"});
  // The first state is taken while the dialog is open, before Accept is tapped; the second comes
  // after the profile is chosen and the options are open.
  EXPECT_EQ(a.to("state")["userData"]["IsGDPRCountry"], true);
  EXPECT_TRUE(isShown(a.to("state", 1), "Options/Sheet/ShowGDPRButton"));
  EXPECT_FALSE(isShown(a.to("state", 1), "ConsentDialog"));
  // The session has ended by the time play returns, so this reads what it left on disk.
  std::ifstream file(saves.file(data::kPreferencesFile));
  EXPECT_EQ(json::parse(file)["consent"], "accepted");

  // The same folder again, now with the answer saved. The state is taken before ShowGDPRButton is
  // tapped, so it shows whether the dialog opened by itself; the last wait expects it on request.
  const auto b = play(saves.path(), {"wait-until scene Scenes/Outdoor-1", "frames 1", "state",
                                     "tap TopBar/GearButton", "tap ShowGDPRButton",
                                     "wait-until shown ConsentDialog/Sheet/Decline"});
  EXPECT_FALSE(isShown(b.to("state"), "ConsentDialog")) << "answered once, it stays closed";
}

}  // namespace
