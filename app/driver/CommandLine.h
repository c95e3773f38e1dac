#pragma once
// How a line of driver input splits into a command and its argument.
//
// Rules:
// - Leading and trailing blanks are ignored; a '#' outside double quotes starts a comment
//   that runs to the end of the line. A line left empty is no command and gets no answer.
// - The command is the first word; the argument is the rest of the line, trimmed.
// - An argument that starts with a double quote must be one quoted text: the quotes are
//   removed and, inside, \" stands for a quote and \\ for a backslash. Quoting lets a text
//   hold '#' or begin or end with blanks.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct CommandLine {
  std::string name;
  std::string argument;
};

// The line's command, or nothing for a blank or comment line. Throws CommandError for an
// unterminated quote or text after a closing quote.
std::optional<CommandLine> parseCommandLine(std::string_view line);

// The text without the blanks at its ends.
std::string_view trimmed(std::string_view text);

// The argument's blank-separated words. A word may be quoted, as an argument may, to hold
// blanks: wait-until text "Tap to play" 600 has three words. Throws CommandError for an
// unterminated quote.
std::vector<std::string> splitWords(std::string_view argument);

// Throws CommandError when a command that takes nothing was given an argument.
void expectNoArgument(const std::string& argument, const char* command);

// The argument as a number of seconds or frames; what names the argument in the error.
// Throws CommandError unless the whole argument is a finite number from 0 to max.
double parseNonNegative(const std::string& argument, const char* what, long long max);
// Throws CommandError unless the whole argument is a whole number from 0 to max.
long long parseWholeNumber(const std::string& argument, const char* what, long long max);

}  // namespace app
