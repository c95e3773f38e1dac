#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FileModesApply.h"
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

std::string testName(const char* name) {
  std::string n = name;
  for (auto& c : n)
    if (c == ' ' || c == '-') c = '_';
  return n;
}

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

// A file spoiled in place, or (no spoil) a missing file.
struct Damage {
  const char* name;
  std::vector<std::uint8_t> (*spoil)(std::vector<std::uint8_t>);
};

const Damage kDamages[] = {
    {"missing", nullptr},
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

class DamagedProfileFile : public StoreFixture, public ::testing::WithParamInterface<Damage> {
 protected:
  void spoil(const std::string& file) {
    if (GetParam().spoil)
      writeBytes(file, GetParam().spoil(bytesOf(file)));
    else
      std::filesystem::remove(dir_.file(file));
  }
};

TEST_P(DamagedProfileFile, IsRecoveredFromTheSelectedCopyWithAWarning) {
  auto& store = reload();
  auto cool = store.GetUserProfile(ProfileType::Cool, true);
  cool->Locked = false;
  store.SetSelectedProfile(cool);
  cool->ActiveStep = 33;
  store.SetUserProfile(cool);
  const std::string file = profileFileName(ProfileType::Cool, true);
  spoil(file);

  warnings();
  const auto recovered = reload().GetUserProfile(ProfileType::Cool, true);
  const std::string log = warnings();
  EXPECT_EQ(recovered->ActiveStep, 33);
  EXPECT_FALSE(recovered->Locked);
  EXPECT_EQ(profileIn(file), *recovered) << "the file is written again";
  EXPECT_EQ(profileIn(kSelectedProfileFile), *recovered) << "the copy is kept";
  EXPECT_NE(log.find(file + " recovered from /selected_profile.save"), std::string::npos) << log;
  if (GetParam().spoil) {
    EXPECT_TRUE(fileExists(file + ".corrupt-1")) << "nothing is lost";
    EXPECT_NE(log.find("moved aside"), std::string::npos) << log;
  }
}

TEST_P(DamagedProfileFile, OfAnUnselectedProfileStartsItOver) {
  auto& store = reload();
  auto rich = store.GetUserProfile(ProfileType::Rich, false);
  rich->LevelIndex = 2;
  store.SetUserProfile(rich);
  const std::string file = profileFileName(ProfileType::Rich, false);
  spoil(file);
  const auto recovered = reload().GetUserProfile(ProfileType::Rich, false);
  EXPECT_EQ(*recovered, Vantorel::Managers::newProfile(ProfileType::Rich, false));
  EXPECT_EQ(fileExists(file + ".corrupt-1"), GetParam().spoil != nullptr);
}

INSTANTIATE_TEST_SUITE_P(Store, DamagedProfileFile, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return testName(info.param.name); });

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

// --- Files the store must not use or must not touch -------------------------------------------

std::string errorLines(platform::Log& log) {
  std::string all;
  for (const auto& line : log.takeLines())
    if (line.level == platform::Log::Level::Error) all += line.text + "\n";
  return all;
}

class UnreadableSaveFile;
struct Unreadable {
  const char* name;
  std::string file;
  void (*setUp)(UnreadableSaveFile&);
  // Starts the next scene with the file unreadable and plays on.
  void (*playOn)(UnreadableSaveFile&);
};

class UnreadableSaveFile : public StoreFixture, public ::testing::WithParamInterface<Unreadable> {
 public:
  using StoreFixture::engine_;
  using StoreFixture::profileIn;
  using StoreFixture::reload;

  void selectCoolMaleAtStep12() {
    auto& store = reload();
    auto cool = store.GetUserProfile(ProfileType::Cool, true);
    cool->Locked = false;
    cool->ActiveStep = 12;
    store.SetSelectedProfile(cool);
  }
};

const Unreadable kUnreadables[] = {
    {"user data", kUserDataFile,
     [](UnreadableSaveFile& t) {
       auto& store = t.reload();
       store.UserData->KeyCount = 3;
       store.UserData->MoneyAmount = 450;
       store.SaveGame(store.UserData);
     },
     [](UnreadableSaveFile& t) {
       auto& store = t.reload();
       EXPECT_EQ(store.UserData->MoneyAmount, 100) << "the starting values, in memory";
       store.UserData->KeyCount = 1;
       store.SaveGame(store.UserData);
       EXPECT_EQ(store.LoadGame()->KeyCount, 1) << "the game plays on in memory";
     }},
    {"unselected profile", profileFileName(ProfileType::Rich, false),
     [](UnreadableSaveFile& t) {
       auto& store = t.reload();
       auto rich = store.GetUserProfile(ProfileType::Rich, false);
       rich->Locked = false;
       rich->LevelIndex = 2;
       store.SetUserProfile(rich);
     },
     [](UnreadableSaveFile& t) {
       auto& store = t.reload();
       auto rich = store.GetUserProfile(ProfileType::Rich, false);
       EXPECT_EQ(*rich, Vantorel::Managers::newProfile(ProfileType::Rich, false));
       rich->Locked = false;
       store.SetUserProfile(rich);
       EXPECT_FALSE(store.GetUserProfile(ProfileType::Rich, false)->Locked);
     }},
    {"selected profile", profileFileName(ProfileType::Cool, true),
     [](UnreadableSaveFile& t) { t.selectCoolMaleAtStep12(); },
     [](UnreadableSaveFile& t) {
       auto& store = t.reload();
       EXPECT_EQ(store.GetUserProfile(ProfileType::Cool, true)->ActiveStep, 12)
           << "the selected copy is played in memory";
       store.SelectedProfile->ActiveStep = 13;
       store.SetUserProfile(store.SelectedProfile);
       EXPECT_EQ(store.GetUserProfile(ProfileType::Cool, true)->ActiveStep, 13);
       EXPECT_EQ(t.profileIn(kSelectedProfileFile).ActiveStep, 12)
           << "the copy never runs ahead of its profile's file";
       store.GoTo(0, 20);
       EXPECT_EQ(t.engine_.pendingSceneName(), "") << "a jump that would not last is refused";
     }},
    {"selected copy", kSelectedProfileFile,
     [](UnreadableSaveFile& t) { t.selectCoolMaleAtStep12(); },
     [](UnreadableSaveFile& t) {
       auto& store = t.reload();
       EXPECT_FALSE(store.FirstPlay);
       EXPECT_EQ(store.SelectedProfile->ActiveStep, 12) << "taken from the file saved with it";
       store.SelectedProfile->ActiveStep = 13;
       store.SetUserProfile(store.SelectedProfile);
       EXPECT_EQ(t.profileIn(profileFileName(ProfileType::Cool, true)).ActiveStep, 13);
     }},
};

void PrintTo(const Unreadable& u, std::ostream* os) { *os << u.name; }

TEST_P(UnreadableSaveFile, IsLeftAsItIsAndNeverWrittenWhileTheGamePlaysOnInMemory) {
  GetParam().setUp(*this);
  const std::string file = GetParam().file;
  const auto before = bytesOf(file);
  std::filesystem::permissions(dir_.file(file), std::filesystem::perms::none);
  std::string errors;
  {
    testing_support::FileModesApply modes;
    warnings();
    GetParam().playOn(*this);
    errors = errorLines(engine_.log());
  }
  EXPECT_EQ(bytesOf(file), before);
  EXPECT_FALSE(fileExists(file + ".corrupt-1"));
  EXPECT_NE(errors.find("save file " + file + " cannot be read"), std::string::npos) << errors;
  EXPECT_NE(errors.find("Permission denied"), std::string::npos) << errors;
}

INSTANTIATE_TEST_SUITE_P(Store, UnreadableSaveFile, ::testing::ValuesIn(kUnreadables),
                         [](const auto& info) { return testName(info.param.name); });

// Things lying under a save file's name that no save file can be.
struct NotASaveFile {
  const char* name;
  void (*place)(const std::string& path);
};

const NotASaveFile kNotSaveFiles[] = {
    {"FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
    {"link to an endless device",
     [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }},
    {"valid profile past the size cap",
     [](const std::string& path) {
       auto huge = Vantorel::Managers::newProfile(ProfileType::Rich, false);
       huge.CharacterItems = std::vector<std::string>{std::string(70 * 1024, 'x')};
       const auto bytes = data::encodeUserProfile(huge);
       std::ofstream(path, std::ios::binary)
           .write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
     }},
};

void PrintTo(const NotASaveFile& n, std::ostream* os) { *os << n.name; }

class NotASaveFileUnderTheName : public StoreFixture,
                                 public ::testing::WithParamInterface<NotASaveFile> {};

TEST_P(NotASaveFileUnderTheName, IsMovedAsideAsDamagedWithoutBeingRead) {
  ::alarm(10);  // a read that blocks or runs away ends the test instead of hanging it
  const std::string file = profileFileName(ProfileType::Rich, false);
  GetParam().place(dir_.file(file));
  warnings();
  const auto profile = reload().GetUserProfile(ProfileType::Rich, false);
  ::alarm(0);
  EXPECT_EQ(*profile, Vantorel::Managers::newProfile(ProfileType::Rich, false));
  EXPECT_EQ(profileIn(file), *profile) << "a regular file is written in its place";
  EXPECT_TRUE(
      std::filesystem::exists(std::filesystem::symlink_status(dir_.file(file + ".corrupt-1"))));
  EXPECT_NE(warnings().find("moved aside"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Store, NotASaveFileUnderTheName, ::testing::ValuesIn(kNotSaveFiles),
                         [](const auto& info) { return testName(info.param.name); });

struct BlockedSetAside {
  const char* name;
  void (*block)(const std::string& path);  // the damaged file's path
  const char* movedTo;                     // where the damaged file goes; null when it must stay
};

const BlockedSetAside kBlockedSetAsides[] = {
    {"first number is a folder",
     [](const std::string& path) { std::filesystem::create_directory(path + ".corrupt-1"); },
     ".corrupt-2"},
    {"numbers used up",
     [](const std::string& path) {
       for (int n = 1; n <= data::SaveFolder::kMaxSetAsideCopies; ++n)
         std::ofstream(path + ".corrupt-" + std::to_string(n));
     },
     nullptr},
};

void PrintTo(const BlockedSetAside& b, std::ostream* os) { *os << b.name; }

class DamagedFileThatCannotGoToTheFirstName
    : public StoreFixture,
      public ::testing::WithParamInterface<BlockedSetAside> {};

TEST_P(DamagedFileThatCannotGoToTheFirstName, IsNeverWrittenOver) {
  const std::vector<std::uint8_t> damaged = {0, 1, 0, 0, 0};
  writeBytes(kUserDataFile, damaged);
  GetParam().block(dir_.file(kUserDataFile));
  warnings();
  auto& store = reload();
  store.UserData->KeyCount = 4;
  store.SaveGame(store.UserData);
  EXPECT_EQ(store.UserData->MoneyAmount, 100);
  const std::string errors = errorLines(engine_.log());
  if (GetParam().movedTo) {
    EXPECT_EQ(bytesOf(std::string(kUserDataFile) + GetParam().movedTo), damaged);
    EXPECT_EQ(userDataIn(kUserDataFile).KeyCount, 4);
  } else {
    EXPECT_EQ(bytesOf(kUserDataFile), damaged) << "left in place";
    EXPECT_NE(errors.find("save file /userdata.save cannot be read"), std::string::npos) << errors;
  }
}

INSTANTIATE_TEST_SUITE_P(Store, DamagedFileThatCannotGoToTheFirstName,
                         ::testing::ValuesIn(kBlockedSetAsides),
                         [](const auto& info) { return testName(info.param.name); });

TEST_F(Store, OpeningTheFolderClearsTemporaryFilesOfItsSaveNamesAndNothingElse) {
  const std::vector<std::string> stale = {"/userdata.save.tmp-123",
                                          "/profile_Rich_False_.save.tmp-4567"};
  const std::vector<std::string> others = {"/notes.save.tmp-12", "/userdata.save.tmp-abc",
                                           "/userdata.save.corrupt-1", "/analytics.jsonl"};
  for (const auto& name : stale) writeBytes(name, {1});
  for (const auto& name : others) writeBytes(name, {1});
  reload();
  for (const auto& name : stale) EXPECT_FALSE(fileExists(name)) << name;
  for (const auto& name : others) EXPECT_TRUE(fileExists(name)) << name;
}

TEST_F(Store, RemovingAllGameDataAlsoClearsWhatTheGameLeftInTheFolder) {
  const std::vector<std::string> leftovers = {
      "/analytics.jsonl", "/hallpass.log", "/userdata.save.corrupt-1",
      "/profile_Cool_True_.save.corrupt-12", "/selected_profile.save.tmp-99"};
  const std::vector<std::string> others = {"/notes.txt", "/userdata.save.bak"};
  auto& store = reload();
  for (const auto& name : leftovers) writeBytes(name, {1});
  for (const auto& name : others) writeBytes(name, {1});
  store.RemoveAllGame();
  for (const auto& name : leftovers) EXPECT_FALSE(fileExists(name)) << name;
  for (const auto& name : others) EXPECT_TRUE(fileExists(name)) << name;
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
    {"gender differing from the file name", [](UserProfile& p) { p.Male = false; },
     [](const UserProfile& p) { EXPECT_TRUE(p.Male); }},
    {"absent score list", [](UserProfile& p) { p.PersonalityScores.reset(); },
     [](const UserProfile& p) { EXPECT_EQ(p.PersonalityScores, Vantorel::Models::freshScores()); }},
};

void PrintTo(const Breakage& b, std::ostream* os) { *os << b.name; }

class BrokenProfileValues : public StoreFixture, public ::testing::WithParamInterface<Breakage> {};

TEST_P(BrokenProfileValues, AreRepairedWhereTheyAreReadAndWrittenBackWithOneWarning) {
  const std::string file = profileFileName(ProfileType::Cool, true);
  UserProfile broken = Vantorel::Managers::newProfile(ProfileType::Cool, true);
  GetParam().breakIt(broken);
  writeBytes(file, data::encodeUserProfile(broken));
  auto& store = reload();
  warnings();
  const auto read = store.GetUserProfile(ProfileType::Cool, true);
  GetParam().check(*read);
  EXPECT_NE(warnings().find(file), std::string::npos);
  EXPECT_EQ(profileIn(file), *read) << "the sound record is on disk";
  reload().GetUserProfile(ProfileType::Cool, true);
  EXPECT_EQ(warnings(), "") << "the next start has nothing to repair";
}

INSTANTIATE_TEST_SUITE_P(Store, BrokenProfileValues, ::testing::ValuesIn(kBreakages),
                         [](const auto& info) { return testName(info.param.name); });

}  // namespace
