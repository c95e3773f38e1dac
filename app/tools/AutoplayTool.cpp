/*
 * Plays levels with the bot as the options ask and reports on two streams that must stay apart.
 * Standard output gets the summary line of each record and the final list of what was never
 * reached, while everything that depends on the wall clock goes to standard error. Both figures of
 * speed come from one running sum of game seconds, which the callback given to playRuns adds to as
 * levels end. The planned levels are fetched before playing, because neverReached compares them
 * with the records at the end.
 */
#include "app/tools/AutoplayTool.h"

#include <chrono>
#include <cstdio>
#include <ostream>
#include <stdexcept>

#include "app/autoplay/Autoplay.h"
#include "app/autoplay/RunSummary.h"
#include "app/core/Options.h"

namespace app {

namespace {

using namespace Vantorel::Autoplay;

constexpr int kBarWidth = 30;
// Below this many levels a run is short enough to need no progress bar.
constexpr int kLevelsForBar = 5;

void printUsage(std::ostream& to) {
  to << "usage: hallpass autoplay [options]\n" << autoplayUsage();
}

std::string speedText(double gameSeconds, double wallSeconds) {
  char text[96];
  // snprintf cuts the text to the 96 bytes of the buffer. A wall time of zero gives a factor of 0,
  // which avoids the division; 120 game s in 2 wall s gives 60x.
  std::snprintf(text, sizeof text, "%.0f game s in %.2f wall s (%.0fx real time)", gameSeconds,
                wallSeconds, wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0);
  return text;
}

}  // namespace

int runAutoplayTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Help is looked for in all the words before parsing, so it wins even when another option is
  // wrong.
  for (const auto& arg : args)
    if (arg == "--help" || arg == "-h") {
      printUsage(out);
      return 0;
    }
  std::string error;
  const auto options = parseAutoplayOptions(args, error);
  if (!options) {
    err << "hallpass autoplay: " << error << "\n";
    printUsage(err);
    return 2;
  }
  // The folders are held to the rules of the game's own options.
  Options paths;
  // Just the two folders are copied and the other fields keep their defaults, so a fault found
  // here is about one of these folders.
  paths.contentDir = options->contentDir;
  paths.saveDir = options->saveDir;
  if (const std::string fault = checkOptionPaths(paths); !fault.empty()) {
    err << "hallpass autoplay: " << fault << "\n";
    return 2;
  }
  const auto started = std::chrono::steady_clock::now();
  const auto wallSince = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  };
  double gameSeconds = 0;
  // One run of 4 levels makes 4 and shows no bar; 2 runs of 3 make 6 and do.
  const bool bar = options->runs * options->levels >= kLevelsForBar;
  std::vector<RunRecord> records;
  std::vector<LevelPlan> line;
  try {
    line = levelLine(*options);
    records = playRuns(*options, [&](const RunRecord& record, int done, int total) {
      out << summaryLine(record) << '\n' << std::flush;
      gameSeconds += record.gameSeconds;
      if (!bar) return;
      // Integer division rounds down: 3 of 8 levels fill 90 / 8 = 11 cells and leave 19 blank.
      // done must not pass total, or the blank count would turn negative and become huge in the
      // cast to size_t.
      const int filled = done * kBarWidth / total;
      err << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
          << std::string(static_cast<std::size_t>(kBarWidth - filled), ' ') << "] " << done << "/"
          << total << " levels, " << speedText(gameSeconds, wallSince()) << std::flush;
    });
  } catch (const std::exception& e) {
    // The bar is redrawn with \r and has no line end, so one is written before the message.
    if (bar) err << '\n';
    err << "hallpass autoplay: " << e.what() << "\n";
    return 1;
  }
  if (bar) err << '\n';
  err << "hallpass autoplay: " << records.size() << " levels played, "
      << speedText(gameSeconds, wallSince()) << "\n";
  const std::vector<std::string> missed = neverReached(line, records);
  if (missed.empty()) {
    out << "every stop point was reached and every option chosen\n";
  } else {
    out << "never reached or chosen (" << missed.size() << "):\n";
    for (const auto& m : missed) out << "  " << m << '\n';
  }
  return 0;
}

}  // namespace app
