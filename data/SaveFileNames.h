#pragma once
#include <string>

#include "data/Enums.h"

namespace data {

// File names in the persistent data folder; each begins with "/" and is joined directly to
// the folder's path.
inline constexpr const char* kUserDataFile = "/userdata.save";
inline constexpr const char* kSelectedProfileFile = "/selected_profile.save";

// "/profile_" + type name + "_" + "True" or "False" + "_.save", e.g. "/profile_Nerd_True_.save".
inline std::string profileFileName(Vantorel::Helpers::ProfileType type, bool male) {
  return "/profile_" + Vantorel::Helpers::toString(type) + "_" + (male ? "True" : "False") +
         "_.save";
}

}  // namespace data
