// A profile whose LevelIndex stands at or past the end of its line has played every level:
// whoever reads the index first (a game closed during the last happy ending comes back
// through the start routing) starts the line over, and all of them in the same way.
#include <gtest/gtest.h>

#include <functional>

#include "AroundTheCorridorFixture.h"
#include "platform/Button.h"

namespace {

using testing_support::AroundTheCorridorFixture;
using Vantorel::Helpers::PersonalityType;
using Vantorel::Helpers::ProfileType;
using Vantorel::Models::UserProfile;

struct Reader {
  const char* name;
  // Reads the selected profile, then goes on as a player would.
  std::function<void(AroundTheCorridorFixture&)> read;
};
void PrintTo(const Reader& r, std::ostream* os) { *os << r.name; }

class EndOfLine : public AroundTheCorridorFixture, public ::testing::WithParamInterface<Reader> {
 public:
  void openScene(const std::string& scene) { open(scene); }
  void continueFromTheOffer() {
    frames(150);
    component<Vantorel::Managers::EndingHappyManager>().NoThanksButton->runActions();
    frames(1);
  }

 protected:
  // The male Cool profile of a line of four, with items, an award and its own scores.
  UserProfile playedProfile(int levelIndex) {
    UserProfile profile = selectProfile(ProfileType::Cool, true, levelIndex);
    profile.Locked = true;
    profile.CharacterItems = std::vector<std::string>{"guitar", "backpack-blue"};
    profile.PersonlityAwards = std::vector<std::string>{"Kindness"};
    profile.score(PersonalityType::Diligence)->Score = 41;
    profile.score(PersonalityType::Punishment)->Score = 0;
    saveSelected(profile);
    return profile;
  }
};

TEST_P(EndOfLine, StartsTheLineOverWithFreshScoresKeepingItemsAndAwards) {
  for (int levelIndex : {4, 6}) {
    const UserProfile before = playedProfile(levelIndex);
    GetParam().read(*this);
    engine.loadSceneNow(data::kGameScene);
    UserProfile expected = before;
    expected.LevelIndex = 0;
    expected.ActiveStep = 0;
    expected.Locked = false;
    expected.PersonalityScores = Vantorel::Models::freshScores();
    EXPECT_EQ(saved(ProfileType::Cool, true), expected) << "from level index " << levelIndex;
    EXPECT_EQ(*store().SelectedProfile, expected) << "the selected copy agrees";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Flow, EndOfLine,
    ::testing::Values(Reader{"StartRouting",
                             [](AroundTheCorridorFixture& f) {
                               static_cast<EndOfLine&>(f).openScene(data::kStartScene);
                             }},
                      Reader{"OutdoorScene",
                             [](AroundTheCorridorFixture& f) {
                               static_cast<EndOfLine&>(f).openScene(testing_support::kTestOutdoor);
                             }},
                      Reader{"HappyEnding",
                             [](AroundTheCorridorFixture& f) {
                               auto& test = static_cast<EndOfLine&>(f);
                               test.openScene(data::kHappyEndingScene);
                               test.continueFromTheOffer();
                             }},
                      Reader{"SadEnding",
                             [](AroundTheCorridorFixture& f) {
                               static_cast<EndOfLine&>(f).openScene(data::kSadEndingScene);
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the happy ending sees the line's end come, and says so.
TEST_F(EndOfLine, TheHappyEndingAfterTheLastLevelLogsAllLevelsCompletedAndOneLevelEarlierNot) {
  struct Case {
    int levelIndexOnArrival;
    int savedLevelIndex;
    bool allCompleted;
  };
  for (const Case& c : {Case{4, 0, true}, Case{3, 3, false}}) {
    ads().takeEvents();
    playedProfile(c.levelIndexOnArrival);
    open(data::kHappyEndingScene);
    continueFromTheOffer();
    const auto names = eventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "All Levels Completed"),
              c.allCompleted ? 1 : 0);
    const UserProfile after = saved(ProfileType::Cool, true);
    EXPECT_EQ(after.LevelIndex, c.savedLevelIndex);
    EXPECT_EQ(after.ActiveStep, 0);
    EXPECT_EQ(after.Locked, !c.allCompleted) << "unlocked when the line starts over";
  }
}

// The line is the profile's own gender's list: here the male one holds three Cool levels and
// the female one four.
TEST_F(EndOfLine, IsCountedInTheProfilesOwnGendersList) {
  pack.SchoolLevelsForMale.pop_back();
  for (bool male : {true, false}) {
    selectProfile(ProfileType::Cool, male, 3);
    open(data::kHappyEndingScene);
    continueFromTheOffer();
    EXPECT_EQ(saved(ProfileType::Cool, male).LevelIndex, male ? 0 : 3)
        << (male ? "the male line ends after three" : "the female line has a fourth level");
  }
}

// The reward's "rv_complete" comes before what the reward grants, so after the line's last
// level it comes before "All Levels Completed".
TEST_F(EndOfLine, TheRewardIsLoggedBeforeWhatItGrants) {
  playedProfile(4);
  open(data::kHappyEndingScene);
  frames(150);
  component<Vantorel::Managers::EndingHappyManager>().GetRewardButton->runActions();
  frames(1);
  EXPECT_EQ(eventNames(),
            (std::vector<std::string>{"Level Completed", "rv_complete", "All Levels Completed"}));
}

}  // namespace
