/*
 * Writes, reads and compares transcripts. readTranscript turns a file into entries, and
 * TranscriptCheck pairs them by position with a run's answers: check is called once for each
 * answer in order, and finish after the last. Differences come back as text, with an empty string
 * for agreement, and firstDifference descends through nested JSON to name the exact place.
 */
#include "app/driver/Transcript.h"

#include <istream>
#include <optional>
#include <stdexcept>

#include "app/driver/RunVerdict.h"

namespace app {

namespace {

std::string shown(const Json& value) { return excerpt(toLine(value), 120); }

// Escapes a key for a JSON Pointer, in which '~' and '/' have special meaning. Going character by
// character keeps the '~' of an inserted "~1" from being escaped again: "a/b~c" becomes
// "/a~1b~0c".
std::string pointerStep(std::string key) {
  std::string step;
  for (char c : key) step += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
  return "/" + step;
}

// Where actual first differs from expected, as "at /json/pointer it is X, not Y".
std::optional<std::string> firstDifference(const Json& expected, const Json& actual,
                                           const std::string& at) {
  const std::string where = at.empty() ? "the whole answer" : at;
  if (expected.is_object() && actual.is_object()) {
    // Expected keys are gone through first, so a missing or changed field is reported before an
    // extra one.
    for (const auto& [key, value] : expected.items()) {
      if (!actual.contains(key))
        return "at " + at + pointerStep(key) + " it has nothing, not " + shown(value);
      if (auto difference = firstDifference(value, actual.at(key), at + pointerStep(key)))
        return difference;
    }
    for (const auto& [key, value] : actual.items())
      if (!expected.contains(key))
        return "at " + at + pointerStep(key) + " it has " + shown(value) + ", not nothing";
    return std::nullopt;
  }
  if (expected.is_array() && actual.is_array()) {
    // Common items are compared before the lengths, so [1,2] against [1,3,4] is reported at /1 and
    // not as a difference in size.
    for (std::size_t i = 0; i < expected.size() && i < actual.size(); ++i)
      if (auto difference = firstDifference(expected[i], actual[i], at + "/" + std::to_string(i)))
        return difference;
    if (expected.size() != actual.size())
      return "at " + where + " it has " + std::to_string(actual.size()) + " items, not " +
             std::to_string(expected.size());
    return std::nullopt;
  }
  // Reached by plain values and by values of different kinds, such as an object where an array was
  // expected.
  if (expected == actual) return std::nullopt;
  return "at " + where + " it has " + shown(actual) + ", not " + shown(expected);
}

}  // namespace

std::string transcriptLine(const Json& command, const Json& answer) {
  return toLine(Json{{"command", command}, {"answer", answer}});
}

std::vector<TranscriptEntry> readTranscript(std::istream& in, const std::string& name) {
  std::vector<TranscriptEntry> entries;
  std::string text;
  // The counter advances on blank lines too, so the number in an entry or an error is the real
  // line in the file.
  for (std::size_t line = 1; std::getline(in, text); ++line) {
    if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so ends in the same error as any other bad line.
    const Json entry = Json::parse(text, nullptr, false);
    // The contains tests must come first, since indexing a const object with an absent key is not
    // allowed.
    if (!entry.is_object() || !entry.contains("command") || !entry.contains("answer") ||
        !(entry["command"].is_string() || entry["command"].is_null()) ||
        !entry["answer"].is_object())
      throw std::runtime_error(name + ":" + std::to_string(line) +
                               ": expected a transcript entry, {\"command\":\"...\","
                               "\"answer\":{...}}, as --record writes them");
    entries.push_back({line, entry["command"], entry["answer"]});
  }
  return entries;
}

TranscriptCheck::TranscriptCheck(std::vector<TranscriptEntry> expected)
    : expected_(std::move(expected)) {}

std::string TranscriptCheck::check(std::size_t inputLine, const Json& command, const Json& answer,
                                   std::uint64_t frame, double time) {
  // Advances whatever the outcome, so after a mismatch the next answer is compared with the next
  // entry; nothing is realigned.
  const std::size_t index = next_++;
  const std::string which = "answer " + std::to_string(index + 1) + " (input line " +
                            std::to_string(inputLine) + " " + shown(command) + ", frame " +
                            std::to_string(frame) + ", time " + toLine(rounded(time)) + ")";
  if (index >= expected_.size())
    return which + " is past the transcript's end (it holds " + std::to_string(expected_.size()) +
           " answers)";
  const TranscriptEntry& entry = expected_[index];
  const std::string against = "the transcript's line " + std::to_string(entry.line);
  // The command is compared before the answer, because answers to different commands would only
  // give a misleading difference.
  if (entry.command != command)
    return which + " is to another command than " + against + ", " + shown(entry.command);
  if (auto difference = firstDifference(entry.answer, answer, ""))
    return which + " differs from " + against + ": " + *difference;
  return {};
}

std::string TranscriptCheck::finish() const {
  // next_ can exceed the size when the run gave extra answers, hence >=. After 3 answers to a
  // transcript of 5, expected_[3], the fourth entry, is named.
  if (next_ >= expected_.size()) return {};
  const TranscriptEntry& entry = expected_[next_];
  return "the input ended after " + std::to_string(next_) + " answers, but the transcript's line " +
         std::to_string(entry.line) + " has another, to " + shown(entry.command);
}

}  // namespace app
