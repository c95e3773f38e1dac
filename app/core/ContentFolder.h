#pragma once
// Where the game's content pack is. The shipped pack is looked for beside the executable
// (<exe dir>/content, a moved build), then in the install's data folder
// (<exe dir>/../share/hallpass/content), then in the source tree the executable was built
// from; the first folder that holds a catalog.json wins.
#include <filesystem>
#include <string>

namespace app {

struct Options;

// The shipped pack's folder for an executable at that path; the source tree's when neither
// folder beside it holds a pack (also when the path is empty).
std::filesystem::path findShippedContent(const std::filesystem::path& executable);
// The shipped pack's folder for this executable.
std::string shippedContentDir();
// The pack the options ask for (--content DIR), else the shipped one.
std::string contentDirFor(const Options& options);

}  // namespace app
