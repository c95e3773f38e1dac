/*
 * Chooses the singular form for 1 and -1, and fills number marks in texts with digits.
 */
#include "platform/Localization.h"

namespace platform {

PluralForm pluralFormFor(long long count) {
  return count == 1 || count == -1 ? PluralForm::One : PluralForm::Other;
}

std::string replaceNumber(std::string text, long long number) {
  static constexpr std::string_view kMark = "[number]";
  const std::string digits = std::to_string(number);
  // Searching resumes after the inserted digits: with 12, "[number]/[number]" is next searched
  // from index 2 and becomes "12/12".
  for (auto at = text.find(kMark); at != std::string::npos;
       at = text.find(kMark, at + digits.size()))
    text.replace(at, kMark.size(), digits);
  return text;
}

std::string Localization::textWithNumber(std::string_view key, long long number) const {
  return replaceNumber(text(key, number), number);
}

}  // namespace platform
