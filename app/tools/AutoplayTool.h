#pragma once
// `hallpass autoplay [options]`: the bot plays runs headless and says how each level went.
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// args are the words after "autoplay". Standard output gets one line per level played, in
// game-clock figures only (the same options print the same bytes), then the stop points and
// options the runs never reached; standard error gets the progress and the speed on the wall
// clock. Returns 0, 1 when the game cannot start, 2 on bad usage.
int runAutoplayTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
