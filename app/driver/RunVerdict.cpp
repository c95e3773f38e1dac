/*
 * Collects what went wrong in a driver run and words it as one line. The note methods and
 * expectLog gather failed answers, undeclared errors, expectations and a transcript difference as
 * they occur; summary turns them into text only when asked. An error logged before its declaration
 * is held back until expectLog claims it, so the two may come in either order.
 */
#include "app/driver/RunVerdict.h"

#include <algorithm>

namespace app {

namespace {

std::string inQuotes(std::string_view text) { return "\"" + excerpt(text) + "\""; }

}  // namespace

std::string excerpt(std::string_view text, std::size_t maxBytes) {
  std::string line;
  for (const char c : text.substr(0, maxBytes)) {
    // The cast keeps bytes from 0x80 up, as in UTF-8 text, from looking negative where char is
    // signed and being escaped.
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) {
      line += c;
    } else {
      constexpr const char* kHex = "0123456789abcdef";
      // One hex digit for each half of the byte: a newline, 0x0a, becomes \x0a.
      line += std::string("\\x") + kHex[(c >> 4) & 0xf] + kHex[c & 0xf];
    }
  }
  if (text.size() > maxBytes) line += "...";
  return line;
}

void RunVerdict::noteAnswer(std::size_t line, std::string_view command, const Json& answer) {
  ++answers_;
  // An answer without an "ok" field counts as failed.
  if (answer.value("ok", false)) return;
  if (failedAnswers_++ == 0)
    firstFailure_ = "line " + std::to_string(line) +
                    (command.empty() ? "" : " " + inQuotes(command)) + ": " +
                    excerpt(answer.value("error", std::string()));
}

void RunVerdict::noteLogLine(const platform::Log::Line& line) {
  if (line.level != platform::Log::Level::Error) return;
  // An error is credited to the first declared expectation whose text it contains, and later ones
  // that would also match do not count it.
  for (Expectation& expectation : expectations_)
    if (line.text.find(expectation.text) != std::string::npos) {
      ++expectation.matched;
      return;
    }
  // Past the limit the text is dropped, so a later expectLog cannot claim that error and it stays
  // a fault.
  if (undeclaredErrors_.size() < kKeptErrors) {
    undeclaredErrors_.push_back(line.text);
  } else {
    ++undeclaredUnkept_;
  }
}

std::size_t RunVerdict::expectLog(const std::string& text) {
  // Declaring the same text again reuses its entry; a second one would never be credited and would
  // fail the run as unmatched.
  auto expectation = std::find_if(expectations_.begin(), expectations_.end(),
                                  [&](const Expectation& e) { return e.text == text; });
  if (expectation == expectations_.end())
    expectation = expectations_.insert(expectations_.end(), Expectation{text, 0});
  auto& errors = undeclaredErrors_;
  const auto matches = [&](const std::string& error) {
    return error.find(text) != std::string::npos;
  };
  // Count before erasing, since the erase below removes the very errors being counted.
  expectation->matched +=
      static_cast<std::size_t>(std::count_if(errors.begin(), errors.end(), matches));
  errors.erase(std::remove_if(errors.begin(), errors.end(), matches), errors.end());
  return expectation->matched;
}

void RunVerdict::noteDifference(std::string difference) {
  // An empty difference changes nothing, so the result of a check that found agreement can be
  // passed in as it is.
  if (difference_.empty()) difference_ = std::move(difference);
}

std::string RunVerdict::summary() const {
  std::vector<std::string> faults;
  if (failedAnswers_ > 0)
    faults.push_back(std::to_string(failedAnswers_) + " of " + std::to_string(answers_) +
                     (failedAnswers_ == 1 ? " answers was" : " answers were") +
                     " not ok (the first: " + firstFailure_ + ")");
  // With 1000 kept and 5 only counted, this reports 1005. The kept list can be empty while the
  // count is not, once a declaration has claimed all kept errors, hence the check before front().
  if (const std::size_t errors = undeclaredErrors_.size() + undeclaredUnkept_; errors > 0)
    faults.push_back(std::to_string(errors) + (errors == 1 ? " error was" : " errors were") +
                     " logged that no expect-log declared" +
                     (undeclaredErrors_.empty()
                          ? std::string()
                          : " (the first: " + inQuotes(undeclaredErrors_.front()) + ")"));
  for (const Expectation& expectation : expectations_)
    if (expectation.matched == 0)
      faults.push_back("expect-log " + inQuotes(expectation.text) + " matched no error");
  if (!difference_.empty()) faults.push_back(difference_);
  if (faults.empty()) return {};
  std::string summary = "the run failed: ";
  for (std::size_t i = 0; i < faults.size(); ++i) summary += (i ? "; " : "") + faults[i];
  return summary;
}

}  // namespace app
