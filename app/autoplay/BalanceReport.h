#pragma once
// The balance report: one self-contained HTML page (inline style and SVG charts, no script,
// nothing fetched) on how many autoplay runs of a pack's levels played out, with what reading
// the pack by hand shows beside it. A summary table with the levels that need attention comes
// first, then a section per level.
#include <iosfwd>
#include <string>
#include <vector>

#include "app/autoplay/RunRecord.h"
#include "data/ContentPack.h"

namespace Vantorel::Autoplay {

// What the page says about its runs, under its title: how they were played.
struct ReportAbout {
  std::string title = "Balance report";
  std::vector<std::string> notes;  // one paragraph each
};

// Runs played the same way ("random", "best", ...): the page sums up all runs together and
// shows, per level, how often each way of playing completed it. Groups of one label merge.
struct RunGroup {
  std::string label;
  std::vector<RunRecord> runs;
};

// Writes the page for the runs of the pack's levels. Every text from the pack or the records
// is escaped.
void writeBalanceReport(const data::ContentPack& pack, const std::vector<RunGroup>& groups,
                        const ReportAbout& about, std::ostream& out);

}  // namespace Vantorel::Autoplay
