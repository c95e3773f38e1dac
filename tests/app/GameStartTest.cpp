// The whole game through the driver, on the shipped content and a clean save folder.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "HeadlessScript.h"
#include "TempDirectory.h"
#include "app/core/GameSession.h"
#include "data/GameDataController.h"
#include "data/SaveCodec.h"
#include "platform/Localization.h"

namespace {

using testing_support::playHeadless;

// The script's three commands give three answers in order: answers[0] is the state before any
// frame has run, answers[2] the state three frames later.
TEST(GameStart, ACleanDeviceGoesFromTheFirstSceneToTheOnboardingWithItsStartingRecords) {
  testing_support::TempDirectory saves;
  const auto answers = playHeadless(saves.path(), "state\nframes 3\nstate\n");
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0]["scene"], "Scenes/Scene0");
  EXPECT_EQ(answers[2]["scene"], "Scenes/Onboarding");
  EXPECT_EQ(answers[2]["firstPlay"], true);
  EXPECT_EQ(answers[2]["userData"]["MoneyAmount"], 100);
  EXPECT_EQ(answers[2]["selectedProfile"]["ProfileType"], "Nerd");
}

TEST(GameStart, TheDebugPanelJumpsIntoARunThatTheStartRoutingResumes) {
  testing_support::TempDirectory saves;
  auto answers = playHeadless(saves.path(), "frames 3\ndebug-lines\n");
  ASSERT_EQ(answers.size(), 2u);
  std::string jump;
  // rfind with position 0 matches only at the start of the text, so this is a prefix test. The
  // loop doesn't stop at a match: of several such buttons the last one is kept.
  for (const auto& line : answers[1]["lines"])
    if (line["kind"] == "button" && line["text"].get<std::string>().rfind("C0 - Chance", 0) == 0)
      jump = line["text"];
  ASSERT_FALSE(jump.empty()) << answers[1].dump();
  // Nothing is chosen yet, so the page lists the female Nerd profile; its file already holds
  // items, and the jump plays on from that record.
  auto nerd = Vantorel::Managers::newProfile(Vantorel::Helpers::ProfileType::Nerd, false);
  // The guitar marks the saved record: finding it after the jump shows that the run used this file
  // and not a fresh profile.
  nerd.CharacterItems = std::vector<std::string>{"guitar"};
  const auto bytes = data::encodeUserProfile(nerd);
  // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
  // before the next session reads the folder. Binary mode keeps the encoded bytes unchanged.
  std::ofstream(saves.file("/profile_Nerd_False_.save"), std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // A second session over the same folder. The label found in the first one goes between quotes
  // because it contains spaces.
  answers = playHeadless(saves.path(), "frames 3\ndebug \"" + jump + "\"\nframes 3\nstate\n");
  EXPECT_EQ(answers.back()["scene"], "Scenes/GameScene");
  EXPECT_EQ(answers.back()["firstPlay"], false);
  EXPECT_EQ(answers.back()["selectedProfile"]["CharacterItems"], nlohmann::json::array({"guitar"}));
  EXPECT_EQ(answers.back()["selectedProfile"]["PersonalityScores"].size(), 4u);
}

TEST(GameStart, ADebugPressRightAfterAnotherWaitsForThePageToComeBack) {
  testing_support::TempDirectory saves;
  const auto answers =
      playHeadless(saves.path(),
                   "frames 3\ndebug \"Remove All Game Data\"\n"
                   "debug \"Unlock All Characters\"\ndebug \"Remove All Game Data\"\n");
  // One answer for each command: answers[2] belongs to the unlock press, which comes straight
  // after the first removal, and answers[3] to the second removal.
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_EQ(answers[2]["ok"], true) << answers[2];
  EXPECT_GT(answers[2]["frames"], 1) << "the page was empty while the scene reloaded";
  EXPECT_EQ(answers[3]["ok"], true) << answers[3];
}

TEST(GameStart, TheScreensLookUpThePacksTextsByTheirCount) {
  testing_support::TempDirectory saves;
  app::Options options;
  options.saveDir = saves.path();
  std::string error;
  // This test starts the session directly, without a driver script, to reach the engine's texts. A
  // failed start returns nothing and leaves its reason in error.
  const auto session = app::startGameSession(options, error);
  ASSERT_TRUE(session) << error;
  const auto& texts = session->engine->localization();
  EXPECT_EQ(texts.textWithNumber("Question Result 1 - direction", 1), "Oops! 1 step back.");
  EXPECT_EQ(texts.textWithNumber("Question Result 1 - direction", 3), "Oops! 3 steps back.");
}

TEST(GameStart, TheContentCommandAnswersTheShippedCatalog) {
  testing_support::TempDirectory saves;
  const auto answers = playHeadless(saves.path(), "content\n");
  // No frames are run first: the catalog must be there as soon as the session has started.
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0]["ok"], true);
  EXPECT_EQ(answers[0]["SchoolLevelsForMale"].size(), 9u);
  EXPECT_EQ(answers[0]["OutdoorScenes"].size(), 3u);
}

}  // namespace
