#pragma once
// `hallpass check-content [DIR]`: reads and checks a content pack (the shipped one when no
// DIR is given) without starting the game.
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// args are the words after "check-content". Prints "content OK: N chapters, M items, K
// templates, L texts in DIR" and returns 0, or prints each problem on a line of its own and returns
// 1; returns 2 on bad usage.
int runContentTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
