/*
 * Splits a line of driver input into a command and its argument, and reads words or numbers out of
 * such arguments. parseCommandLine drops the comment before it trims and splits, and unquotes the
 * argument last; splitWords and the number parsers then work on that result. Malformed input ends
 * in a CommandError that quotes the offending text, and no state is kept between calls.
 */
#include "app/driver/CommandLine.h"

#include <charconv>
#include <cmath>

#include "app/driver/Commands.h"

namespace app {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The line up to its comment, if any.
std::string_view withoutComment(std::string_view line) {
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // Skipping the escaped character keeps \" from ending the quoted part, which would let a later
    // '#' cut the text.
    if (quoted && c == '\\') {
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == '#' && !quoted) {
      return line.substr(0, i);
    }
  }
  return line;
}

// The quoted text that starts at text[at], unescaped; at moves past its closing quote.
std::string readQuoted(std::string_view text, std::size_t& at) {
  const std::size_t start = at;
  std::string unquoted;
  // at must stand on the opening quote, which the loop steps over.
  for (++at; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '\\' && at + 1 < text.size()) {
      // The character after a backslash is taken as it is, so \n gives the letter n and no line
      // break.
      unquoted += text[++at];
    } else if (c == '"') {
      ++at;
      return unquoted;
    } else {
      unquoted += c;
    }
  }
  throw CommandError("the quoted text " + std::string(text.substr(start)) +
                     " has no closing quote");
}

std::string unquoted(std::string_view argument) {
  std::size_t end = 0;
  std::string text = readQuoted(argument, end);
  if (end != argument.size())
    throw CommandError("nothing may follow a quoted argument, but \"" +
                       std::string(argument.substr(end)) + "\" does");
  return text;
}

// The whole argument as a T from 0 to max; the errors name the argument by what.
template <class T>
T parseInRange(const std::string& argument, const char* what, const char* kind, long long max) {
  T value = 0;
  const char* end = argument.data() + argument.size();
  const auto [stop, failure] = std::from_chars(argument.data(), end, value);
  // from_chars still moves stop past a well-formed number that T cannot hold, which tells
  // 99999999999999999999 from plain junk and earns it a range error.
  const bool huge = failure == std::errc::result_out_of_range && stop == end;
  // For a double, from_chars also accepts "inf" and "nan", so finiteness is checked apart.
  const bool parsed = failure == std::errc() && stop == end && std::isfinite(double(value));
  if (argument.empty() || !(parsed || huge))
    throw CommandError(std::string(what) + " needs " + kind + ", not \"" + argument + "\"");
  // Tested before the maximum, so a huge negative number is not reported as too large. "-0"
  // passes, as its value is not below zero.
  if (argument.front() == '-' && (huge || value < 0))
    throw CommandError(std::string(what) + " cannot be negative, but got " + argument);
  if (huge || value > static_cast<T>(max))
    throw CommandError(std::string(what) + " is at most " + std::to_string(max) + ", but got " +
                       argument);
  return value;
}

}  // namespace

std::optional<CommandLine> parseCommandLine(std::string_view line) {
  const std::string_view text = trimmed(withoutComment(line));
  if (text.empty()) return std::nullopt;
  std::size_t end = 0;
  while (end < text.size() && !isBlank(text[end])) ++end;
  CommandLine command{std::string(text.substr(0, end)), {}};
  const std::string_view argument = trimmed(text.substr(end));
  // Only a leading quote counts: say "a b" gives a b, while say a "b" keeps its quotes.
  command.argument =
      !argument.empty() && argument.front() == '"' ? unquoted(argument) : std::string(argument);
  return command;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::vector<std::string> splitWords(std::string_view argument) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < argument.size()) {
    while (i < argument.size() && isBlank(argument[i])) ++i;
    if (i == argument.size()) break;
    if (argument[i] == '"') {
      // readQuoted leaves i just past the closing quote. An empty pair of quotes still adds a
      // word, an empty one.
      words.push_back(readQuoted(argument, i));
      if (i < argument.size() && !isBlank(argument[i]))
        throw CommandError("a quoted word must end at a blank, but \"" +
                           std::string(argument.substr(i)) + "\" follows it");
      continue;
    }
    // A quote inside a word is an ordinary character, so a"b c" makes the two words a"b and c".
    const std::size_t start = i;
    while (i < argument.size() && !isBlank(argument[i])) ++i;
    words.emplace_back(argument.substr(start, i - start));
  }
  return words;
}

void expectNoArgument(const std::string& argument, const char* command) {
  if (!argument.empty())
    throw CommandError(std::string(command) + " takes no argument, but got \"" + argument + "\"");
}

double parseNonNegative(const std::string& argument, const char* what, long long max) {
  return parseInRange<double>(argument, what, "a number", max);
}

long long parseWholeNumber(const std::string& argument, const char* what, long long max) {
  return parseInRange<long long>(argument, what, "a whole number", max);
}

}  // namespace app
