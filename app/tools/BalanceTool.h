#pragma once
// `hallpass balance [autoplay's options] --out DIR`: many autoplay runs, and the balance
// report on them.
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// args are the words after "balance". Plays the runs the options ask for (a mix of profiles,
// genders and policies where they leave it open), then writes DIR/index.html and DIR/runs.txt
// (one line per level played, as autoplay prints it). Standard output gets a line per
// autoplay command of the mix, in game-clock figures only; standard error the progress.
// Returns 0, 1 when the game cannot start or the report cannot be written, 2 on bad usage.
int runBalanceTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
