/*
 * Writes one level's part of the balance report straight to a stream as HTML with embedded charts.
 * The entry function builds a short-lived object around the wording helper and the stream, which
 * writes a heading, the flags and a run of subsections. Each subsection gathers its own figures
 * from the level's tally, coverage, chapter or findings, shapes them into chart or table rows and
 * prints them, so no figures pass from one to the next. The order of the calls is the order on the
 * page.
 */
#include "app/autoplay/LevelSection.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>

namespace Vantorel::Autoplay::report {

namespace {

using Content::StopPoint;
using Helpers::StopType;

// Keeps references, not copies, so the words and the stream must outlive it; writeLevelSection
// makes one as a temporary for a single write.
class Section {
 public:
  Section(const ReportWords& words, std::ostream& out) : words_(words), out_(out) {}

  void write(const Level& level) {
    out_ << "<h2 id=\"" << h(level.anchor) << "\">" << h(level.name) << "</h2>\n<p>";
    if (level.chapter)
      out_ << h(level.chapter->AssetName) << ", " << level.chapter->totalSteps() << " steps, "
           << level.chapter->StopPoints.size() << " stop points. ";
    writeFlags(out_, level.flags);
    out_ << "</p>\n";
    // The five parts called here dereference the tally without a test of their own, so this check
    // must stay around them.
    if (level.tally) {
      writeEndings(level);
      writeDecidingStops(level);
      writeClassEnds(level);
      writeEarnings(*level.tally);
      writeGameClock(*level.tally);
    }
    if (level.chapter && level.coverage) writeCoverage(level);
    if (level.findings) writeChapterReading(level);
  }

 private:
  void writeEndings(const Level& level) {
    const LevelTally& tally = *level.tally;
    out_ << "<h3>How the runs end, and where</h3>\n<p>";
    for (RunOutcome outcome : kOutcomes)
      out_ << "<span style=\"color:" << outcomeColor(outcome) << "\">&#9632;</span> "
           << outcomeLabel(outcome) << " " << tally.count(outcome) << " ("
           << percent(tally.share(outcome), tally.runs) << ") &nbsp; ";
    out_ << "of " << tally.runs << " runs.</p>\n";
    std::vector<svg::Tick> ticks;
    if (level.chapter) {
      const auto at = ReportWords::positions(*level.chapter);
      for (std::size_t i = 0; i < level.chapter->StopPoints.size(); ++i) {
        const StopType type = level.chapter->StopPoints[i].StopType;
        const bool tall =
            type == StopType::SchoolClassCompleted || type == StopType::ChapterCompleted;
        // Tick numbers count from 1 while indexes count from 0: the stop at index 4 is drawn as 5,
        // the same number the coverage table shows.
        ticks.push_back(
            {at[i],
             words_.stopLabel(level, static_cast<int>(i)) + " (step " + std::to_string(at[i]) + ")",
             std::to_string(i + 1), tall ? "#222" : "#4a78c2", tall});
      }
    }
    // Failures sharing both a position and an outcome merge into one mark with a count. Three
    // detentions and one score at zero at position 40 make two marks, of 3 and 1.
    std::map<std::pair<int, RunOutcome>, int> ends;
    for (const RunEnd& end : tally.failures) ++ends[{end.position, end.outcome}];
    std::vector<svg::Ending> endings;
    for (const auto& [where, count] : ends)
      endings.push_back(
          {where.first, count, outcomeColor(where.second), outcomeLabel(where.second)});
    out_ << "<p class=\"quiet\">Where failed runs ended along the corridor; the ticks are the "
            "stop points by number (class ends tall). Point at a mark for its figures.</p>\n"
         << svg::corridorStrip(
                std::max(tally.totalSteps, level.chapter ? level.chapter->totalSteps() : 0), ticks,
                endings,
                {{"detention", outcomeColor(RunOutcome::Detention)},
                 {"score at zero", outcomeColor(RunOutcome::ScoreAtZero)},
                 {"stop point", "#4a78c2"},
                 {"class end", "#222"}})
         << "\n";
  }

  void writeDecidingStops(const Level& level) {
    const LevelTally& tally = *level.tally;
    if (tally.decidingStops.empty()) return;
    std::vector<std::pair<int, int>> ranked;  // (runs, stop)
    int failures = 0;
    for (const auto& [stop, runs] : tally.decidingStops) {
      ranked.push_back({runs, stop});
      failures += runs;
    }
    // Most runs first; a tie goes to the lower stop index, which fixes the order, as std::sort
    // does not promise to keep equal elements in place.
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
      return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    // The cut comes after the failures are summed, so the percentages are shares of all the
    // failures tallied, not only of the six stops shown. With counts of 5, 3 and 2 the bars read
    // 50%, 30% and 20%.
    if (ranked.size() > 6) ranked.resize(6);
    std::vector<svg::Bar> bars;
    for (const auto& [runs, stop] : ranked)
      bars.push_back(
          {words_.stopLabel(level, stop), static_cast<double>(runs), "#c9302c",
           std::to_string(runs) + " (" + percent(static_cast<double>(runs) / failures) + ")"});
    out_ << "<h3>The stop points that most often decide a failure</h3>\n"
         << svg::barChart(bars) << "\n";
  }

  // In each class end's scores, lists 0 to 2 hold the three traits and list 3 the detention
  // allowance. The traits become box groups and the allowance a split bar, both under the same
  // label, which falls back to the stop's number when there is no chapter.
  void writeClassEnds(const Level& level) {
    const LevelTally& tally = *level.tally;
    if (tally.classEnds.empty()) return;
    out_ << "<h3>Scores at each class end</h3>\n";
    std::vector<svg::BoxGroup> groups;
    // The scale's top starts at 10 and is raised by the highest score and by the award points, so
    // that both the boxes and the award lines count towards it.
    double top = 10;
    std::vector<svg::SplitBar> allowance;
    for (const auto& [stop, scores] : tally.classEnds) {
      const std::string label =
          level.chapter ? "class " + std::to_string(ReportWords::classNumber(*level.chapter, stop))
                        : "#" + std::to_string(stop + 1);
      svg::BoxGroup group{label + " (" + std::to_string(scores[0].size()) + " runs)", {}};
      for (std::size_t t = 0; t < 3; ++t) {
        const Spread s = Spread::of(scores[t]);
        group.boxes.push_back({s.min, s.q1, s.median, s.q3, s.max, kTraitColors[t], kTraits[t]});
        top = std::max(top, s.max);
      }
      groups.push_back(std::move(group));
      std::map<int, int> byAllowance;
      // Allowances outside 0 to 3 join the nearest end, so a 5 is counted with the 3s and a -1
      // with the 0s. The loop below reads only these four values.
      for (int value : scores[3]) ++byAllowance[std::clamp(value, 0, 3)];
      svg::SplitBar bar{label, {}, ""};
      // Runs from 3 down to 0 to match the key passed with the chart. A value no run had is read
      // as 0 through operator[], so each bar gets four parts.
      for (int value = 3; value >= 0; --value)
        bar.parts.push_back({static_cast<double>(byAllowance[value]),
                             kAllowanceColors[static_cast<std::size_t>(value)],
                             "detention allowance " + std::to_string(value)});
      allowance.push_back(std::move(bar));
    }
    // One dashed line per award point, naming the scores whose award it is.
    std::map<int, std::string> awards;
    const std::array<int, 3> awardAt{words_.pack().catalog.DiligenceRewardPoint,
                                     words_.pack().catalog.KindnessRewardPoint,
                                     words_.pack().catalog.SociabiltyRewardPoint};
    for (std::size_t t = 0; t < 3; ++t) {
      top = std::max(top, static_cast<double>(awardAt[t]));
      // Traits with equal award points share one map entry and so one line. With points of 50, 50
      // and 60, the first entry names two traits and the second names the third.
      awards[awardAt[t]] += (awards[awardAt[t]].empty() ? "" : ", ") + std::string(kTraits[t]);
    }
    std::vector<svg::Rule> rules;
    // A single entry means that all three traits share the award point, so the label drops the
    // names and reads, for instance, "award at 50".
    for (const auto& [points, traits] : awards)
      rules.push_back({static_cast<double>(points),
                       (awards.size() == 1 ? std::string("award") : traits + " award") + " at " +
                           std::to_string(points),
                       "#888"});
    std::vector<svg::Key> key;
    for (std::size_t t = 0; t < 3; ++t) key.push_back({kTraits[t], kTraitColors[t]});
    out_ << svg::boxChart(groups, 0, roundedTop(top), rules, key) << "\n"
         << "<p class=\"quiet\">The detention allowance (Punishment) at each class end:</p>\n"
         << svg::splitBars(allowance, {{"3 left", kAllowanceColors[3]},
                                       {"2", kAllowanceColors[2]},
                                       {"1", kAllowanceColors[1]},
                                       {"0", kAllowanceColors[0]}})
         << "\n";
  }

  void writeEarnings(const LevelTally& tally) {
    const Spread money = Spread::of(tally.money), keys = Spread::of(tally.keys);
    out_ << "<h3>What the runs earn</h3>\n<table>\n<tr><th></th><th class=\"n\">median</th>"
            "<th class=\"n\">mean</th><th class=\"n\">lowest</th><th "
            "class=\"n\">highest</th></tr>\n";
    for (const auto& [name, s] : {std::pair{"money", money}, std::pair{"keys", keys}})
      out_ << "<tr><td>" << name << "</td><td class=\"n\">" << decimal(s.median)
           << "</td><td class=\"n\">" << decimal(s.mean) << "</td><td class=\"n\">"
           << decimal(s.min) << "</td><td class=\"n\">" << decimal(s.max) << "</td></tr>\n";
    out_ << "</table>\n<p><b>Awards reached</b>, share of runs: ";
    writeAwards(out_, tally, false);
    // The first average divides all offers by the runs and may pass 1: 30 offers in 20 runs give
    // 1.5. Zero runs or offers are caught before each division; decimal then prints 0 and percent
    // its dash.
    out_ << "</p>\n<p><b>Adverts</b>: " << tally.advertsOffered << " offered ("
         << decimal(tally.runs ? static_cast<double>(tally.advertsOffered) / tally.runs : 0)
         << " a run, to "
         << percent(tally.runs ? static_cast<double>(tally.runsOfferedAnAdvert) / tally.runs : 0,
                    tally.runs)
         << " of runs), " << tally.advertsTaken << " taken ("
         << percent(tally.advertsOffered
                        ? static_cast<double>(tally.advertsTaken) / tally.advertsOffered
                        : 0,
                    tally.advertsOffered)
         << " of offers).</p>\n";
  }

  void writeGameClock(const LevelTally& tally) {
    const Spread all = Spread::of(tally.gameSeconds), done = Spread::of(tally.completedSeconds);
    // The chart starts at a multiple of 20, the same figure passed to the histogram: a shortest
    // run of 47 seconds starts it at 40. The span is measured from that start, not from zero.
    const double from = std::floor(all.min / 20) * 20;
    out_ << "<h3>Time on the game clock</h3>\n<p>All runs: median " << gameClock(all.median)
         << ", from " << gameClock(all.min) << " to " << gameClock(all.max) << ".";
    // With no completed runs there is no median to show, so the sentence is left out.
    if (done.count > 0)
      out_ << " Completed runs: median " << gameClock(done.median) << ", middle half "
           << gameClock(done.q1) << " to " << gameClock(done.q3) << ".";
    out_ << "</p>\n"
         << svg::histogram({tally.gameSeconds, from, from + roundedTop(all.max - from), 20,
                            "#4a78c2", "game seconds a run took"})
         << "\n";
  }

  void writeCoverage(const Level& level) {
    const LevelTally& tally = *level.tally;
    const Coverage& coverage = *level.coverage;
    const auto at = ReportWords::positions(*level.chapter);
    out_ << "<h3>Coverage</h3>\n<p>" << coverage.stops - coverage.stopsNeverReached.size() << " of "
         << coverage.stops << " stop points reached, "
         << coverage.options - coverage.optionsNeverChosen.size() << " of " << coverage.options
         << " options chosen. Red rows were never reached; options never chosen are marked "
            "&#10007;.</p>\n<table>\n<tr><th class=\"n\">#</th><th class=\"n\">Step</th>"
            "<th>Kind</th><th>Stop point</th><th class=\"n\">Reached</th><th>Options "
            "chosen</th></tr>\n";
    for (std::size_t i = 0; i < level.chapter->StopPoints.size(); ++i) {
      const StopPoint& stop = level.chapter->StopPoints[i];
      const int index = static_cast<int>(i);
      // The chapter's end gets no row. Row numbers still come from the index, so the other stops
      // keep theirs.
      if (stop.StopType == StopType::ChapterCompleted) continue;
      // A stop absent from the tally was never reached. The tally is const, so the lookup uses
      // find, which inserts nothing.
      const auto found = tally.stopsReached.find(index);
      const int reached = found == tally.stopsReached.end() ? 0 : found->second;
      out_ << "<tr" << (reached == 0 ? " class=\"never\"" : "") << "><td class=\"n\">" << i + 1
           << "</td><td class=\"n\">" << at[i] << "</td><td>" << kindName(stop.StopType)
           << "</td><td>" << h(shortened(words_.stopText(*level.chapter, index), 80)) << "</td>"
           << "<td class=\"n\">" << percent(static_cast<double>(reached) / tally.runs, tally.runs)
           << "</td><td>";
      for (std::size_t o = 0; o < stop.Options.size(); ++o) {
        // Choices are keyed by stop and option index together, and a missing key means 0 times.
        // The count is printed as it is, not as a share of runs.
        const auto chosen = tally.optionsChosen.find({index, static_cast<int>(o)});
        const int times = chosen == tally.optionsChosen.end() ? 0 : chosen->second;
        out_ << (o ? "<br>" : "") << (times == 0 ? "&#10007; " : "") << o + 1 << ". "
             << h(shortened(words_.optionText(level, index, static_cast<int>(o)), 40)) << " <b>"
             << times << "</b>" << (stop.Options[o].RewardActive ? " (advert)" : "");
      }
      out_ << "</td></tr>\n";
    }
    out_ << "</table>\n";
  }

  // Prints what was read from the chapter itself and takes no figures from the tally, so write
  // calls it even for a level without one.
  void writeChapterReading(const Level& level) {
    const ChapterFindings& f = *level.findings;
    out_ << "<h3>Reading the chapter by hand</h3>\n";
    if (!f.adverts.empty()) {
      out_ << "<table>\n<tr><th>Advert "
              "answer</th><th>Last</th><th>Farthest</th><th>Best</th></tr>\n";
      for (const AdvertAnswer& a : f.adverts)
        out_ << "<tr" << (a.isFormula() ? " class=\"look\"" : "") << "><td>"
             << h(shortened(words_.stopLabel(level, a.stopIndex), 60)) << ": "
             << h(shortened(words_.optionText(level, a.stopIndex, a.option), 40)) << "</td><td>"
             << (a.last ? "yes" : "no") << "</td><td>" << (a.farthest ? "yes" : "no") << "</td><td>"
             << (a.best ? "yes" : "no") << "</td></tr>\n";
      out_ << "</table>\n";
    }
    out_ << "<p><b>Dominated good answers:</b> ";
    if (f.dominated.empty()) out_ << "none.";
    out_ << "</p>\n";
    if (!f.dominated.empty()) {
      out_ << "<ul>\n";
      // Each entry pairs an answer with one that beats it; readDominated stops at the first it
      // finds, so others may beat it too.
      for (const DominatedAnswer& d : f.dominated)
        out_ << "<li>" << h(shortened(words_.stopLabel(level, d.stopIndex), 60)) << ": &ldquo;"
             << h(words_.optionText(level, d.stopIndex, d.option)) << "&rdquo; is beaten by &ldquo;"
             << h(words_.optionText(level, d.stopIndex, d.by)) << "&rdquo;</li>\n";
      out_ << "</ul>\n";
    }
    for (const WrongAnswers& w : f.findTheDifferent)
      out_ << "<p><b>Find the different</b>, "
           << h(shortened(words_.stopLabel(level, w.stopIndex), 60)) << ": " << w.options.size()
           << " wrong answers, "
           << (w.identical ? "all doing the same." : "each doing something of its own.")
           << "</p>\n";
    out_ << "<table>\n<tr><th>Class</th>";
    for (std::size_t t = 0; t < 3; ++t)
      out_ << "<th class=\"n\">" << kTraits[t] << ", best plain / with adverts</th>";
    out_ << "</tr>\n";
    for (std::size_t c = 0; c < f.classes.size(); ++c) {
      out_ << "<tr><td>class " << c + 1 << "</td>";
      // The plus signs can be fixed text, as addBestGains never adds less than 0 to a class.
      for (std::size_t t = 0; t < 3; ++t)
        out_ << "<td class=\"n\">+" << f.classes[c].plain[t] << " / +"
             << f.classes[c].withAdverts[t] << "</td>";
      out_ << "</tr>\n";
    }
    out_ << "</table>\n<p class=\"quiet\">From a fresh " << f.fresh[0] << ", an award needs "
         << f.awardAt[0] << " (Diligence), " << f.awardAt[1] << " (Kindness), " << f.awardAt[2]
         << " (Sociability). " << firstAwardClasses(f) << ", choosing the best plain answer for "
         << "that score alone and banking once.</p>\n";
  }

  const ReportWords& words_;
  std::ostream& out_;
};

}  // namespace

void writeLevelSection(const ReportWords& words, const Level& level, std::ostream& out) {
  Section(words, out).write(level);
}

}  // namespace Vantorel::Autoplay::report
