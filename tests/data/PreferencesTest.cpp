/*
 * Checks that preferences survive being written and read back, and that reading falls back to
 * defaults when the file is absent or unusable.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TempDirectory.h"
#include "data/Preferences.h"
#include "platform/Log.h"

namespace {

using testing_support::TempDirectory;

// The log is looked at once, at the end, so it covers the first read too: a folder without the
// file is normal and must give no warning.
TEST(Preferences, AreTheDefaultsUntilWrittenAndReadBackAsWritten) {
  TempDirectory dir;
  const data::SaveFolder folder(dir.path());
  platform::Log log;
  EXPECT_EQ(data::readPreferences(folder, log), data::Preferences{});
  EXPECT_FALSE(data::Preferences{}.walkLatch) << "off by default";
  const data::Preferences written{true, "DE", "accepted"};
  ASSERT_TRUE(data::writePreferences(folder, written, log));
  EXPECT_EQ(data::readPreferences(folder, log), written);
  EXPECT_TRUE(log.lines().empty());
}

TEST(Preferences, AFileThatIsNoneGivesTheDefaultsWithAWarningThatNamesIt) {
  struct Case {
    const char* text;
    data::Preferences read;
  };
  // The third row is a valid object with one bad field: "yes" is no boolean, so walkLatch falls
  // back to false while the region "FR" is kept.
  for (const Case& c : {Case{"walk latch please", {}}, Case{"[true]", {}},
                        Case{R"({"walkLatch": "yes", "region": "FR"})", {false, "FR", ""}}}) {
    TempDirectory dir;
    std::ofstream(dir.file(data::kPreferencesFile)) << c.text;
    platform::Log log;
    EXPECT_EQ(data::readPreferences(data::SaveFolder(dir.path()), log), c.read) << c.text;
    ASSERT_EQ(log.lines().size(), 1u) << c.text;
    EXPECT_NE(log.lines()[0].text.find("preferences.json"), std::string::npos);
  }
}

}  // namespace
