/*
 * Lists the names a save folder can hold and recognises files left over from them. leftoverKind
 * tests against that same list, so a save file added to it has its leftovers recognised too.
 */
#include "data/SaveFileNames.h"

#include <algorithm>
#include <cctype>

namespace data {

std::vector<std::string> saveFileNames() {
  std::vector<std::string> names = {kUserDataFile, kSelectedProfileFile};
  for (auto type : Vantorel::Helpers::kProfileTypes)
    for (bool male : {true, false}) names.push_back(profileFileName(type, male));
  return names;
}

Leftover leftoverKind(std::string_view fileName) {
  for (const std::string& save : saveFileNames()) {
    // substr stops at the end of a shorter name, which then simply compares unequal.
    if (fileName.substr(0, save.size()) != save) continue;
    const std::string_view rest = fileName.substr(save.size());
    for (auto [marker, kind] : {std::pair{std::string_view(".tmp-"), Leftover::Temporary},
                                {std::string_view(".corrupt-"), Leftover::SetAside}}) {
      if (rest.substr(0, marker.size()) != marker) continue;
      const std::string_view number = rest.substr(marker.size());
      // The marker must be followed by digits up to the end: ".tmp-12" counts, while ".tmp-" and
      // ".tmp-1a" do not.
      if (!number.empty() && std::all_of(number.begin(), number.end(),
                                         [](unsigned char c) { return std::isdigit(c) != 0; }))
        return kind;
    }
  }
  return Leftover::None;
}

}  // namespace data
