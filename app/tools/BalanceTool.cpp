/*
 * Plans a set of autoplay plays, refuses a content pack with errors, plays them one after another
 * and writes an HTML page and a text file. The records of a play are used twice: as summary lines
 * collected in memory for runs.txt, then moved into a RunGroup for writeBalanceReport. The output
 * files are opened once every play has ended, so an exception while playing leaves an earlier
 * report in the folder as it was. The pack loaded for the check is also the one the report is
 * written from.
 */
#include "app/tools/BalanceTool.h"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "app/autoplay/Autoplay.h"
#include "app/autoplay/BalancePlan.h"
#include "app/autoplay/BalanceReport.h"
#include "app/autoplay/RunSummary.h"
#include "app/core/ContentFolder.h"
#include "app/core/GameSession.h"
#include "data/ContentLoader.h"
#include "platform/Engine.h"

namespace app {

namespace {

using namespace Vantorel::Autoplay;

std::string playName(const BalancePlay& play) {
  return Vantorel::Helpers::toString(play.options.profile) +
         (play.options.male ? " male " : " female ") + play.label;
}

// The runs of one autoplay command, with a progress line on err.
std::vector<RunRecord> playOne(BalancePlay& play, std::size_t number, std::size_t plays,
                               std::ostream& err) {
  // A play marked wholeLine gets as many levels as levelLine returns for its options. The count is
  // stored in the plan's own entry, which is why play is taken by non-const reference, and it has
  // to be set before playRuns reads the options.
  if (play.wholeLine) play.options.levels = static_cast<int>(levelLine(play.options).size());
  const std::string name = playName(play);
  return playRuns(play.options, [&](const RunRecord&, int done, int total) {
    err << "\r" << number << "/" << plays << " " << name << ": " << done << "/" << total
        << " levels" << std::flush;
  });
}

}  // namespace

int runBalanceTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  for (const auto& arg : args)
    if (arg == "--help" || arg == "-h") {
      out << balanceUsage() << "autoplay's options:\n" << autoplayUsage();
      return 0;
    }
  std::string error;
  auto plan = planBalance(args, error);
  if (!plan) {
    err << "hallpass balance: " << error << "\n" << balanceUsage();
    return 2;
  }
  // The folder of the first play stands for the whole plan, and front() needs the plan to hold at
  // least one play. An empty folder means the shipped pack.
  const std::string contentDir = plan->plays.front().options.contentDir.empty()
                                     ? shippedContentDir()
                                     : plan->plays.front().options.contentDir;
  platform::Engine engine;
  const data::ContentReport content = data::inspectContent(engine, contentDir, contentRules());
  // Stopping here costs no play time, and it also means the pack is dereferenced for the report
  // only when it had no errors.
  if (content.hasErrors()) {
    err << "hallpass balance: the content pack " << contentDir
        << " has errors (check-content lists them)\n";
    return 1;
  }
  std::vector<RunGroup> groups;
  std::ostringstream lines;
  try {
    for (std::size_t i = 0; i < plan->plays.size(); ++i) {
      BalancePlay& play = plan->plays[i];
      std::vector<RunRecord> runs = playOne(play, i + 1, plan->plays.size(), err);
      int completed = 0;
      for (const RunRecord& run : runs) {
        lines << playName(play) << ": " << summaryLine(run) << '\n';
        // The comparison adds 1 for a completed level and 0 for any other outcome.
        completed += run.outcome == RunOutcome::Completed;
      }
      out << playName(play) << ": " << play.options.runs << " runs from seed " << play.options.seed
          << ", " << runs.size() << " levels played, " << completed << " completed\n"
          << std::flush;
      // The records are moved out here, so the lines and counts above must be made first;
      // runs.size() would no longer hold afterwards.
      groups.push_back({play.label, std::move(runs)});
    }
  } catch (const std::exception& e) {
    // The progress line ends without a line break, hence the leading one.
    err << "\nhallpass balance: " << e.what() << "\n";
    return 1;
  }
  err << "\n";
  std::error_code failed;
  // With the error_code form a failure is kept in failed instead of being thrown, and is reported
  // together with streams that did not open. A folder that already exists is no failure.
  std::filesystem::create_directories(plan->outDir, failed);
  const std::filesystem::path page = std::filesystem::path(plan->outDir) / "index.html";
  const std::filesystem::path runsFile = std::filesystem::path(plan->outDir) / "runs.txt";
  std::ofstream html(page), text(runsFile);
  if (failed || !html || !text) {
    err << "hallpass balance: cannot write the report in " << plan->outDir << "\n";
    return 1;
  }
  writeBalanceReport(*content.pack, groups, {"Balance report", describePlan(*plan)}, html);
  text << lines.str();
  // Closing flushes what is still buffered, so a full disk may show up just here. The streams are
  // therefore tested again after both are closed.
  html.close();
  text.close();
  if (!html || !text) {
    err << "hallpass balance: writing the report in " << plan->outDir << " failed\n";
    return 1;
  }
  out << "wrote " << page.string() << " and " << runsFile.string() << "\n";
  return 0;
}

}  // namespace app
