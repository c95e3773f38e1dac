/*
 * Runs the save tool's dump and check commands inside the test process, on files written to a
 * temporary folder, and compares the exit status and the text. The tests encode a model into
 * bytes, or make up bytes that are no save file, put them in the folder with write and collect the
 * answer with runSave. Status 0 means nothing to report, 1 a file the game would not play as it
 * is, and 2 a command or folder the tool cannot work with. The rows of kJudged feed SaveCheck, one
 * folder to a row.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "TempDirectory.h"
#include "app/tools/SaveTool.h"
#include "data/GameDataController.h"
#include "data/SaveCodec.h"

namespace {

using Vantorel::Helpers::ProfileType;

struct SaveToolRun {
  int status;
  std::string out, err;
};

// args starts with the command; there is no program name in front. The two streams are kept apart,
// so a test can tell the report from the complaints.
SaveToolRun runSave(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = app::runSaveTool(args, out, err);
  return {status, out.str(), err.str()};
}

// Binary mode keeps the bytes as they are. The stream is a temporary that closes at the end of the
// statement, so the file is complete before the tool reads it.
void write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

TEST(SaveTool, DumpsARecordAsJsonWithItsFieldNamesAndMemberNames) {
  testing_support::TempDirectory dir;
  auto profile = Vantorel::Managers::newProfile(ProfileType::Cool, true);
  profile.CharacterItems = std::vector<std::string>{"backpack-blue"};
  write(dir.file("/profile_Cool_True_.save"), data::encodeUserProfile(profile));

  const auto run = runSave({"dump", dir.file("/profile_Cool_True_.save")});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["ProfileType"], "Cool");
  EXPECT_EQ(json["Locked"], true);
  EXPECT_EQ(json["PersonalityScores"][3]["PersonalityType"], "Punishment");
  EXPECT_EQ(json["CharacterItems"][0], "backpack-blue");
  // A list that is not set is dumped as null, not left out.
  EXPECT_TRUE(json["PersonlityAwards"].is_null());
}

TEST(SaveTool, ChecksEveryFileOfAFolderAsValidMissingOrDamagedWithTheReason) {
  testing_support::TempDirectory dir;
  Vantorel::Models::UserData user;
  user.MoneyAmount = 100;
  write(dir.file("/userdata.save"), data::encodeUserData(user));
  // Four bytes are too few for a profile, so this file has to be reported as damaged.
  write(dir.file("/profile_Nerd_True_.save"), {0, 1, 0, 0});

  const auto run = runSave({"check", dir.path()});
  EXPECT_EQ(run.status, 1) << "a damaged file fails the check";
  EXPECT_NE(run.out.find("userdata.save: valid"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("selected_profile.save: missing"), std::string::npos);
  EXPECT_NE(run.out.find("profile_Nerd_True_.save: damaged: "), std::string::npos);
  EXPECT_EQ(runSave({"dump", dir.file("/profile_Nerd_True_.save")}).status, 1);
  // An unknown command gives 2, which keeps a wrong call apart from the 1 of a damaged file.
  EXPECT_EQ(runSave({"frobnicate"}).status, 2);
}

// Files the game moves aside, repairs or replaces are never called valid: each line says what
// the game will do.
struct Judged {
  const char* name;
  // The names begin with a slash because dir.file puts them straight after the folder's path.
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files;
  std::string line;  // expected in the report
};

// The change is made before encoding, so the bytes are well formed and only the values in them are
// odd. It is a plain function pointer: the lambdas passed in cannot capture anything.
std::vector<std::uint8_t> profileBytes(void (*change)(Vantorel::Models::UserProfile&),
                                       ProfileType type = ProfileType::Cool, bool male = true) {
  auto profile = Vantorel::Managers::newProfile(type, male);
  change(profile);
  return data::encodeUserProfile(profile);
}

// The file name decides the type and the gender: a type of 7 in profile_Cool_True_.save is to
// become Cool. In the row with the older copy the profile's own file has reached step 9 and the
// selected copy has not, so the game goes on from the former. A line may be just the start of what
// is reported, since the test searches for it.
const Judged kJudged[] = {
    {"user data in a profile file",
     {{"/profile_Nerd_True_.save", data::encodeUserData({})}},
     "profile_Nerd_True_.save: damaged: "},
    {"profile type outside the enumeration",
     {{"/profile_Cool_True_.save",
       profileBytes([](auto& p) { p.ProfileType = static_cast<ProfileType>(7); })}},
     "profile_Cool_True_.save: repaired on reading: ProfileType 7 set to Cool as the file name "
     "says; the game writes it back"},
    {"type differing from the file name",
     {{"/profile_Cool_True_.save",
       profileBytes([](auto& p) { p.ProfileType = ProfileType::Rich; })}},
     "profile_Cool_True_.save: repaired on reading: ProfileType Rich set to Cool"},
    {"gender differing from the file name",
     {{"/profile_Cool_True_.save", profileBytes([](auto& p) { p.Male = false; })}},
     "profile_Cool_True_.save: repaired on reading: Male set to true"},
    {"missing score list",
     {{"/profile_Cool_True_.save", profileBytes([](auto& p) { p.PersonalityScores.reset(); })}},
     "profile_Cool_True_.save: repaired on reading: missing PersonalityScores"},
    {"selected copy older than its profile file",
     {{"/selected_profile.save", profileBytes([](auto&) {})},
      {"/profile_Cool_True_.save", profileBytes([](auto& p) { p.ActiveStep = 9; })}},
     "selected_profile.save: valid: the male Cool profile, older than profile_Cool_True_.save (a "
     "save cut short); the game goes on from profile_Cool_True_.save and rewrites this copy"},
    {"selected profile's own file missing",
     {{"/selected_profile.save", profileBytes([](auto&) {})}},
     "profile_Cool_True_.save: missing: the game writes it again from selected_profile.save"},
};

// Lets GoogleTest show a row by its name instead of its raw bytes. It is found through the type of
// its argument, so it has to stay in the namespace of Judged.
void PrintTo(const Judged& j, std::ostream* os) { *os << j.name; }

class SaveCheck : public ::testing::TestWithParam<Judged> {};

TEST_P(SaveCheck, ReportsWhatTheGameWillDoWithAFileItWouldNotPlayAsItIs) {
  testing_support::TempDirectory dir;
  for (const auto& [name, bytes] : GetParam().files) write(dir.file(name), bytes);
  const auto run = runSave({"check", dir.path()});
  // The status is 1 for every row, also where the game can repair the file or goes on from another
  // copy.
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_NE(run.out.find(GetParam().line), std::string::npos) << run.out;
}

// GoogleTest takes only letters, digits and underscores in these names, and no two alike.
// "selected profile's own file missing" becomes selected_profile_s_own_file_missing; a row with
// other punctuation needs it replaced here too.
INSTANTIATE_TEST_SUITE_P(SaveTool, SaveCheck, ::testing::ValuesIn(kJudged), [](const auto& info) {
  std::string n = info.param.name;
  for (auto& c : n)
    if (c == ' ' || c == '\'') c = '_';
  return n;
});

TEST(SaveTool, NeverWaitsOnAFifoAndCallsItDamaged) {
  ::alarm(10);  // a tool that blocks ends the test instead of hanging it
  testing_support::TempDirectory dir;
  ASSERT_EQ(::mkfifo(dir.file("/userdata.save").c_str(), 0644), 0);
  // Opening a FIFO to read normally waits for a writer, and there is none here. Both commands run
  // before the alarm is called off, so it covers them both. That dump still finds the FIFO shows
  // that check only tells what the game will do and moves nothing itself.
  const auto check = runSave({"check", dir.path()});
  const auto dump = runSave({"dump", dir.file("/userdata.save")});
  ::alarm(0);
  EXPECT_EQ(check.status, 1);
  EXPECT_NE(check.out.find("userdata.save: damaged: " + dir.file("/userdata.save") +
                           " is a FIFO, not a regular file; the game moves it aside as "
                           "userdata.save.corrupt-1"),
            std::string::npos)
      << check.out;
  EXPECT_EQ(dump.status, 1);
  EXPECT_NE(dump.err.find("is a FIFO"), std::string::npos) << dump.err;
}

TEST(SaveTool, RefusesAFolderThatIsNotThereOrIsAFile) {
  testing_support::TempDirectory dir;
  write(dir.file("/notes.txt"), {1});
  // A path that is no folder gives 2 and a message on the error stream that names it: nothing was
  // checked, so this is not the 1 of a bad save file.
  for (const std::string& path : {dir.file("/nowhere"), dir.file("/notes.txt")}) {
    const auto run = runSave({"check", path});
    EXPECT_EQ(run.status, 2) << path;
    EXPECT_NE(run.err.find(path), std::string::npos) << run.err;
  }
}

TEST(SaveTool, ListsWhatElseLiesInTheFolder) {
  testing_support::TempDirectory dir;
  // All four files hold the same single byte, so only their names can tell them apart.
  for (const char* name : {"/analytics.jsonl", "/userdata.save.corrupt-1",
                           "/profile_Nerd_True_.save.tmp-77", "/notes.txt"})
    write(dir.file(name), {1});
  const auto run = runSave({"check", dir.path()});
  // The folder has no save file at all, so this also shows that files which are merely missing do
  // not fail the check. It takes a selected profile without its own file, as in the last row of
  // kJudged, to make a missing one count.
  EXPECT_EQ(run.status, 0) << "leftovers do not fail the check";
  for (const char* line : {"  analytics.jsonl (the analytics journal)",
                           "  notes.txt (not the game's; the game leaves it alone)",
                           "  profile_Nerd_True_.save.tmp-77 (a write cut short; the game "
                           "removes it when it opens the folder)",
                           "  userdata.save.corrupt-1 (a damaged save file the game moved aside)"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
}

}  // namespace
