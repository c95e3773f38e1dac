#pragma once
// Finds includes that go up a layer: a file of a layer folder (or of tests/<layer>) that
// includes a header of a layer after its own.
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

struct UpwardInclude {
  std::string file;  // relative to the tree's root, e.g. "data/Settings.cpp"
  int line = 0;
  std::string include;  // as written
  std::string fileLayer, includedLayer;

  // "data/Settings.cpp:12 includes "services/Page.h": services is above data".
  std::string describe() const;
};

// Every upward include of the .h and .cpp files under root's layer folders and their test
// folders, by file and line. layers are lowest first.
std::vector<UpwardInclude> findUpwardIncludes(const std::filesystem::path& root,
                                              const std::vector<std::string>& layers);

}  // namespace testing_support
