/*
 * Writes the balance report as one HTML page from a content pack and labelled groups of runs. Page
 * does its reckoning in the constructor: it tallies all runs together and again by label, then
 * joins the tallies with the pack's chapters into one sorted list of levels. write() then only
 * prints, in page order: the links, the summary, what the pack itself shows, and a section for
 * each level. All these parts walk the same list, so their order and their anchors agree.
 */
#include "app/autoplay/BalanceReport.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <ostream>
#include <set>

#include "app/autoplay/LevelSection.h"
#include "app/autoplay/ReportParts.h"
#include "app/autoplay/SvgChart.h"

namespace Vantorel::Autoplay {

namespace {

using namespace report;

// Put into the page's head by write(), so the report needs no stylesheet beside it. The class
// names have to match those in the markup: n for number cells, attention and look for table rows.
constexpr const char* kStyle = R"(
body { font-family: system-ui, sans-serif; color: #222; max-width: 1000px; margin: 2em auto;
       padding: 0 1em; line-height: 1.45; }
h1 { margin-bottom: 0.2em; }
h2 { margin-top: 2.2em; border-bottom: 2px solid #ddd; padding-bottom: 0.2em; }
h3 { margin-top: 1.6em; color: #444; }
table { border-collapse: collapse; margin: 0.6em 0; font-size: 0.92em; }
th, td { padding: 0.3em 0.6em; border-bottom: 1px solid #e4e4e4; text-align: left;
         vertical-align: top; }
th { background: #f4f4f4; }
td.n, th.n { text-align: right; font-variant-numeric: tabular-nums; }
tr.attention td:first-child { border-left: 4px solid #c9302c; }
tr.look td:first-child { border-left: 4px solid #e0a030; }
tr.never td { color: #c9302c; }
.flag { display: inline-block; border-radius: 0.8em; padding: 0 0.6em; margin: 0.1em 0.2em 0.1em 0;
        font-size: 0.85em; white-space: nowrap; }
.flag.attention { background: #f8d7d6; color: #8a1f1c; }
.flag.look { background: #fbecc8; color: #6b4a00; }
.flag.fine { background: #dcefe0; color: #24572f; }
.quiet { color: #777; }
nav a { margin-right: 0.8em; white-space: nowrap; }
svg { display: block; margin: 0.4em 0 1em; max-width: 760px; }
)";

// Pools the runs of all groups, in group order, for the figures that do not ask how a run was
// played.
std::vector<RunRecord> allRuns(const std::vector<RunGroup>& groups) {
  std::vector<RunRecord> all;
  for (const RunGroup& group : groups) all.insert(all.end(), group.runs.begin(), group.runs.end());
  return all;
}

// Holds references to the pack and the stream, which have to outlive it, and pointers from levels_
// into its own tallies_. A copied Page would still point into the first one's tallies.
class Page {
 public:
  Page(const data::ContentPack& pack, const std::vector<RunGroup>& groups, std::ostream& out)
      : pack_(pack), words_(pack), tallies_(tallyRuns(allRuns(groups))), out_(out) {
    // Groups with the same label are merged. A balance plan has a play for each profile and gender
    // under one policy label, and these are to be read as one way of playing.
    for (const RunGroup& group : groups) {
      auto& runs = groupRuns_[group.label];
      runs.insert(runs.end(), group.runs.begin(), group.runs.end());
    }
    // Tallied afresh from each label's runs, as the pooled tallies no longer tell the labels
    // apart. The key is copied before the assignment moves the tally's contents away.
    for (const auto& [label, runs] : groupRuns_)
      for (LevelTally& tally : tallyRuns(runs)) byGroup_[{label, tally.key}] = std::move(tally);
    gatherLevels();
  }

  // The links come before the sections they lead to, which works because gatherLevels has already
  // fixed each anchor.
  void write(const ReportAbout& about) {
    out_ << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>"
         << h(about.title) << "</title>\n<style>" << kStyle << "</style>\n</head>\n<body>\n";
    out_ << "<h1>" << h(about.title) << "</h1>\n";
    for (const std::string& note : about.notes) out_ << "<p>" << h(note) << "</p>\n";
    out_ << "<nav><b>Levels:</b> ";
    for (const Level& level : levels_)
      out_ << "<a href=\"#" << h(level.anchor) << "\">" << h(ReportWords::shortName(level))
           << "</a>";
    out_ << "</nav>\n";
    writeSummary();
    writeReadingByHand();
    for (const Level& level : levels_) writeLevelSection(words_, level, out_);
    out_ << "</body>\n</html>\n";
  }

 private:
  // --- the levels --------------------------------------------------------------------------

  void gatherLevels() {
    // Keyed by level so that played levels and the pack's own levels meet in one entry; the map's
    // order becomes the report's order.
    std::map<LevelKey, Level> byKey;
    // Points into tallies_, which must not grow or be reordered from here on.
    for (const LevelTally& tally : tallies_) byKey[tally.key].tally = &tally;
    // Levels of the pack that no run played are listed too.
    for (bool male : {true, false})
      for (Helpers::ProfileType profile : Helpers::kProfileTypes) {
        // try_emplace leaves an entry that already has its tally alone and adds only the levels
        // still missing. The key is built from profile, place in the line and title, without the
        // gender, so chapters alike in all three share an entry.
        const auto line = pack_.line(profile, male);
        for (std::size_t i = 0; i < line.size(); ++i)
          byKey.try_emplace({profile, static_cast<int>(i), line[i]->LevelTitle});
      }
    std::set<std::string> anchors;
    for (auto& [key, level] : byKey) {
      level.key = key;
      // The steps build on each other: findings need the chapter, coverage needs chapter and
      // tally, and the flags need whatever was found. A played level whose chapter is not in the
      // pack keeps its row, with null passed for coverage and findings.
      level.chapter = chapterOf(pack_, key);
      if (level.chapter) {
        level.findings = readChapter(*level.chapter, pack_.catalog);
        if (level.tally) level.coverage = coverageOf(*level.tally, *level.chapter);
      }
      if (level.tally)
        level.flags = levelFlags(*level.tally, level.coverage ? &*level.coverage : nullptr,
                                 level.findings ? &*level.findings : nullptr);
      else
        level.flags = {{Concern::Attention, "no run played this level"}};
      level.name = ReportWords::shortName(level) + ": " + words_.say(key.levelTitle);
      // Characters other than letters and digits become hyphens, so different names can clash: "a
      // b" and "a.b" both give "level-a-b". The second then gets hyphens added until it is unique,
      // here "level-a-b-".
      std::string anchor = "level-";
      // The cast matters, as isalnum is undefined for a negative char, which bytes of non-ASCII
      // text can be.
      for (char c : level.chapter ? level.chapter->AssetName : ReportWords::shortName(level))
        anchor += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
      while (!anchors.insert(anchor).second) anchor += "-";
      level.anchor = anchor;
      levels_.push_back(std::move(level));
    }
  }

  // --- the summary -------------------------------------------------------------------------

  void writeSummary() {
    const auto attention = std::count_if(levels_.begin(), levels_.end(),
                                         [](const Level& l) { return l.needsAttention(); });
    out_ << "<h2 id=\"summary\">Summary</h2>\n<p>" << levels_.size() << " levels, " << attention
         << " needing attention (marked red); amber marks a level worth a look.</p>\n";
    out_ << "<table>\n<tr><th>Level</th><th class=\"n\">Runs</th><th class=\"n\">Completed</th>"
            "<th class=\"n\">Detention</th><th class=\"n\">Score at zero</th>"
            "<th class=\"n\">Stalled</th><th class=\"n\">Game time, median</th>"
            "<th class=\"n\">Walked by hand</th><th class=\"n\">Adverts taken / offered</th>"
            "<th>Awards reached</th><th>Flags</th></tr>\n";
    std::vector<svg::SplitBar> bars;
    for (const Level& level : levels_) {
      // Amber shows only when the level does not need attention; with flags of both kinds the row
      // is red.
      const bool look = std::any_of(level.flags.begin(), level.flags.end(),
                                    [](const LevelFlag& f) { return f.concern == Concern::Look; });
      out_ << "<tr class=\""
           << (level.needsAttention() ? "attention"
               : look                 ? "look"
                                      : "")
           << "\"><td><a href=\"#" << h(level.anchor) << "\">" << h(level.name) << "</a></td>";
      const LevelTally* tally = level.tally;
      // The row still has to fill eleven columns: name, runs, eight joined into one cell, and
      // flags. Skipping the rest also keeps the level out of the chart, where it would be an empty
      // bar.
      if (!tally) {
        out_ << "<td class=\"n\">0</td><td colspan=\"8\" class=\"quiet\">no runs</td><td>";
        writeFlags(out_, level.flags);
        out_ << "</td></tr>\n";
        continue;
      }
      out_ << "<td class=\"n\">" << tally->runs << "</td>";
      // One cell for each outcome in the order of kOutcomes, which has to agree with the headings
      // Completed, Detention, Score at zero and Stalled.
      for (RunOutcome outcome : kOutcomes)
        out_ << "<td class=\"n\">" << percent(tally->share(outcome), tally->runs) << "</td>";
      out_ << "<td class=\"n\">" << gameClock(Spread::of(tally->gameSeconds).median) << "</td>"
           << "<td class=\"n\">" << percent(tally->handShare()) << "</td>"
           << "<td class=\"n\">" << tally->advertsTaken << " / " << tally->advertsOffered
           << "</td><td>";
      writeAwards(out_, *tally, true);
      out_ << "</td><td>";
      writeFlags(out_, level.flags);
      out_ << "</td></tr>\n";
      // The parts are run counts, not shares, and an outcome that never happened still adds a part
      // of size 0. Colours and labels come from the same helpers for each bar.
      svg::SplitBar bar{ReportWords::shortName(level), {}, std::to_string(tally->runs) + " runs"};
      for (RunOutcome outcome : kOutcomes)
        bar.parts.push_back({static_cast<double>(tally->count(outcome)), outcomeColor(outcome),
                             outcomeLabel(outcome)});
      bars.push_back(std::move(bar));
    }
    out_ << "</table>\n<h3>How the runs end, level by level</h3>\n"
         << svg::splitBars(bars, outcomeKey()) << "\n";
    writeByGroup();
  }

  // Completed share per level for each way of playing, when there are several.
  void writeByGroup() {
    // With a single label the table would only repeat the summary's Completed column.
    if (groupRuns_.size() < 2) return;
    out_ << "<h3>Completed, by how the runs were played</h3>\n<table>\n<tr><th>Level</th>";
    for (const auto& [label, runs] : groupRuns_) out_ << "<th class=\"n\">" << h(label) << "</th>";
    out_ << "</tr>\n";
    for (const Level& level : levels_) {
      out_ << "<tr><td>" << h(level.name) << "</td>";
      // The same map gives the headings and the cells, so the columns line up, sorted by label.
      for (const auto& [label, runs] : groupRuns_) {
        // find() is used because operator[] would add an empty tally for a missing pair. A dash
        // means that no run under this label played the level, which differs from 0% completed.
        const auto found = byGroup_.find({label, level.key});
        if (found == byGroup_.end()) {
          out_ << "<td class=\"n quiet\">\u2013</td>";
          continue;
        }
        const LevelTally& tally = found->second;
        out_ << "<td class=\"n\">" << percent(tally.share(RunOutcome::Completed), tally.runs)
             << " <span class=\"quiet\">of " << tally.runs << "</span></td>";
      }
      out_ << "</tr>\n";
    }
    out_ << "</table>\n";
  }

  // --- what reading the pack by hand shows -------------------------------------------------

  void writeReadingByHand() {
    // Totals over the whole pack. One advert answer can add to last, farthest and best at once, so
    // these need not sum to the number of adverts.
    int adverts = 0, last = 0, farthest = 0, best = 0, formula = 0, dominated = 0, finds = 0,
        same = 0;
    for (const Level& level : levels_) {
      // Levels whose chapter was not found have no findings, so both the totals and the table
      // below leave them out.
      if (!level.findings) continue;
      for (const AdvertAnswer& advert : level.findings->adverts) {
        ++adverts;
        last += advert.last;
        farthest += advert.farthest;
        best += advert.best;
        formula += advert.isFormula();
      }
      dominated += static_cast<int>(level.findings->dominated.size());
      finds += static_cast<int>(level.findings->findTheDifferent.size());
      same += level.findings->identicalWrongAnswers();
    }
    out_ << "<h2 id=\"by-hand\">What reading the pack by hand shows</h2>\n<ul>\n"
         << "<li><b>The advert answer</b>: of " << adverts << " answers behind an advert, " << last
         << " are the last option, " << farthest << " move farther than any other, " << best
         << " gain more than any other; " << formula
         << " are all three at once, a formula rather than a choice.</li>\n"
         << "<li><b>Dominated answers</b>: " << dominated
         << " good answers are beaten in everything (move, every gain, punishment) by another "
            "plain answer of the same stop point.</li>\n"
         << "<li><b>Find the different</b>: in " << same << " of " << finds
         << " rounds the wrong answers all do the same, so which wrong one is picked never "
            "matters.</li>\n"
         << "<li><b>Walked by hand</b>: the share of each level's steps the player holds to walk, "
            "against those the game moves them (answers, chance cards, quiz shortcuts).</li>\n"
         << "<li><b>Award points</b>: how much the best plain answers of a class can gain, "
            "banked once, against the distance from a fresh score to the award.</li>\n</ul>\n";
    out_ << "<table>\n<tr><th>Level</th><th class=\"n\">Advert answers: formula / all</th>"
            "<th class=\"n\">Dominated good answers</th>"
            "<th class=\"n\">Find the different: same wrong answers</th>"
            "<th class=\"n\">Walked by hand (runs' range)</th>"
            "<th>Largest class gain, D / K / S (award needs)</th>"
            "<th>First class whose end can give an award</th></tr>\n";
    for (const Level& level : levels_) {
      if (!level.findings) continue;
      const ChapterFindings& f = *level.findings;
      out_ << "<tr><td><a href=\"#" << h(level.anchor) << "\">" << h(level.name) << "</a></td>"
           << "<td class=\"n\">" << f.formulaAdverts() << " / " << f.adverts.size() << "</td>"
           << "<td class=\"n\">" << f.dominated.size() << "</td><td class=\"n\">"
           << f.identicalWrongAnswers() << " / " << f.findTheDifferent.size() << "</td>"
           << "<td class=\"n\">";
      // The one column here that comes from runs and not from the pack, so a level nobody played
      // shows a dash. The empty check makes sure the spread has values to work on.
      if (level.tally && !level.tally->handShares.empty()) {
        const Spread spread = Spread::of(level.tally->handShares);
        out_ << percent(level.tally->handShare()) << " (" << percent(spread.min) << "\u2013"
             << percent(spread.max) << ")";
      } else {
        out_ << "\u2013";
      }
      out_ << "</td><td>" << largestClassGain(f) << "</td><td>" << firstAwardClasses(f)
           << "</td></tr>\n";
    }
    out_ << "</table>\n";
  }

  // Takes the largest plain gain for each of the three scores on its own, so the figures may come
  // from different classes: gains of 5, 1, 0 and 2, 4, 3 give "5 / 4 / 3". The search starts at 0,
  // which is also the answer when there are no classes.
  static std::string largestClassGain(const ChapterFindings& f) {
    std::string out;
    for (std::size_t t = 0; t < 3; ++t) {
      int most = 0;
      for (const ClassReach& reach : f.classes) most = std::max(most, reach.plain[t]);
      out += (t ? " / " : "") + std::to_string(most);
    }
    // The distance from a fresh score to the award: an award at 50 from a fresh score of 20 shows
    // as 30.
    return out + " (" + std::to_string(f.awardAt[0] - f.fresh[0]) + " / " +
           std::to_string(f.awardAt[1] - f.fresh[1]) + " / " +
           std::to_string(f.awardAt[2] - f.fresh[2]) + ")";
  }

  const data::ContentPack& pack_;
  ReportWords words_;
  // Declared before levels_, whose entries point into it, and filled before gatherLevels runs.
  std::vector<LevelTally> tallies_;
  std::ostream& out_;
  // Once the constructor has made the tallies, only the labels are still read, as the columns of
  // writeByGroup.
  std::map<std::string, std::vector<RunRecord>> groupRuns_;
  std::map<std::pair<std::string, LevelKey>, LevelTally> byGroup_;
  std::vector<Level> levels_;
};

}  // namespace

// The Page lasts until the end of this statement, so the references and pointers it holds stay
// valid while write() runs.
void writeBalanceReport(const data::ContentPack& pack, const std::vector<RunGroup>& groups,
                        const ReportAbout& about, std::ostream& out) {
  Page(pack, groups, out).write(about);
}

}  // namespace Vantorel::Autoplay
