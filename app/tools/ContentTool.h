#pragma once
// The content tools, each on the shipped pack when no DIR is given:
//   hallpass check-content [--json] [--strict] [DIR]   reads and checks a pack
//   hallpass content print CHAPTER [DIR]                a chapter as its writer reads it
//   hallpass content stats [DIR]                        stop points, options, words and texts
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// args are the words after "check-content". Prints every finding as "FILE:/pointer:
// error|warning: message" and, when there is no error, "content OK: N chapters, M items, K
// templates, L texts in DIR" (or, with --json, one JSON object listing them), and a summary on
// err. Returns 1 when there are errors (or, with --strict, warnings), else 0; 2 on bad usage.
int runCheckContentTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// args are the words after "content". Returns 0, 1 when the chapter is unknown or the pack
// cannot be read at all, 2 on bad usage.
int runContentTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
