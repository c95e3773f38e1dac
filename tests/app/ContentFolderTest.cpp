// The executable finds its shipped pack beside itself, then in the install's data folder,
// then in the source tree it was built from.
#include <gtest/gtest.h>

#include <fstream>

#include "TempDirectory.h"
#include "app/core/ContentFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(ContentFolder, TheFirstPackBesideTheExecutableOrInItsDataFolderWins) {
  const fs::path sourcePack = app::findShippedContent({});
  ASSERT_TRUE(fs::is_regular_file(sourcePack / "catalog.json")) << sourcePack;
  struct Case {
    std::vector<std::string> packs;  // folders, under a prefix, that hold a catalog.json
    std::string found;               // under the prefix; empty for the source tree's pack
  };
  for (const Case& c : {
           Case{{"bin/content", "share/hallpass/content"}, "bin/content"},  // a moved build
           Case{{"share/hallpass/content"}, "share/hallpass/content"},      // installed
           Case{{"bin/other"}, ""},                                         // neither
       }) {
    testing_support::TempDirectory prefix;
    const fs::path root = prefix.path();
    fs::create_directories(root / "bin" / "content");  // a folder without a pack never counts
    for (const auto& pack : c.packs) {
      fs::create_directories(root / pack);
      std::ofstream(root / pack / "catalog.json") << "{}";
    }
    const fs::path expected = c.found.empty() ? sourcePack : root / c.found;
    EXPECT_EQ(app::findShippedContent(root / "bin" / "hallpass"), expected)
        << "with packs in " << ::testing::PrintToString(c.packs);
  }
}

}  // namespace
