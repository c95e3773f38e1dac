#include <gtest/gtest.h>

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

SaveToolRun runSave(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = app::runSaveTool(args, out, err);
  return {status, out.str(), err.str()};
}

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
  EXPECT_TRUE(json["PersonlityAwards"].is_null());
}

TEST(SaveTool, ChecksEveryFileOfAFolderAsValidMissingOrDamagedWithTheReason) {
  testing_support::TempDirectory dir;
  Vantorel::Models::UserData user;
  user.MoneyAmount = 100;
  write(dir.file("/userdata.save"), data::encodeUserData(user));
  write(dir.file("/profile_Nerd_True_.save"), {0, 1, 0, 0});

  const auto run = runSave({"check", dir.path()});
  EXPECT_EQ(run.status, 1) << "a damaged file fails the check";
  EXPECT_NE(run.out.find("userdata.save: valid"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("selected_profile.save: missing"), std::string::npos);
  EXPECT_NE(run.out.find("profile_Nerd_True_.save: damaged: "), std::string::npos);
  EXPECT_EQ(runSave({"dump", dir.file("/profile_Nerd_True_.save")}).status, 1);
  EXPECT_EQ(runSave({"frobnicate"}).status, 2);
}

}  // namespace
