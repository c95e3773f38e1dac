#pragma once
// The player's preferences on this device that are no part of the save files (whose format
// is fixed): a small JSON object in "/preferences.json" of the save folder, read whole and
// written whole, crash-safely. A missing file gives the defaults; one that cannot be read as
// preferences gives the defaults too, with a warning, and is replaced at the next write.
#include <string>

#include "data/SaveFolder.h"

namespace platform {
class Log;
}

namespace data {

inline constexpr const char* kPreferencesFile = "/preferences.json";

struct Preferences {
  // Tap once to walk and once to stop, for players who cannot hold a finger down.
  bool walkLatch = false;
  // The device's country as an ISO 3166 code ("DE"), which decides whether the advertising
  // kit's consent applies; empty: take the system's locale.
  std::string region;
  // The consent dialog's last answer: "accepted", "declined", or empty while never answered.
  std::string consent;

  friend bool operator==(const Preferences&, const Preferences&) = default;
};

Preferences readPreferences(const SaveFolder& folder, platform::Log& log);
// Returns whether the file was written; a failure is logged as a warning.
bool writePreferences(const SaveFolder& folder, const Preferences& preferences, platform::Log& log);

}  // namespace data
