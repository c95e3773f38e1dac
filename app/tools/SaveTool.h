#pragma once
// `hallpass save dump FILE` and `hallpass save check [DIR]`.
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// args are the words after "save". Returns the exit status: 0 when everything asked for is
// sound (check: every save file valid or missing), 1 when a file is missing or damaged
// (dump) or when the game would mend, move aside or leave alone any save file (check), 2 on
// bad usage or a folder that is not there.
//
// check judges each file with the store's own reader and rules and says what the game will
// do with it, then lists the other files lying in the folder.
int runSaveTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
