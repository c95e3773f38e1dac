#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "platform/HeadlessAdsKit.h"

namespace {

using data::kSelectedProfileFile;
using data::kUserDataFile;
using data::profileFileName;
using testing_support::StoreFixture;
using Vantorel::Helpers::PersonalityType;
using Vantorel::Helpers::ProfileType;
using Vantorel::Models::PersonalityScore;
using Vantorel::Models::UserProfile;

using Store = StoreFixture;

TEST_F(Store, AFirstStartWritesTheUserDataAndCountsAsFirstPlay) {
  auto& store = reload();
  EXPECT_TRUE(store.FirstPlay);
  const auto saved = userDataIn(kUserDataFile);
  EXPECT_EQ(saved.KeyCount, 0);
  EXPECT_EQ(saved.MoneyAmount, 100);
  EXPECT_FALSE(saved.IsGDPRCountry);
  EXPECT_FALSE(fileExists(kSelectedProfileFile));
}

TEST_F(Store, NewProfilesGetTheirStartingValuesAndOnlyTheirOwnFile) {
  auto& store = reload();
  for (ProfileType type : Vantorel::Helpers::kProfileTypes)
    for (bool male : {true, false}) {
      const auto profile = store.GetUserProfile(type, male);
      const UserProfile saved = profileIn(profileFileName(type, male));
      EXPECT_EQ(saved, *profile);
      EXPECT_EQ(saved.Locked, type != ProfileType::Nerd) << profileFileName(type, male);
      EXPECT_EQ(saved.Male, male);
      EXPECT_EQ(saved.LevelIndex, 0);
      EXPECT_EQ(saved.ActiveStep, 0);
      EXPECT_EQ(saved.PersonalityScores, Vantorel::Models::freshScores());
      EXPECT_FALSE(saved.CharacterItems.has_value());
      EXPECT_FALSE(saved.PersonlityAwards.has_value());
    }
  EXPECT_EQ(profileFileName(ProfileType::Cool, true), "/profile_Cool_True_.save");
  EXPECT_FALSE(fileExists(kSelectedProfileFile)) << "nothing was selected";
}

TEST_F(Store, OpeningTheFemaleNerdListOnACleanDeviceSelectsNobody) {
  auto& store = reload();
  store.SetUserProfile(store.GetUserProfile(ProfileType::Nerd, false));
  EXPECT_FALSE(fileExists(kSelectedProfileFile));
  EXPECT_TRUE(reload().FirstPlay);
}

TEST_F(Store, SavingTheSelectedProfileRewritesBothCopiesAndOthersOnlyTheirOwn) {
  auto& store = reload();
  auto cool = store.GetUserProfile(ProfileType::Cool, true);
  store.SetSelectedProfile(cool);
  cool->ActiveStep = 12;
  store.SetUserProfile(cool);
  EXPECT_EQ(bytesOf(kSelectedProfileFile), bytesOf(profileFileName(ProfileType::Cool, true)));

  auto rich = store.GetUserProfile(ProfileType::Rich, true);
  rich->ActiveStep = 40;
  store.SetUserProfile(rich);
  EXPECT_EQ(profileIn(kSelectedProfileFile).ProfileType, ProfileType::Cool);
  EXPECT_EQ(profileIn(kSelectedProfileFile).ActiveStep, 12);

  auto& next = reload();
  EXPECT_FALSE(next.FirstPlay);
  EXPECT_EQ(next.SelectedProfile->ActiveStep, 12);
}

TEST_F(Store, EachReadGivesADistinctRecordWithEqualContents) {
  auto& store = reload();
  auto a = store.GetUserProfile(ProfileType::Rich, false);
  auto b = store.GetUserProfile(ProfileType::Rich, false);
  EXPECT_NE(a, b);
  EXPECT_EQ(*a, *b);
}

TEST_F(Store, RemovingAllGameDataStartsTheNextSceneAfresh) {
  auto& store = reload();
  store.UserData->MoneyAmount = 450;
  store.SaveGame(store.UserData);
  store.SetSelectedProfile(store.GetUserProfile(ProfileType::Nerd, true));
  store.RemoveAllGame();
  EXPECT_EQ(store.UserData->MoneyAmount, 450) << "records in memory stay";
  auto& next = reload();
  EXPECT_TRUE(next.FirstPlay);
  EXPECT_EQ(next.UserData->MoneyAmount, 100);
  EXPECT_EQ(*next.GetUserProfile(ProfileType::Cool, false),
            Vantorel::Managers::newProfile(ProfileType::Cool, false));
}

TEST_F(Store, TheConsentDialogOpeningReachesOnlyTheCurrentScenesStore) {
  reload();
  auto& current = reload();
  auto& kit = dynamic_cast<platform::HeadlessAdsKit&>(engine_.ads());
  EXPECT_EQ(kit.consentListenerCount(), 1u) << "the first scene's store took its listener with it";
  kit.openConsentDialog();
  engine_.step(1.0f / 60);
  EXPECT_TRUE(current.UserData->IsGDPRCountry);
  EXPECT_TRUE(userDataIn(kUserDataFile).IsGDPRCountry);
}

// --- Damaged files -------------------------------------------------------------------------

struct Damage {
  const char* name;
  std::vector<std::uint8_t> (*spoil)(std::vector<std::uint8_t>);
};

const Damage kDamages[] = {
    {"truncated",
     [](std::vector<std::uint8_t> b) {
       return std::vector<std::uint8_t>(b.begin(), b.begin() + b.size() / 2);
     }},
    {"empty", [](std::vector<std::uint8_t>) { return std::vector<std::uint8_t>{}; }},
    {"garbage",
     [](std::vector<std::uint8_t> b) {
       for (auto& byte : b) byte = static_cast<std::uint8_t>(byte * 31 + 7);
       return b;
     }},
    {"another record", [](std::vector<std::uint8_t>) { return data::encodeUserData({}); }},
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class DamagedProfileFile : public StoreFixture, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedProfileFile, IsSetAsideAndRecoveredFromTheSelectedCopy) {
  auto& store = reload();
  auto nerd = store.GetUserProfile(ProfileType::Nerd, true);
  store.SetSelectedProfile(nerd);
  nerd->ActiveStep = 33;
  store.SetUserProfile(nerd);
  const std::string file = profileFileName(ProfileType::Nerd, true);
  const auto good = bytesOf(file);
  writeBytes(file, GetParam().spoil(good));

  auto& next = reload();
  warnings();
  const auto recovered = next.GetUserProfile(ProfileType::Nerd, true);
  const std::string log = warnings();
  EXPECT_EQ(recovered->ActiveStep, 33);
  EXPECT_EQ(profileIn(file).ActiveStep, 33) << "the file is written again";
  EXPECT_TRUE(fileExists(file + ".corrupt-1")) << "nothing is lost";
  EXPECT_NE(log.find(file), std::string::npos) << log;
  EXPECT_NE(log.find("moved aside"), std::string::npos) << log;
}

TEST_P(DamagedProfileFile, OfAnUnselectedProfileStartsItOver) {
  auto& store = reload();
  auto rich = store.GetUserProfile(ProfileType::Rich, false);
  rich->LevelIndex = 2;
  store.SetUserProfile(rich);
  const std::string file = profileFileName(ProfileType::Rich, false);
  writeBytes(file, GetParam().spoil(bytesOf(file)));
  const auto recovered = reload().GetUserProfile(ProfileType::Rich, false);
  EXPECT_EQ(*recovered, Vantorel::Managers::newProfile(ProfileType::Rich, false));
  EXPECT_TRUE(fileExists(file + ".corrupt-1"));
}

INSTANTIATE_TEST_SUITE_P(Store, DamagedProfileFile, ::testing::ValuesIn(kDamages),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (auto& c : n)
                             if (c == ' ') c = '_';
                           return n;
                         });

TEST_F(Store, ADamagedSelectedCopyIsRecoveredFromTheProfileSavedWithIt) {
  auto& store = reload();
  store.GetUserProfile(ProfileType::Nerd, true);  // an older, unrelated profile file
  auto cool = store.GetUserProfile(ProfileType::Cool, false);
  cool->Locked = false;
  store.SetSelectedProfile(cool);
  cool->ActiveStep = 9;
  store.SetUserProfile(cool);
  writeBytes(kSelectedProfileFile, {0, 1, 2});

  auto& next = reload();
  EXPECT_FALSE(next.FirstPlay);
  EXPECT_EQ(next.SelectedProfile->ProfileType, ProfileType::Cool);
  EXPECT_EQ(next.SelectedProfile->ActiveStep, 9);
  EXPECT_TRUE(fileExists(std::string(kSelectedProfileFile) + ".corrupt-1"));
}

TEST_F(Store, ADamagedUserDataFileGetsTheStartingValues) {
  reload();
  writeBytes(kUserDataFile, {0, 1, 0, 0, 0});
  auto& next = reload();
  EXPECT_EQ(next.UserData->MoneyAmount, 100);
  EXPECT_EQ(userDataIn(kUserDataFile).MoneyAmount, 100);
  EXPECT_TRUE(fileExists(std::string(kUserDataFile) + ".corrupt-1"));
}

TEST_F(Store, AFailedWriteKeepsThePreviousFileAndTheGameGoesOn) {
  auto& store = reload();
  store.UserData->KeyCount = 2;
  store.SaveGame(store.UserData);
  // A folder where the temporary file would go makes the next write fail, even for root.
  std::filesystem::create_directory(
      dir_.file(std::string(kUserDataFile) + ".tmp-" + std::to_string(::getpid())));
  warnings();
  store.UserData->KeyCount = 5;
  auto kept = store.SaveGame(store.UserData);
  EXPECT_EQ(kept->KeyCount, 5) << "the record in memory goes on";
  EXPECT_EQ(userDataIn(kUserDataFile).KeyCount, 2) << "the old file is intact";
  EXPECT_NE(warnings().find("could not save /userdata.save"), std::string::npos);
}

// --- Values that break the invariants --------------------------------------------------------

struct Breakage {
  const char* name;
  void (*breakIt)(UserProfile&);
  void (*check)(const UserProfile&);
};

const Breakage kBreakages[] = {
    {"negative level index", [](UserProfile& p) { p.LevelIndex = -4; },
     [](const UserProfile& p) { EXPECT_EQ(p.LevelIndex, 0); }},
    {"missing score entry",
     [](UserProfile& p) { p.PersonalityScores->erase(p.PersonalityScores->begin() + 1); },
     [](const UserProfile& p) {
       ASSERT_NE(p.score(PersonalityType::Kindness), nullptr);
       EXPECT_EQ(p.score(PersonalityType::Kindness)->Score, 20);
       EXPECT_EQ(p.PersonalityScores->size(), 4u);
     }},
    {"repeated score entry",
     [](UserProfile& p) {
       p.PersonalityScores->push_back({PersonalityType::Diligence, 99, 0});
     },
     [](const UserProfile& p) {
       EXPECT_EQ(p.PersonalityScores->size(), 4u);
       EXPECT_EQ(p.score(PersonalityType::Diligence)->Score, 20) << "the first entry is kept";
     }},
    {"score type out of range",
     [](UserProfile& p) {
       (*p.PersonalityScores)[0].PersonalityType = static_cast<PersonalityType>(9);
     },
     [](const UserProfile& p) {
       EXPECT_EQ(p.PersonalityScores->size(), 4u);
       EXPECT_NE(p.score(PersonalityType::Diligence), nullptr);
     }},
    {"profile type out of range",
     [](UserProfile& p) { p.ProfileType = static_cast<ProfileType>(7); },
     [](const UserProfile& p) { EXPECT_EQ(p.ProfileType, ProfileType::Cool); }},
    {"absent score list", [](UserProfile& p) { p.PersonalityScores.reset(); },
     [](const UserProfile& p) { EXPECT_EQ(p.PersonalityScores, Vantorel::Models::freshScores()); }},
};

void PrintTo(const Breakage& b, std::ostream* os) { *os << b.name; }

class BrokenProfileValues : public StoreFixture, public ::testing::WithParamInterface<Breakage> {};

TEST_P(BrokenProfileValues, AreRepairedWhereTheyAreReadWithAWarning) {
  const std::string file = profileFileName(ProfileType::Cool, true);
  UserProfile broken = Vantorel::Managers::newProfile(ProfileType::Cool, true);
  GetParam().breakIt(broken);
  writeBytes(file, data::encodeUserProfile(broken));
  auto& store = reload();
  warnings();
  const auto read = store.GetUserProfile(ProfileType::Cool, true);
  GetParam().check(*read);
  EXPECT_NE(warnings().find(file), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Store, BrokenProfileValues, ::testing::ValuesIn(kBreakages),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (auto& c : n)
                             if (c == ' ') c = '_';
                           return n;
                         });

}  // namespace
