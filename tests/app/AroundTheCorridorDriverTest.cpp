// The scenes around the corridor through the driver, on the shipped content, from save files
// an earlier session left: a profile walked through its outdoor scene into the school, and a
// failed level restarted from the sad ending.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "DriverScript.h"
#include "TempDirectory.h"
#include "data/GameDataController.h"
#include "data/SaveCodec.h"
#include "data/SaveFileNames.h"
#include "data/SceneNames.h"

namespace {

using nlohmann::json;
using testing_support::shownEntry;
using Vantorel::Helpers::PersonalityType;
using Vantorel::Helpers::ProfileType;
using Vantorel::Models::UserProfile;

// Gives each test its own save folder, fills it as an earlier session would have, and plays a
// driver script over it. GoogleTest builds a new fixture per test, so no saves leak from one to
// the next.
class AroundTheCorridorDriver : public ::testing::Test {
 protected:
  // The profile as its own file and the selected one.
  void saveSelected(const UserProfile& profile) {
    const auto bytes = data::encodeUserProfile(profile);
    // The explicit std::string gives both list elements one type, which the loop's braced list
    // needs. Each stream is a temporary that closes at the end of its statement, so the bytes are
    // on disk before play() starts.
    for (const std::string& name : {data::profileFileName(profile.ProfileType, profile.Male),
                                    std::string(data::kSelectedProfileFile)})
      std::ofstream(saves.file(name), std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<json> play(const std::string& script, const std::string& scene = {}) {
    const auto answers = testing_support::playHeadless(saves.path(), script, scene);
    // EXPECT rather than ASSERT, so every refused command is reported and the answers still reach
    // the caller.
    for (const json& answer : answers) EXPECT_EQ(answer["ok"], true) << answer;
    return answers;
  }

  testing_support::TempDirectory saves;
};

TEST_F(AroundTheCorridorDriver, ASelectedProfileRunsThroughItsOutdoorSceneAndTheDoorIntoTheSchool) {
  auto profile = Vantorel::Managers::newProfile(ProfileType::Nerd, false);
  profile.LevelIndex = 1;
  saveSelected(profile);
  // There is one answer per command, counted from 0: 2 is "hold", 4 the wait for the corridor, 7
  // "state" and 8 "events".
  const auto answers = play(
      "wait-until scene Scenes/Outdoor-2 10\n"
      "wait-until shown TapAndHoldUI 200\n"  // standing still, the hint comes
      "hold\n"
      "wait-until gone TapAndHoldUI 20\n"
      "wait-until scene Scenes/GameScene 600\n"
      "release\n"
      "frames 2\n"
      "state\nevents\n");
  ASSERT_EQ(answers.size(), 9u);
  EXPECT_EQ(answers[2]["area"], "HUD/PressArea");
  // The script's own wait allows 600, so this is the tighter limit on the run.
  EXPECT_LT(answers[4]["frames"], 360) << "the door is a few seconds' run away";
  EXPECT_EQ(answers[7]["scene"], data::kGameScene);
  // LevelIndex counts from 0 while the scene name and the logged "Level" count from 1: index 1
  // goes with Outdoor-2 and level 2.
  EXPECT_EQ(answers[7]["selectedProfile"]["LevelIndex"], 1);
  EXPECT_EQ(answers[8]["events"][0]["name"], "Level Started") << "the corridor of level 2";
  EXPECT_EQ(answers[8]["events"][0]["params"][0], json::array({"Level", 2}));
}

TEST_F(AroundTheCorridorDriver, ASadEndingShowsTheWeakestScoreAndRestartsTheLevelWithFreshScores) {
  auto profile = Vantorel::Managers::newProfile(ProfileType::Cool, true);
  profile.Locked = false;
  profile.LevelIndex = 1;
  profile.ActiveStep = 12;
  // -3 lies below Diligence's 0, so Kindness is the score the ending should pick out.
  profile.score(PersonalityType::Kindness)->Score = -3;
  profile.score(PersonalityType::Diligence)->Score = 0;
  saveSelected(profile);
  const auto answers = play(
      "frames 1\nstate\n"
      "tap EndingUI/FailedPanel/RestartButton\n"
      "wait-until scene Scenes/Outdoor-2 10\n"  // the start routing sends it to the same level
      "state\nevents\n",
      data::kSadEndingScene);
  ASSERT_EQ(answers.size(), 6u);
  EXPECT_EQ(shownEntry(answers[1], "EndingUI/FailedPanel/ScoreSlot")["text"], "-3");
  EXPECT_EQ(shownEntry(answers[1], "EndingUI/FailedPanel/IconRing/PersonalityIconSlot")["image"],
            "emoji-hug");
  // The level stays the same while progress within it is cleared: ActiveStep goes from 12 to 0 and
  // Kindness from -3 to 20.
  const json& after = answers[4]["selectedProfile"];
  EXPECT_EQ(after["LevelIndex"], 1);
  EXPECT_EQ(after["ActiveStep"], 0);
  EXPECT_EQ(after["PersonalityScores"][1],
            json({{"PersonalityType", "Kindness"}, {"Score", 20}, {"TempScore", 0}}));
  const json& events = answers[5]["events"];
  // Exactly two events, the failure before the restart. The parameters are JSON arrays, so their
  // order is compared as well as their values.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0], json::parse(R"({"name":"Level Failed","params":[["Level",2],
      ["Description","Cool 2 - title"],["Profile","Cool"],["Profile_Gender","Male"]]})"));
  EXPECT_EQ(events[1], json::parse(R"({"name":"Level Restart","params":[["Level",2],
      ["Profile","Cool"],["Profile_Gender","Male"]]})"));
}

}  // namespace
