#pragma once
#include <map>
#include <string>

#include "platform/Localization.h"

namespace platform {

class Log;

// Localized texts from a string table: a JSON object of key to text.
class StringTable : public Localization {
 public:
  explicit StringTable(Log& log) : log_(&log) {}
  // Throws std::runtime_error naming the file and the fault when it cannot be read.
  void loadFile(const std::string& path);
  void loadJson(const std::string& json, const std::string& sourceName);
  void set(std::string key, std::string text) { texts_[std::move(key)] = std::move(text); }

  std::string text(std::string_view key) const override;
  bool has(std::string_view key) const override;
  std::size_t size() const { return texts_.size(); }

 private:
  Log* log_;
  std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace platform
