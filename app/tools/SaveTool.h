#pragma once
// `hallpass save dump FILE` and `hallpass save check [DIR]`.
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// args are the words after "save". Returns the exit status: 0 when everything asked for is
// readable, 1 when a file is damaged or missing (dump) or damaged (check), 2 on bad usage.
int runSaveTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
