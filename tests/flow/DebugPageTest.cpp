/*
 * Drives the ads kit's debug panel page in a running engine and checks its listing, its jump
 * buttons and its two data tools. Buttons are pressed by the text that the page lists, so the
 * labels asserted in the listing test are also the keys the other tests use. The plain tests first
 * select the male Cool profile, whose line the page then lists; the parameterised test leaves the
 * choice open and compares the files on disk with an expected record.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>

#include "FlowFixture.h"
#include "data/SaveCodec.h"
#include "data/SaveFileNames.h"
#include "platform/AdsKit.h"
#include "services/GameDataDebugPage.h"

namespace {

using testing_support::FlowFixture;
using Vantorel::Helpers::ProfileType;
using Vantorel::Managers::GameDataDebugPage;

class DebugPage : public FlowFixture {
 protected:
  std::vector<std::string> page() {
    std::vector<std::string> texts;
    for (const auto* entry : engine.ads().debugPanel().page(GameDataDebugPage::kPage))
      texts.push_back(entry->text);
    return texts;
  }
  // The frame lets a scene change asked for by the button happen before the caller looks. A failed
  // ASSERT returns from this helper alone; the calling test carries on.
  void press(const std::string& label) {
    ASSERT_TRUE(engine.ads().debugPanel().pressButton(GameDataDebugPage::kPage, label)) << label;
    frames(1);
  }
  // Selects between two loads: the first gives a store to select in, the second lets the page be
  // listed with the selection already made.
  void selectMaleCool() {
    engine.loadSceneNow("Scenes/Onboarding");
    store().SetSelectedProfile(store().GetUserProfile(ProfileType::Cool, true));
    engine.loadSceneNow("Scenes/Onboarding");
    frames(1);
  }
};

TEST_F(DebugPage, ListsTheToolsAndAJumpButtonPerStopPointOfTheSelectedLine) {
  selectMaleCool();
  // Level headings count from one and the C numbers from zero. The trailing space belongs to each
  // jump label, and the tests that press one pass it too.
  EXPECT_EQ(page(), (std::vector<std::string>{
                        "-general-", "Remove All Game Data", "Unlock All Characters",
                        "-cool-male-settings-", "-cool level 1-", "C0 - Question (step 8) ",
                        "C0 - Chance (step 13) ", "C0 - ChapterCompleted (step 33) ",
                        "-cool level 2-", "C1 - ChapterCompleted (step 18) ", "-cool level 3-",
                        "C2 - ChapterCompleted (step 18) ", "-cool level 4-",
                        "C3 - ChapterCompleted (step 18) "}));
}

TEST_F(DebugPage, AJumpLandsWhereItsLabelSaysAndNeverBelowZero) {
  // Later labels move with the first stop point: 8, 13 and 33 in the listing become -1, 4 and 24,
  // each 9 less. The -1 then lands on step 0.
  cool1.StopPoints[0].Step = 1;  // a stop point one step from the start: label (step -1)
  selectMaleCool();
  struct Jump {
    std::string label;
    int activeStep;
  };
  for (const Jump& jump :
       {Jump{"C0 - Chance (step 4) ", 4}, Jump{"C0 - ChapterCompleted (step 24) ", 24},
        Jump{"C0 - Question (step -1) ", 0}}) {
    press(jump.label);
    EXPECT_EQ(engine.sceneName(), "Scenes/Start");
    EXPECT_EQ(store().GetUserProfile(ProfileType::Cool, true)->ActiveStep, jump.activeStep)
        << jump.label;
    EXPECT_EQ(store().SelectedProfile->ActiveStep, jump.activeStep);
    frames(2);  // the start scene routes on
  }
}

TEST_F(DebugPage, RemovingAllGameDataLeadsTheStartRoutingToTheOnboarding) {
  selectMaleCool();
  press("Remove All Game Data");
  frames(2);
  EXPECT_EQ(engine.sceneName(), "Scenes/Onboarding");
  EXPECT_TRUE(store().FirstPlay);
}

TEST_F(DebugPage, UnlockingAllCharactersUnlocksSixFilesAndKeepsEverythingElse) {
  selectMaleCool();
  auto rich = store().GetUserProfile(ProfileType::Rich, false);
  // Progress and items to lose: an unlock that replaced the record instead of changing its lock
  // would fail the comparisons below.
  rich->ActiveStep = 21;
  rich->CharacterItems = std::vector<std::string>{"guitar"};
  store().SetUserProfile(rich);
  press("Unlock All Characters");
  for (ProfileType type : Vantorel::Helpers::kProfileTypes)
    for (bool male : {true, false}) EXPECT_FALSE(store().GetUserProfile(type, male)->Locked);
  const auto richAfter = store().GetUserProfile(ProfileType::Rich, false);
  EXPECT_EQ(richAfter->ActiveStep, 21);
  EXPECT_EQ(richAfter->CharacterItems, rich->CharacterItems);
}

TEST_F(DebugPage, HoldsOnlyTheLiveStoresEntriesAcrossSceneLoadsAndEveryButtonWorks) {
  selectMaleCool();
  const auto firstPage = page();
  for (const char* scene :
       {"Scenes/Onboarding", "Scenes/Outdoor-1", "Scenes/GameScene", "Scenes/Onboarding"}) {
    engine.loadSceneNow(scene);
    frames(1);
    EXPECT_EQ(page(), firstPage) << "after loading " << scene;
  }
  // A jump or a tool changes the stored data, and Remove All Game Data is the first button in the
  // list, so each button gets a freshly loaded scene and a new selection. Three further frames
  // take in the start routing.
  for (const std::string& label : firstPage) {
    if (label.front() == '-') continue;
    engine.loadSceneNow("Scenes/Onboarding");
    frames(1);
    selectMaleCool();
    press(label);
    frames(3);
  }
  EXPECT_EQ(page().size(), firstPage.size());
}

// Before any profile is chosen the page lists the empty record's line (female Nerd); a jump
// then plays that profile from its real record, whatever it already holds.
struct FirstPlayJump {
  const char* name;
  std::optional<Vantorel::Models::UserProfile> onDisk;  // the female Nerd file, if any
};

Vantorel::Models::UserProfile femaleNerdWithProgress() {
  auto profile = Vantorel::Managers::newProfile(ProfileType::Nerd, false);
  profile.CharacterItems = std::vector<std::string>{"guitar", "backpack-blue"};
  profile.PersonlityAwards = std::vector<std::string>{"Kindness"};
  profile.score(Vantorel::Helpers::PersonalityType::Kindness)->Score = 55;
  return profile;
}

const FirstPlayJump kFirstPlayJumps[] = {
    {"clean device", std::nullopt},
    {"female Nerd with progress", femaleNerdWithProgress()},
};

void PrintTo(const FirstPlayJump& j, std::ostream* os) { *os << j.name; }

class JumpBeforeAnyChoice : public DebugPage, public ::testing::WithParamInterface<FirstPlayJump> {
 protected:
  // Reads the bytes past the store, so the test sees what was really written. A file that cannot
  // be opened gives an empty vector.
  Vantorel::Models::UserProfile profileIn(const std::string& name) {
    std::ifstream in(dir.file(name), std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    return data::decodeUserProfile(bytes.data(), bytes.size());
  }
};

TEST_P(JumpBeforeAnyChoice, PlaysTheListedProfileFromItsRealRecord) {
  const std::string file = data::profileFileName(ProfileType::Nerd, false);
  if (GetParam().onDisk) {
    const auto bytes = data::encodeUserProfile(*GetParam().onDisk);
    // The stream is a temporary, closed at the end of the statement, so the whole file is written
    // before the scene load below.
    std::ofstream(dir.file(file), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  engine.loadSceneNow("Scenes/Onboarding");
  frames(1);
  // Holds in both cases: a female Nerd file alone does not count as a choice made.
  ASSERT_TRUE(store().FirstPlay);
  press("C0 - Question (step 8) ");
  frames(2);
  EXPECT_EQ(engine.sceneName(), "Scenes/GameScene") << "the start routing resumes the jump";
  EXPECT_FALSE(store().FirstPlay);

  auto expected =
      GetParam().onDisk.value_or(Vantorel::Managers::newProfile(ProfileType::Nerd, false));
  // The step is the one field the jump may change; both the record's file and the selected copy
  // must match.
  expected.ActiveStep = 8;
  EXPECT_EQ(profileIn(file), expected)
      << "nothing the record held is lost; a new one has its scores";
  EXPECT_EQ(profileIn(data::kSelectedProfileFile), expected);
}

INSTANTIATE_TEST_SUITE_P(DebugPage, JumpBeforeAnyChoice, ::testing::ValuesIn(kFirstPlayJumps),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (auto& c : n)
                             if (c == ' ') c = '_';
                           return n;
                         });

}  // namespace
