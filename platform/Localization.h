#pragma once
#include <string>
#include <string_view>

namespace platform {

// The two plural forms of a counted text, chosen by English rules: One for a count of 1 or
// -1, Other for every other count ("1 step", "0 steps", "2 steps").
enum class PluralForm { One, Other };
PluralForm pluralFormFor(long long count);

// Localized texts by key. A text is plain, the same for every count, or counted: it has a
// form for each PluralForm.
class Localization {
 public:
  virtual ~Localization() = default;
  // The text for the key (a counted text's Other form); a missing key gives the key itself
  // (and the kit logs it).
  virtual std::string text(std::string_view key) const = 0;
  // The text's form for count; a plain text serves every count.
  virtual std::string text(std::string_view key, long long count) const = 0;
  virtual bool has(std::string_view key) const = 0;

  // The form for number with every "[number]" replaced by number in decimal: what every
  // text that shows a number goes through ("Oops! 1 step back.").
  std::string textWithNumber(std::string_view key, long long number) const;
};

// Replaces every "[number]" in text by the number in decimal.
std::string replaceNumber(std::string text, long long number);

}  // namespace platform
