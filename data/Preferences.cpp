/*
 * Moves the preferences between the struct and one JSON object in the save folder. Reading falls
 * back in two steps: a file that is no object gives up all values, while a single key of the wrong
 * type gives up just its own. Writing builds the object from the struct alone, so keys the struct
 * does not know are gone after the next write.
 */
#include "data/Preferences.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace data {

using nlohmann::json;

Preferences readPreferences(const SaveFolder& folder, platform::Log& log) {
  const auto read = folder.read(kPreferencesFile);
  if (read.status == SaveFolder::ReadResult::Status::Missing) return {};
  const std::string where = folder.pathOf(kPreferencesFile);
  if (read.status != SaveFolder::ReadResult::Status::Read) {
    log.warning(where + " cannot be read (" + read.error + "); the preferences are the defaults");
    return {};
  }
  // The last argument turns exceptions off: malformed text gives a discarded value, which is no
  // object and so takes the branch below.
  const json object = json::parse(read.bytes.begin(), read.bytes.end(), nullptr, false);
  if (!object.is_object()) {
    log.warning(where +
                " holds no JSON object; the preferences are the defaults until they "
                "are next changed");
    return {};
  }
  Preferences preferences;
  // The type of the field decides which JSON type is accepted. {"walkLatch": 1, "region": "DE"}
  // leaves walkLatch false with a warning and still takes the region.
  const auto take = [&](const char* key, auto& field) {
    using Field = std::decay_t<decltype(field)>;
    const auto it = object.find(key);
    if (it == object.end()) return;
    if (std::is_same_v<Field, bool> ? it->is_boolean() : it->is_string()) {
      field = it->template get<Field>();
    } else {
      log.warning(where + ": \"" + key + "\" should be a " +
                  (std::is_same_v<Field, bool> ? "boolean" : "text") + "; the default is used");
    }
  };
  take("walkLatch", preferences.walkLatch);
  take("region", preferences.region);
  take("consent", preferences.consent);
  return preferences;
}

bool writePreferences(const SaveFolder& folder, const Preferences& preferences,
                      platform::Log& log) {
  // Without a folder path no write is tried, and the caller learns of it from the result alone.
  if (folder.path().empty()) return false;
  const std::string text = json{{"walkLatch", preferences.walkLatch},
                                {"region", preferences.region},
                                {"consent", preferences.consent}}
                               .dump(2) +
                           "\n";
  const std::string fault =
      folder.writeAtomically(kPreferencesFile, std::vector<std::uint8_t>(text.begin(), text.end()));
  if (fault.empty()) return true;
  log.warning("the preferences could not be saved to " + folder.pathOf(kPreferencesFile) + ": " +
              fault);
  return false;
}

}  // namespace data
