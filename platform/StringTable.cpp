/*
 * Loads texts from JSON into a map and looks them up by key. loadFile reads the whole file and
 * hands it to loadJson, which stores plain texts through set and plural pairs through setCounted.
 * Both text() overloads go through find(), which logs a missing key, and then fall back to the key
 * itself.
 */
#include "platform/StringTable.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/Log.h"

namespace platform {

void StringTable::loadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot open the string table");
  std::stringstream text;
  text << in.rdbuf();
  loadJson(text.str(), path);
}

void StringTable::loadJson(const std::string& json, const std::string& sourceName) {
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(json);
  } catch (const nlohmann::json::parse_error& e) {
    throw std::runtime_error(sourceName + ": not valid JSON: " + e.what());
  }
  if (!doc.is_object())
    throw std::runtime_error(sourceName + ": expected an object of key to text at the top");
  // Entries are stored as they are read, so an exception halfway leaves the earlier ones in the
  // table. Loading adds to what is there, and a key that exists already is replaced.
  for (auto& [key, value] : doc.items()) {
    if (value.is_string()) {
      set(key, value.get<std::string>());
      continue;
    }
    // The size check rejects any further form next to "one" and "other", so an unsupported plural
    // form is an error and is not dropped unnoticed.
    const bool counted = value.is_object() && value.size() == 2 && value.contains("one") &&
                         value.contains("other") && value["one"].is_string() &&
                         value["other"].is_string();
    if (!counted)
      throw std::runtime_error(sourceName + ": the text of \"" + key +
                               "\" must be a string, or an object of its two plural forms "
                               "{\"one\": ..., \"other\": ...}");
    setCounted(key, value["one"].get<std::string>(), value["other"].get<std::string>());
  }
}

const StringTable::Entry* StringTable::find(std::string_view key) const {
  // The map's std::less<> lets a string_view be looked up without building a std::string.
  if (auto it = texts_.find(key); it != texts_.end()) return &it->second;
  log_->warning("no localized text for the key \"" + std::string(key) + "\"; showing the key");
  return nullptr;
}

std::string StringTable::text(std::string_view key) const {
  const Entry* entry = find(key);
  return entry ? entry->other : std::string(key);
}

std::string StringTable::text(std::string_view key, long long count) const {
  const Entry* entry = find(key);
  if (!entry) return std::string(key);
  // A plain text has no One form and gives the same text for any count. The count only picks the
  // form: a placeholder such as [number] is still in the result.
  return entry->one && pluralFormFor(count) == PluralForm::One ? *entry->one : entry->other;
}

// Looks in the map directly, since find() would log a warning for a mere question.
bool StringTable::has(std::string_view key) const { return texts_.find(key) != texts_.end(); }

}  // namespace platform
