// The layers hold in the tree: no file includes a layer above its own. The build refuses
// such an include too (see tests/CMakeLists.txt); this scan also names the file and line,
// and catches the relative includes a compiler would still find.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "IncludeScan.h"
#include "TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using testing_support::findUpwardIncludes;

// Splits the comma-separated HALLPASS_LAYERS and keeps its order, since a name's place in the list
// is its rank.
std::vector<std::string> theLayers() {
  std::vector<std::string> layers;
  std::istringstream list(HALLPASS_LAYERS);
  for (std::string layer; std::getline(list, layer, ',');) layers.push_back(layer);
  return layers;
}

std::vector<std::string> described(const fs::path& root) {
  std::vector<std::string> lines;
  for (const auto& found : findUpwardIncludes(root, theLayers())) lines.push_back(found.describe());
  return lines;
}

TEST(Layering, NoFileOfTheGameOrItsTestsIncludesALayerAboveItsOwn) {
  // Pins the direction of the list: were the lowest layer not first, the rank comparison would run
  // the wrong way.
  ASSERT_EQ(theLayers().front(), "platform");
  // Each finding is a failure of its own, so one run lists them all.
  for (const auto& line : described(HALLPASS_SOURCE_DIR)) ADD_FAILURE() << line;
}

TEST(Layering, TheScanNamesTheFileAndLineOfEveryUpwardInclude) {
  testing_support::TempDirectory dir;
  const fs::path root = dir.path();
  // The temporary stream closes at the end of its statement, so the text is on disk before the
  // scan reads it.
  auto write = [&](const std::string& file, const std::string& text) {
    fs::create_directories((root / file).parent_path());
    std::ofstream(root / file) << text;
  };
  // This file has to exist, because "../run/Controller.h" is resolved only when the scan finds it
  // on disk. The other headers reported below are never written and are placed by their first
  // folder.
  write("run/Controller.h", "#pragma once\n");
  write("platform/Engine.h", "#pragma once\n# include <data/Record.h>\n");
  write("data/Store.cpp",
        "#include \"data/Store.h\"\n#include \"platform/Engine.h\"\n"
        "// #include \"flow/Start.h\" is only a comment\n#include \"services/Page.h\"\n");
  write("screens/Question.h", "#include \"Option.h\"\n#include \"../run/Controller.h\"\n");
  write("tests/services/PageTest.cpp",
        "#include \"TempDirectory.h\"\n#include \"flow/Fixture.h\"\n");
  write("app/Main.cpp", "#include \"flow/Start.h\"\n");

  EXPECT_EQ(
      described(root),
      (std::vector<std::string>{
          R"(data/Store.cpp:4 includes "services/Page.h": services is above data)",
          R"(platform/Engine.h:2 includes "data/Record.h": data is above platform)",
          R"(screens/Question.h:2 includes "../run/Controller.h": run is above screens)",
          R"(tests/services/PageTest.cpp:2 includes "flow/Fixture.h": flow is above services)"}));
}

}  // namespace
