// Our save files against .NET's binary formatter (Mono's), through the C# program in
// tests/peer: it reads what we write, we read what it writes, and for records whose lists
// were built by Add our encoding must equal its bytes exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "TempDirectory.h"
#include "data/GameDataController.h"
#include "data/ProfileRepair.h"
#include "data/SaveCodec.h"
#include "data/SaveFileNames.h"
#include "platform/Engine.h"

namespace {

namespace fs = std::filesystem;
using Vantorel::Helpers::PersonalityType;
using Vantorel::Helpers::ProfileType;
using Vantorel::Models::UserData;
using Vantorel::Models::UserProfile;

using TempDir = testing_support::TempDirectory;

// A file that cannot be opened reads as an empty string, so output the peer failed to write shows
// up as a mismatch in the comparison.
std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
std::vector<std::uint8_t> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
  // before a peer started afterwards reads it.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// The same "Name=value" lines the peer prints; capacities only for lists we wrote.
std::string fieldsOf(const UserData& d) {
  std::ostringstream o;
  o << std::boolalpha << "UserData\nKeyCount=" << d.KeyCount << "\nMoneyAmount=" << d.MoneyAmount
    << "\nInAppReviewCompleted=" << d.InAppReviewCompleted << "\nSoundOff=" << d.SoundOff
    << "\nHapticOff=" << d.HapticOff << "\nIsGDPRCountry=" << d.IsGDPRCountry << "\n";
  return o.str();
}
// Keeps absent and empty apart: an absent list gives "CharacterItems=null", an empty one
// "CharacterItems.Count=0". The capacity is worked out from the count, not taken from the list, so
// five items print 8 whatever the C++ vector has reserved.
void stringsOf(std::ostream& o, const char* name,
               const std::optional<std::vector<std::string>>& list, bool capacity) {
  if (!list) {
    o << name << "=null\n";
    return;
  }
  o << name << ".Count=" << list->size() << "\n";
  if (capacity) o << name << ".Capacity=" << data::listCapacityFor(list->size()) << "\n";
  for (std::size_t i = 0; i < list->size(); ++i)
    o << name << "[" << i << "]=" << (*list)[i] << "\n";
}
std::string fieldsOf(const UserProfile& p, bool capacity) {
  std::ostringstream o;
  // Enumerations are printed as numbers, which also works for values without a name, and boolalpha
  // makes the flags words instead of 1 and 0.
  o << std::boolalpha << "UserProfile\nLocked=" << p.Locked << "\nLevelIndex=" << p.LevelIndex
    << "\nActiveStep=" << p.ActiveStep << "\nMale=" << p.Male
    << "\nProfileType=" << static_cast<int>(p.ProfileType) << "\n";
  if (!p.PersonalityScores) {
    o << "PersonalityScores=null\n";
  } else {
    o << "PersonalityScores.Count=" << p.PersonalityScores->size() << "\n";
    if (capacity)
      o << "PersonalityScores.Capacity=" << data::listCapacityFor(p.PersonalityScores->size())
        << "\n";
    for (std::size_t i = 0; i < p.PersonalityScores->size(); ++i) {
      const auto& s = (*p.PersonalityScores)[i];
      o << "PersonalityScores[" << i << "]=" << static_cast<int>(s.PersonalityType) << ","
        << s.Score << "," << s.TempScore << "\n";
    }
  }
  stringsOf(o, "CharacterItems", p.CharacterItems, capacity);
  stringsOf(o, "PersonlityAwards", p.PersonlityAwards, capacity);
  return o.str();
}

// The C# program is built once for the whole suite, in a folder all its tests share, while each
// test gets its own dir_ for save files. A failed build is remembered as text, and SetUp then
// fails every test with that text.
class SavePeer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The shell's command -v succeeds only for a program it can find, so this tells missing tools
    // apart from source that does not compile.
    if (std::system("command -v mono >/dev/null && command -v mcs >/dev/null") != 0) {
      buildError() =
          "mono and mcs are needed to run the C# save-file peer; install Debian's mono-mcs "
          "(apt-get install -y mono-mcs), which scripts/setup.sh does";
      return;
    }
    std::string log;
    if (!run("mcs -nologo -out:" + peer() + " " + HALLPASS_PEER_SOURCE, log))
      buildError() = "mcs could not build " HALLPASS_PEER_SOURCE ":\n" + log;
  }

  // A fatal failure in SetUp keeps the test's body from running, so no test tries to start a peer
  // that was not built.
  void SetUp() override { ASSERT_TRUE(buildError().empty()) << buildError(); }

  // Runs the peer with arguments; fails the test with its output when it fails.
  static bool run(const std::string& command, std::string& output) {
    const std::string log = (fs::path(buildDir().path()) / "command.log").string();
    // The parentheses make the redirection cover the whole command, and 2>&1 sends its errors to
    // the same log. Each command overwrites the log of the one before, so it is read back at once.
    const int status = std::system((command + " >" + log + " 2>&1").c_str());
    output = readText(log);
    return status == 0;
  }
  std::string peerOutput(const std::string& args) {
    std::string output;
    // EXPECT and not ASSERT, as the function returns a value: after a failed run the test goes on,
    // and its later comparisons may fail too.
    EXPECT_TRUE(run("mono " + peer() + " " + args, output)) << "mono " << args << ":\n" << output;
    return output;
  }

  static TempDir& buildDir() {
    // Made at the first call and kept until the program ends, so the built peer outlives the
    // single tests. The folder is removed at exit.
    static TempDir dir;
    return dir;
  }
  static std::string peer() { return buildDir().path() + "/HallPass.exe"; }
  static std::string& buildError() {
    static std::string error;
    return error;
  }

  // A new fixture object is made for each test, so the peer, which is given the whole folder,
  // meets no files of another test.
  TempDir dir_;
};

UserProfile profile(std::optional<std::vector<std::string>> items,
                    std::optional<std::vector<std::string>> awards) {
  UserProfile p;
  p.Locked = true;
  p.LevelIndex = 1;
  p.ActiveStep = 17;
  p.Male = true;
  p.ProfileType = ProfileType::Rich;
  p.PersonalityScores = Vantorel::Models::freshScores();
  p.CharacterItems = std::move(items);
  p.PersonlityAwards = std::move(awards);
  return p;
}

std::vector<std::string> numbered(int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back("Item" + std::to_string(i));
  return out;
}

TEST_F(SavePeer, ReadsEveryRecordWeWriteFieldForField) {
  UserData user;
  user.KeyCount = 2;
  user.MoneyAmount = 1350;
  user.HapticOff = true;
  user.IsGDPRCountry = true;
  UserProfile reordered = profile(std::vector<std::string>{"Guitar"}, std::nullopt);
  // Moves the first score to the end and all others one place forward. The changes below go by
  // position after that move, so they test that each score's numbers stay with its type.
  std::rotate(reordered.PersonalityScores->begin(), reordered.PersonalityScores->begin() + 1,
              reordered.PersonalityScores->end());
  (*reordered.PersonalityScores)[0].TempScore = 5;
  (*reordered.PersonalityScores)[3].Score = -4;
  UserProfile unset;  // every list absent, all zero
  // The last two rows are named for the capacities they reach: 5 items give 8, 17 awards give 32
  // and 700 items give 1024.
  const std::vector<std::pair<std::string, UserProfile>> profiles = {
      {"items_and_awards",
       profile(std::vector<std::string>{"Backpack_Red", "Guitar", "Dog", "Headphones",
                                        "Schulranzen_ü", "Rocket_🚀"},
               std::vector<std::string>{"Diligence", "Kindness"})},
      {"absent_lists", profile(std::nullopt, std::nullopt)},
      {"unset", unset},
      {"reordered_scores", reordered},
      {"empty_lists", profile(std::vector<std::string>{}, std::vector<std::string>{})},
      {"capacities_8_and_32", profile(numbered(5), numbered(17))},
      {"capacity_1024", profile(numbered(700), std::vector<std::string>{"Sociability"})},
  };
  writeBytes(dir_.file("/userdata.save"), data::encodeUserData(user));
  for (const auto& [name, p] : profiles)
    writeBytes(dir_.file("/profile_" + name + ".save"), data::encodeUserProfile(p));

  // One run handles the whole folder, so all files must be written before it. The peer leaves its
  // reading of each beside it, with ".peer.txt" added to the name.
  peerOutput("read " + dir_.path());

  EXPECT_EQ(readText(dir_.file("/userdata.save.peer.txt")), fieldsOf(user));
  for (const auto& [name, p] : profiles)
    EXPECT_EQ(readText(dir_.file("/profile_" + name + ".save.peer.txt")), fieldsOf(p, true))
        << name;
}

TEST_F(SavePeer, WritesRecordsWeReadFieldForFieldAndMatchByteForByte) {
  peerOutput("write " + dir_.path());
  // Counted so that the test cannot pass by finding nothing: an empty folder would skip every
  // check in the loop.
  int files = 0, golden = 0;
  for (const auto& entry : fs::directory_iterator(dir_.path())) {
    const std::string path = entry.path().string();
    // Passes over the peer's descriptions: a name ending in ".save.txt" has the extension ".txt".
    if (entry.path().extension() != ".save") continue;
    ++files;
    const std::string name = entry.path().filename().string();
    const auto bytes = readBytes(path);
    const std::string expected = readText(path + ".txt");
    std::vector<std::uint8_t> ours;
    try {
      // rfind with position 0 only looks at the start, so this asks whether the text begins with
      // that line. The first line says which record the file holds.
      if (expected.rfind("UserData\n", 0) == 0) {
        const UserData d = data::decodeUserData(bytes.data(), bytes.size());
        EXPECT_EQ(fieldsOf(d), expected) << name;
        ours = data::encodeUserData(d);
      } else {
        const UserProfile p = data::decodeUserProfile(bytes.data(), bytes.size());
        // Leaves capacities out, because the decoded profile gives only a count, and the peer's
        // list may have another capacity than the one worked out from it.
        EXPECT_EQ(fieldsOf(p, false), expected) << name;
        ours = data::encodeUserProfile(p);
      }
    } catch (const data::SaveFormatError& fault) {
      // Notes the failure and goes on to the next file, so one unreadable record does not hide the
      // results of the rest.
      ADD_FAILURE() << name << ": " << fault.what();
      continue;
    }
    // Only files named "golden_" must match byte for byte. For the others it is enough that the
    // fields agree.
    if (name.rfind("golden_", 0) != 0) continue;
    ++golden;
    const auto differ = std::mismatch(ours.begin(), ours.end(), bytes.begin(), bytes.end());
    EXPECT_TRUE(ours == bytes) << name << ": our encoding (" << ours.size()
                               << " bytes) first differs from the "
                               << "formatter's (" << bytes.size() << " bytes) at byte "
                               << (differ.first - ours.begin());
  }
  EXPECT_GE(files, 10) << "the peer wrote too few records";
  EXPECT_GE(golden, 7);
}

// The store's own files, written as the game writes them, read by the formatter.
TEST_F(SavePeer, ReadsEveryFileTheStoreWrites) {
  platform::Engine engine(platform::EngineConfig{1, dir_.path(), true});
  auto& store = engine.create("GameData").addComponent<Vantorel::Managers::GameDataController>();
  store.UserData->KeyCount = 4;
  store.SaveGame(store.UserData);
  auto cool = store.GetUserProfile(ProfileType::Cool, false);
  cool->CharacterItems = std::vector<std::string>{"backpack-blue", "guitar"};
  cool->PersonlityAwards = std::vector<std::string>{"Kindness"};
  // Takes a copy, because erasing from the list moves its elements and a pointer into it would no
  // longer mean this score.
  auto kindness = *cool->score(PersonalityType::Kindness);
  // Goes by position, so it removes Kindness only as long as that is second in a fresh profile.
  // The copy is then added at the end, which gives the store a list in an unusual order to write.
  cool->PersonalityScores->erase(cool->PersonalityScores->begin() + 1);
  kindness.TempScore = 6;
  cool->PersonalityScores->push_back(kindness);
  // The same record goes to two files, selected_profile.save and profile_Cool_False_.save, and
  // both are compared with it below.
  store.SetSelectedProfile(cool);
  store.SetUserProfile(cool);
  // This profile is only asked for and never set, yet its file is compared below, so
  // GetUserProfile has to leave a file for a profile that had none.
  const auto rich = store.GetUserProfile(ProfileType::Rich, true);

  peerOutput("read " + dir_.path());

  EXPECT_EQ(readText(dir_.file("/userdata.save.peer.txt")), fieldsOf(*store.UserData));
  EXPECT_EQ(readText(dir_.file("/selected_profile.save.peer.txt")), fieldsOf(*cool, true));
  EXPECT_EQ(readText(dir_.file("/profile_Cool_False_.save.peer.txt")), fieldsOf(*cool, true));
  EXPECT_EQ(readText(dir_.file("/profile_Rich_True_.save.peer.txt")), fieldsOf(*rich, true));
}

// What the formatter writes, put where the store looks for it, read back by the store.
TEST_F(SavePeer, TheStoreReadsWhatTheFormatterWrote) {
  // Two folders are kept apart: the peer writes all its records to one, and they are put into the
  // store's folder one at a time.
  TempDir written;
  peerOutput("write " + written.path());
  TempDir saves;
  platform::Engine engine(platform::EngineConfig{1, saves.path(), true});
  int read = 0;
  for (const auto& entry : fs::directory_iterator(written.path())) {
    if (entry.path().extension() != ".save") continue;
    const auto bytes = readBytes(entry.path().string());
    const std::string expected = readText(entry.path().string() + ".txt");
    if (expected.rfind("UserProfile\n", 0) != 0) continue;
    UserProfile decoded = data::decodeUserProfile(bytes.data(), bytes.size());
    // Repairs are tried on a copy. If any were needed the record is skipped, since the store's
    // version would then rightly differ from the peer's text.
    UserProfile repaired = decoded;
    if (!data::repairProfileInvariants(repaired,
                                       data::ProfileIdentity{decoded.ProfileType, decoded.Male})
             .empty())
      continue;  // the store repairs those; the repairs have tests of their own
    // The name comes from the record's own type and Male flag, so the store finds the file when
    // asked for that same pair.
    const std::string file = data::profileFileName(decoded.ProfileType, decoded.Male);
    writeBytes(saves.file(file), bytes);
    // A new store is made for each record, after its file is in place.
    auto& store = engine.create("GameData").addComponent<Vantorel::Managers::GameDataController>();
    EXPECT_EQ(fieldsOf(*store.GetUserProfile(decoded.ProfileType, decoded.Male), false), expected)
        << entry.path().filename();
    // Two records may share a type and Male flag and thus a file name, so each file is removed
    // before the next round.
    fs::remove(saves.file(file));
    ++read;
  }
  // Guards against a loop that skipped everything, as user data and profiles in need of repair are
  // not counted.
  EXPECT_GE(read, 4);
}

// A measurement, not a limit: no time is too slow, and the test fails only if the peer fails or
// prints nothing.
TEST_F(SavePeer, ReportsTheBinaryFormattersRoundTripTime) {
  const std::string micros = peerOutput("bench 20000");
  std::cout << "binary formatter round trip of a profile with 6 items and 2 awards: "
            << micros.substr(0, micros.find('\n')) << " us\n";
  // Puts the figure in the test report too. If there is no line break, find gives npos and substr
  // keeps the whole text.
  RecordProperty("binary_formatter_round_trip_us", micros.substr(0, micros.find('\n')));
  EXPECT_FALSE(micros.empty());
}

}  // namespace
