#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "data/Enums.h"

namespace data {

// File names in the persistent data folder; each begins with "/" and is joined directly to
// the folder's path.
inline constexpr const char* kUserDataFile = "/userdata.save";
inline constexpr const char* kSelectedProfileFile = "/selected_profile.save";
// A log the front end may keep beside the saves; only "Remove All Game Data" touches it.
inline constexpr const char* kLogFile = "/hallpass.log";

// "/profile_" + type name + "_" + "True" or "False" + "_.save", e.g. "/profile_Nerd_True_.save".
inline std::string profileFileName(Vantorel::Helpers::ProfileType type, bool male) {
  return "/profile_" + Vantorel::Helpers::toString(type) + "_" + (male ? "True" : "False") +
         "_.save";
}

// The eight save files: user data, the selected-profile copy, then the six profile files
// (male before female for each type in order).
std::vector<std::string> saveFileNames();

// What the store leaves beside a save file: "<name>.tmp-<pid>" while a write is under way
// (left behind only by a write cut short), "<name>.corrupt-<n>" for a damaged file moved
// aside.
enum class Leftover { None, Temporary, SetAside };
// Which leftover of one of the eight save files `fileName` ("/…") is, if any.
Leftover leftoverKind(std::string_view fileName);

inline std::string temporaryName(std::string_view fileName, long pid) {
  return std::string(fileName) + ".tmp-" + std::to_string(pid);
}
inline std::string setAsideName(std::string_view fileName, int n) {
  return std::string(fileName) + ".corrupt-" + std::to_string(n);
}

}  // namespace data
