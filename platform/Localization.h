#pragma once
#include <string>
#include <string_view>

namespace platform {

// Localized texts by key.
class Localization {
 public:
  virtual ~Localization() = default;
  // The text for the key; a missing key gives the key itself (and the kit logs it).
  virtual std::string text(std::string_view key) const = 0;
  virtual bool has(std::string_view key) const = 0;

  // The text with every "[number]" replaced by the number in decimal.
  std::string textWithNumber(std::string_view key, long long number) const;
};

// Replaces every "[number]" in text by the number in decimal.
std::string replaceNumber(std::string text, long long number);

}  // namespace platform
