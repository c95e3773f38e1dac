// The whole game through the driver, on the shipped content and a clean save folder.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "TempDirectory.h"
#include "app/core/GameSession.h"
#include "app/driver/Driver.h"
#include "platform/Localization.h"

namespace {

std::vector<nlohmann::json> play(const std::string& saveDir, const std::string& script) {
  app::Options options;
  options.mode = app::Options::Mode::Headless;
  options.saveDir = saveDir;
  std::istringstream in(script);
  std::ostringstream out, err;
  EXPECT_EQ(app::runHeadless(options, in, out, err), 0) << err.str();
  std::vector<nlohmann::json> answers;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) answers.push_back(nlohmann::json::parse(line));
  return answers;
}

TEST(GameStart, ACleanDeviceGoesFromTheFirstSceneToTheOnboardingWithItsStartingRecords) {
  testing_support::TempDirectory saves;
  const auto answers = play(saves.path(), "state\nframes 3\nstate\n");
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0]["scene"], "Scenes/Scene0");
  EXPECT_EQ(answers[2]["scene"], "Scenes/Onboarding");
  EXPECT_EQ(answers[2]["firstPlay"], true);
  EXPECT_EQ(answers[2]["userData"]["MoneyAmount"], 100);
  EXPECT_EQ(answers[2]["selectedProfile"]["ProfileType"], "Nerd");
}

TEST(GameStart, TheDebugPanelJumpsIntoARunThatTheStartRoutingResumes) {
  testing_support::TempDirectory saves;
  auto answers = play(saves.path(), "frames 3\ndebug-lines\n");
  ASSERT_EQ(answers.size(), 2u);
  std::string jump;
  for (const auto& line : answers[1]["lines"])
    if (line["kind"] == "button" && line["text"].get<std::string>().rfind("C0 - Chance", 0) == 0)
      jump = line["text"];
  ASSERT_FALSE(jump.empty()) << answers[1].dump();
  // A jump saves the empty selected profile's own file only; nothing was selected yet, so
  // the routing still sends a first player to the onboarding.
  answers = play(saves.path(), "frames 3\ndebug \"" + jump + "\"\nframes 3\nstate\n");
  EXPECT_EQ(answers.back()["scene"], "Scenes/Onboarding");
  EXPECT_EQ(answers.back()["firstPlay"], true);
}

TEST(GameStart, TheScreensLookUpThePacksTextsByTheirCount) {
  testing_support::TempDirectory saves;
  app::Options options;
  options.saveDir = saves.path();
  std::string error;
  const auto session = app::startGameSession(options, error);
  ASSERT_TRUE(session) << error;
  const auto& texts = session->engine->localization();
  EXPECT_EQ(texts.textWithNumber("Question Result 1 - direction", 1), "Oops! 1 step back.");
  EXPECT_EQ(texts.textWithNumber("Question Result 1 - direction", 3), "Oops! 3 steps back.");
}

TEST(GameStart, TheContentCommandAnswersTheShippedCatalog) {
  testing_support::TempDirectory saves;
  const auto answers = play(saves.path(), "content\n");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0]["ok"], true);
  EXPECT_EQ(answers[0]["SchoolLevelsForMale"].size(), 9u);
  EXPECT_EQ(answers[0]["OutdoorScenes"].size(), 3u);
}

}  // namespace
