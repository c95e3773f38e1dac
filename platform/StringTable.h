#pragma once
#include <map>
#include <optional>
#include <string>

#include "platform/Localization.h"

namespace platform {

class Log;

// Localized texts from a string table: a JSON object of key to text, where a counted text is
// an object of its plural forms, {"one": "[number] step", "other": "[number] steps"}.
class StringTable : public Localization {
 public:
  explicit StringTable(Log& log) : log_(&log) {}
  // Throws std::runtime_error naming the file and the fault when it cannot be read.
  void loadFile(const std::string& path);
  void loadJson(const std::string& json, const std::string& sourceName);
  void set(std::string key, std::string text) { texts_[std::move(key)] = {std::move(text), {}}; }
  void setCounted(std::string key, std::string one, std::string other) {
    texts_[std::move(key)] = {std::move(other), std::move(one)};
  }

  std::string text(std::string_view key) const override;
  std::string text(std::string_view key, long long count) const override;
  bool has(std::string_view key) const override;
  std::size_t size() const { return texts_.size(); }

 private:
  struct Entry {
    std::string other;               // the plain text, or the Other form
    std::optional<std::string> one;  // the One form of a counted text
  };
  const Entry* find(std::string_view key) const;

  Log* log_;
  std::map<std::string, Entry, std::less<>> texts_;
};

}  // namespace platform
