// The driver's `content` command answers the loaded pack as the game reads it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "app/driver/Driver.h"
#include "data/ContentFixture.h"

namespace {

using content_fixture::json;

// Runs the whole driver on a script of one command; the input ends after it, which lets runDriver
// return. Parsing the output as one JSON value also means that nothing else may be printed beside
// the answer. A null pack stands for a driver started without content.
json answerTo(platform::Engine& engine, const data::ContentPack* pack) {
  std::istringstream in("content\n");
  std::ostringstream out;
  app::DriverSetup setup;
  setup.content = pack;
  app::runDriver(engine, in, out, setup);
  return json::parse(out.str());
}

TEST(ContentCommand, AnswersLevelListsStopPointsAndCatalogValues) {
  content_fixture::TempDir dir;
  content_fixture::PackFiles{}.write(dir.path());
  platform::Engine engine;
  const auto pack = data::loadContent(engine, dir.path());
  const json answer = answerTo(engine, pack.get());

  // Stops here on a refused command and prints the answer, since the lookups below need the pack's
  // fields.
  ASSERT_TRUE(answer["ok"]) << answer.dump();
  const json& rich = answer["SchoolLevelsForFemale"][0];
  EXPECT_EQ(rich["AssetName"], "rich-1");
  EXPECT_EQ(rich["ProfileType"], "Rich");
  const json& question = rich["StopPoints"][0];
  EXPECT_EQ(question["StopType"], "Question");
  EXPECT_EQ(question["hasObject"], true);
  EXPECT_EQ(question["hasImage"], false);
  // Whole objects are compared, so a field added to or dropped from an option's answer fails the
  // test as surely as a wrong value.
  EXPECT_EQ(question["Options"][0],
            json::parse(R"({"Title":"a1","Move":2,"MoveType":"Run","RewardActive":false,
                "FakeAnswerCount":3,"Scores":[{"PersonalityType":"Diligence","Score":5}]})"));
  EXPECT_EQ(rich["StopPoints"][1]["CharacterItem"],
            json::parse(R"({"ItemUniqName":"cap","Container":"CharacterContainer"})"));
  EXPECT_EQ(rich["StopPoints"][2]["SkipByQuestions"][0]["Options"].size(), 3u);
  EXPECT_EQ(answer["OutdoorScenes"], json::array({"Scenes/Outdoor-1"}));
  EXPECT_EQ(answer["KindnessRewardPoint"], 40);
  EXPECT_EQ(answer["KeyForRich"], 3);
}

// Without a pack the command still answers in JSON, with ok false and an error naming the option
// to use, so a script reading the answers does not lose its place.
TEST(ContentCommand, SaysHowToLoadAPackWhenNoneIsLoaded) {
  platform::Engine engine;
  const json answer = answerTo(engine, nullptr);
  EXPECT_EQ(answer["ok"], false);
  EXPECT_THAT(answer["error"].get<std::string>(), ::testing::HasSubstr("--content DIR"));
}

}  // namespace
