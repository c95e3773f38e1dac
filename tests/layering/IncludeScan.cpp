/*
 * Walks the layer folders of a source tree and lists the includes that reach from one layer into a
 * later one. findUpwardIncludes reads the files line by line, asks layerOfInclude which layer an
 * include names, and compares the places of both layers in the list through rankOf. An include
 * outside the layers gets an empty name, which ranks -1 and so is not reported.
 */
#include "IncludeScan.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <tuple>

namespace testing_support {

namespace fs = std::filesystem;

namespace {

int rankOf(const std::vector<std::string>& layers, const std::string& name) {
  const auto it = std::find(layers.begin(), layers.end(), name);
  return it == layers.end() ? -1 : static_cast<int>(it - layers.begin());
}

// The layer a path relative to the root belongs to: its first folder, or the one after
// "tests/"; empty when it is in no layer.
std::string layerOfPath(const fs::path& relative, const std::vector<std::string>& layers) {
  // Iterating a path yields its components: data/Store.cpp gives "data", and
  // tests/services/PageTest.cpp moves on to "services".
  auto part = relative.begin();
  if (part == relative.end()) return {};
  if (*part == "tests" && ++part == relative.end()) return {};
  const std::string first = part->string();
  // Something must follow the layer's name, so a lone "data" at the root belongs to no layer.
  return rankOf(layers, first) >= 0 && std::next(part) != relative.end() ? first : "";
}

// The layer an include names: the file it reaches beside the including one when there is
// one (as compilers look first), otherwise its first folder.
std::string layerOfInclude(const fs::path& root, const fs::path& includer,
                           const std::string& include, const std::vector<std::string>& layers) {
  // Normalizing folds "..": screens/../run/Controller.h becomes run/Controller.h. Without it the
  // first folder would still read "screens" and the upward step would be missed.
  const fs::path beside = (includer.parent_path() / include).lexically_normal();
  // With an error code, exists returns false for a path it cannot look up instead of throwing.
  std::error_code ignored;
  if (fs::exists(beside, ignored)) return layerOfPath(beside.lexically_relative(root), layers);
  const fs::path named(include);
  const std::string first = named.begin() == named.end() ? "" : named.begin()->string();
  return rankOf(layers, first) >= 0 ? first : "";
}

}  // namespace

std::string UpwardInclude::describe() const {
  return file + ":" + std::to_string(line) + " includes \"" + include + "\": " + includedLayer +
         " is above " + fileLayer;
}

std::vector<UpwardInclude> findUpwardIncludes(const fs::path& root,
                                              const std::vector<std::string>& layers) {
  // Anchored to the line's start, so an include behind // does not match. Group 1 is the name
  // without its quotes or brackets.
  static const std::regex includeLine(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
  std::vector<UpwardInclude> found;
  for (const std::string& layer : layers)
    for (const fs::path& folder : {root / layer, root / "tests" / layer}) {
      // A layer may lack a test folder, and the iterator would throw on a missing one.
      if (!fs::is_directory(folder)) continue;
      for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& file = entry.path();
        if (!entry.is_regular_file() || (file.extension() != ".h" && file.extension() != ".cpp"))
          continue;
        std::ifstream in(file);
        int number = 0;
        for (std::string text; std::getline(in, text);) {
          ++number;
          std::smatch match;
          if (!std::regex_search(text, match, includeLine)) continue;
          const std::string included = layerOfInclude(root, file, match[1], layers);
          if (rankOf(layers, included) > rankOf(layers, layer))
            found.push_back(
                {file.lexically_relative(root).string(), number, match[1], layer, included});
        }
      }
    }
  // Directory iteration has no specified order, so sorting makes the result repeatable.
  std::sort(found.begin(), found.end(), [](const UpwardInclude& a, const UpwardInclude& b) {
    return std::tie(a.file, a.line) < std::tie(b.file, b.line);
  });
  return found;
}

}  // namespace testing_support
