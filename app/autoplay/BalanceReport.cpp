#include "app/autoplay/BalanceReport.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <set>

#include "app/autoplay/BalanceTally.h"
#include "app/autoplay/HtmlText.h"
#include "app/autoplay/LevelFlags.h"
#include "app/autoplay/PackFindings.h"
#include "app/autoplay/SvgChart.h"

namespace Vantorel::Autoplay {

namespace {

using Content::Chapter;
using Content::StopPoint;
using Helpers::StopType;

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

constexpr std::array<const char*, 4> kTraits = {"Diligence", "Kindness", "Sociability",
                                                "Punishment"};
constexpr std::array<const char*, 4> kTraitColors = {"#4a78c2", "#d46a9f", "#e0a030", "#7b5ea7"};
// The detention allowance left, 0 to 3.
constexpr std::array<const char*, 4> kAllowanceColors = {"#c9302c", "#b59ad9", "#8a6bbf",
                                                         "#5b3f8c"};

const char* outcomeColor(RunOutcome outcome) {
  switch (outcome) {
    case RunOutcome::Completed:
      return "#3a9d5d";
    case RunOutcome::Detention:
      return "#c9302c";
    case RunOutcome::ScoreAtZero:
      return "#ef8a3c";
    case RunOutcome::Stalled:
      return "#999";
  }
  return "#999";
}

const char* outcomeLabel(RunOutcome outcome) {
  switch (outcome) {
    case RunOutcome::Completed:
      return "completed";
    case RunOutcome::Detention:
      return "detention";
    case RunOutcome::ScoreAtZero:
      return "score at zero";
    case RunOutcome::Stalled:
      return "stalled";
  }
  return "?";
}

constexpr std::array<RunOutcome, kOutcomeCount> kOutcomes = {
    RunOutcome::Completed, RunOutcome::Detention, RunOutcome::ScoreAtZero, RunOutcome::Stalled};

std::vector<svg::Key> outcomeKey() {
  std::vector<svg::Key> key;
  for (RunOutcome outcome : kOutcomes)
    key.push_back({outcomeLabel(outcome), outcomeColor(outcome)});
  return key;
}

std::string h(std::string_view text) { return escapeHtml(text); }

// A stop point's kind as a designer says it.
const char* kindName(StopType type) {
  switch (type) {
    case StopType::Question:
      return "Question";
    case StopType::FireQuestion:
      return "Fire";
    case StopType::Chance:
      return "Chance";
    case StopType::SchoolClassCompleted:
      return "Class end";
    case StopType::ChapterCompleted:
      return "Chapter end";
    case StopType::EmojiQuestion:
      return "Emoji";
    case StopType::YesNoQuestion:
      return "Yes/no";
    case StopType::GainCharacterItem:
      return "Item";
    case StopType::SkipByQuestion:
      return "Quiz";
    case StopType::FindTheDifferent:
      return "Find the different";
    case StopType::WhereIsQuestion:
      return "Where is";
    case StopType::BullyQuestion:
      return "Bully";
  }
  return "?";
}

// A scale's top: the value rounded up so that its quarters are whole multiples of 5.
double roundedTop(double value) { return std::max(20.0, std::ceil(value / 20) * 20); }

std::string gameClock(double seconds) {
  const long long whole = std::llround(seconds);
  if (whole < 60) return std::to_string(whole) + " s";
  return std::to_string(whole / 60) + " min " + std::to_string(whole % 60) + " s";
}

// One level of the report: its runs' tally (none when no run played it) and its chapter.
struct Level {
  LevelKey key;
  const LevelTally* tally = nullptr;
  const Chapter* chapter = nullptr;
  std::optional<ChapterFindings> findings;
  std::optional<Coverage> coverage;
  std::vector<LevelFlag> flags;
  std::string anchor;
  std::string name;

  bool needsAttention() const {
    return std::any_of(flags.begin(), flags.end(),
                       [](const LevelFlag& f) { return f.concern == Concern::Attention; });
  }
};

std::vector<RunRecord> allRuns(const std::vector<RunGroup>& groups) {
  std::vector<RunRecord> all;
  for (const RunGroup& group : groups) all.insert(all.end(), group.runs.begin(), group.runs.end());
  return all;
}

class Page {
 public:
  Page(const data::ContentPack& pack, const std::vector<RunGroup>& groups, std::ostream& out)
      : pack_(pack), tallies_(tallyRuns(allRuns(groups))), out_(out) {
    for (const RunGroup& group : groups) {
      auto& runs = groupRuns_[group.label];
      runs.insert(runs.end(), group.runs.begin(), group.runs.end());
    }
    for (const auto& [label, runs] : groupRuns_)
      for (LevelTally& tally : tallyRuns(runs)) byGroup_[{label, tally.key}] = std::move(tally);
    gatherLevels();
  }

  void write(const ReportAbout& about) {
    out_ << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>"
         << h(about.title) << "</title>\n<style>" << kStyle << "</style>\n</head>\n<body>\n";
    out_ << "<h1>" << h(about.title) << "</h1>\n";
    for (const std::string& note : about.notes) out_ << "<p>" << h(note) << "</p>\n";
    out_ << "<nav><b>Levels:</b> ";
    for (const Level& level : levels_)
      out_ << "<a href=\"#" << h(level.anchor) << "\">" << h(shortName(level)) << "</a>";
    out_ << "</nav>\n";
    writeSummary();
    writeReadingByHand();
    for (const Level& level : levels_) writeLevel(level);
    out_ << "</body>\n</html>\n";
  }

 private:
  // --- words -------------------------------------------------------------------------------

  std::string say(const std::string& key) const {
    const auto found = pack_.texts.find(key);
    return found == pack_.texts.end() ? key : found->second;
  }

  static std::string shortName(const Level& level) {
    return Helpers::toString(level.key.profile) + " " + std::to_string(level.key.levelIndex + 1);
  }

  std::string stopText(const Chapter& chapter, int index) const {
    const StopPoint& stop = chapter.StopPoints[static_cast<std::size_t>(index)];
    switch (stop.StopType) {
      case StopType::SchoolClassCompleted:
        return "class " + std::to_string(classNumber(chapter, index)) + " ends";
      case StopType::ChapterCompleted:
        return "the chapter ends";
      case StopType::Chance:
        return "a chance card";
      case StopType::BullyQuestion:
        return "a bully";
      case StopType::GainCharacterItem:
        return stop.CharacterItem ? say(stop.CharacterItem->ItemName) : "an item";
      default:
        return say(stop.QuestionTitle);
    }
  }

  // "#3 Question: …", the stop point as the tables and charts name it.
  std::string stopLabel(const Level& level, int index) const {
    if (!level.chapter || index < 0 || index >= static_cast<int>(level.chapter->StopPoints.size()))
      return "#" + std::to_string(index + 1);
    const StopPoint& stop = level.chapter->StopPoints[static_cast<std::size_t>(index)];
    return "#" + std::to_string(index + 1) + " " + kindName(stop.StopType) + ": " +
           stopText(*level.chapter, index);
  }

  std::string optionText(const Level& level, int stop, int option) const {
    const auto& options = level.chapter->StopPoints[static_cast<std::size_t>(stop)].Options;
    return say(options[static_cast<std::size_t>(option)].Title);
  }

  static int classNumber(const Chapter& chapter, int stopIndex) {
    int number = 0;
    for (int i = 0; i <= stopIndex && i < static_cast<int>(chapter.StopPoints.size()); ++i)
      if (chapter.StopPoints[static_cast<std::size_t>(i)].StopType ==
          StopType::SchoolClassCompleted)
        ++number;
    return number;
  }

  static std::vector<int> positions(const Chapter& chapter) {
    std::vector<int> out;
    int at = 0;
    for (const StopPoint& stop : chapter.StopPoints) out.push_back(at += stop.Step);
    return out;
  }

  void writeFlags(const std::vector<LevelFlag>& flags) {
    if (flags.empty()) out_ << "<span class=\"flag fine\">nothing flagged</span>";
    for (const LevelFlag& flag : flags)
      out_ << "<span class=\"flag " << (flag.concern == Concern::Attention ? "attention" : "look")
           << "\">" << h(flag.text) << "</span>";
  }

  // --- the levels --------------------------------------------------------------------------

  void gatherLevels() {
    std::map<LevelKey, Level> byKey;
    for (const LevelTally& tally : tallies_) byKey[tally.key].tally = &tally;
    // Levels of the pack that no run played are listed too.
    for (bool male : {true, false})
      for (Helpers::ProfileType profile : Helpers::kProfileTypes) {
        const auto line = pack_.line(profile, male);
        for (std::size_t i = 0; i < line.size(); ++i)
          byKey.try_emplace({profile, static_cast<int>(i), line[i]->LevelTitle});
      }
    std::set<std::string> anchors;
    for (auto& [key, level] : byKey) {
      level.key = key;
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
      level.name = shortName(level) + ": " + say(key.levelTitle);
      std::string anchor = "level-";
      for (char c : level.chapter ? level.chapter->AssetName : shortName(level))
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
      const bool look = std::any_of(level.flags.begin(), level.flags.end(),
                                    [](const LevelFlag& f) { return f.concern == Concern::Look; });
      out_ << "<tr class=\""
           << (level.needsAttention() ? "attention"
               : look                 ? "look"
                                      : "")
           << "\"><td><a href=\"#" << h(level.anchor) << "\">" << h(level.name) << "</a></td>";
      const LevelTally* tally = level.tally;
      if (!tally) {
        out_ << "<td class=\"n\">0</td><td colspan=\"8\" class=\"quiet\">no runs</td><td>";
        writeFlags(level.flags);
        out_ << "</td></tr>\n";
        continue;
      }
      out_ << "<td class=\"n\">" << tally->runs << "</td>";
      for (RunOutcome outcome : kOutcomes)
        out_ << "<td class=\"n\">" << percent(tally->share(outcome), tally->runs) << "</td>";
      out_ << "<td class=\"n\">" << gameClock(Spread::of(tally->gameSeconds).median) << "</td>"
           << "<td class=\"n\">" << percent(tally->handShare()) << "</td>"
           << "<td class=\"n\">" << tally->advertsTaken << " / " << tally->advertsOffered
           << "</td><td>";
      writeAwards(*tally, true);
      out_ << "</td><td>";
      writeFlags(level.flags);
      out_ << "</td></tr>\n";
      svg::SplitBar bar{shortName(level), {}, std::to_string(tally->runs) + " runs"};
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
    if (groupRuns_.size() < 2) return;
    out_ << "<h3>Completed, by how the runs were played</h3>\n<table>\n<tr><th>Level</th>";
    for (const auto& [label, runs] : groupRuns_) out_ << "<th class=\"n\">" << h(label) << "</th>";
    out_ << "</tr>\n";
    for (const Level& level : levels_) {
      out_ << "<tr><td>" << h(level.name) << "</td>";
      for (const auto& [label, runs] : groupRuns_) {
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

  void writeAwards(const LevelTally& tally, bool brief) {
    if (tally.awards.empty()) {
      out_ << "<span class=\"quiet\">none</span>";
      return;
    }
    bool first = true;
    for (const auto& [award, runs] : tally.awards) {
      out_ << (first   ? ""
               : brief ? ", "
                       : "<br>")
           << h(award) << " " << percent(static_cast<double>(runs) / tally.runs);
      first = false;
    }
  }

  // --- what reading the pack by hand shows -------------------------------------------------

  void writeReadingByHand() {
    int adverts = 0, last = 0, farthest = 0, best = 0, formula = 0, dominated = 0, finds = 0,
        same = 0;
    for (const Level& level : levels_) {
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

  static std::string largestClassGain(const ChapterFindings& f) {
    std::string out;
    for (std::size_t t = 0; t < 3; ++t) {
      int most = 0;
      for (const ClassReach& reach : f.classes) most = std::max(most, reach.plain[t]);
      out += (t ? " / " : "") + std::to_string(most);
    }
    return out + " (" + std::to_string(f.awardAt[0] - f.fresh[0]) + " / " +
           std::to_string(f.awardAt[1] - f.fresh[1]) + " / " +
           std::to_string(f.awardAt[2] - f.fresh[2]) + ")";
  }

  static std::string firstAwardClasses(const ChapterFindings& f) {
    std::string out;
    for (std::size_t t = 0; t < 3; ++t)
      out += std::string(t ? ", " : "") + kTraits[t] + " " +
             (f.firstAwardClass[t] ? "class " + std::to_string(f.firstAwardClass[t]) : "none");
    return out;
  }

  // --- one level ---------------------------------------------------------------------------

  void writeLevel(const Level& level) {
    out_ << "<h2 id=\"" << h(level.anchor) << "\">" << h(level.name) << "</h2>\n<p>";
    if (level.chapter)
      out_ << h(level.chapter->AssetName) << ", " << level.chapter->totalSteps() << " steps, "
           << level.chapter->StopPoints.size() << " stop points. ";
    writeFlags(level.flags);
    out_ << "</p>\n";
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
      const auto at = positions(*level.chapter);
      for (std::size_t i = 0; i < level.chapter->StopPoints.size(); ++i) {
        const StopType type = level.chapter->StopPoints[i].StopType;
        const bool tall =
            type == StopType::SchoolClassCompleted || type == StopType::ChapterCompleted;
        ticks.push_back(
            {at[i], stopLabel(level, static_cast<int>(i)) + " (step " + std::to_string(at[i]) + ")",
             std::to_string(i + 1), tall ? "#222" : "#4a78c2", tall});
      }
    }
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
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
      return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    if (ranked.size() > 6) ranked.resize(6);
    std::vector<svg::Bar> bars;
    for (const auto& [runs, stop] : ranked)
      bars.push_back(
          {stopLabel(level, stop), static_cast<double>(runs), "#c9302c",
           std::to_string(runs) + " (" + percent(static_cast<double>(runs) / failures) + ")"});
    out_ << "<h3>The stop points that most often decide a failure</h3>\n"
         << svg::barChart(bars) << "\n";
  }

  void writeClassEnds(const Level& level) {
    const LevelTally& tally = *level.tally;
    if (tally.classEnds.empty()) return;
    out_ << "<h3>Scores at each class end</h3>\n";
    std::vector<svg::BoxGroup> groups;
    double top = 10;
    std::vector<svg::SplitBar> allowance;
    for (const auto& [stop, scores] : tally.classEnds) {
      const std::string label = level.chapter
                                    ? "class " + std::to_string(classNumber(*level.chapter, stop))
                                    : "#" + std::to_string(stop + 1);
      svg::BoxGroup group{label + " (" + std::to_string(scores[0].size()) + " runs)", {}};
      for (std::size_t t = 0; t < 3; ++t) {
        const Spread s = Spread::of(scores[t]);
        group.boxes.push_back({s.min, s.q1, s.median, s.q3, s.max, kTraitColors[t], kTraits[t]});
        top = std::max(top, s.max);
      }
      groups.push_back(std::move(group));
      std::map<int, int> byAllowance;
      for (int value : scores[3]) ++byAllowance[std::clamp(value, 0, 3)];
      svg::SplitBar bar{label, {}, ""};
      for (int value = 3; value >= 0; --value)
        bar.parts.push_back({static_cast<double>(byAllowance[value]),
                             kAllowanceColors[static_cast<std::size_t>(value)],
                             "detention allowance " + std::to_string(value)});
      allowance.push_back(std::move(bar));
    }
    // One dashed line per award point, naming the scores whose award it is.
    std::map<int, std::string> awards;
    const std::array<int, 3> awardAt{pack_.catalog.DiligenceRewardPoint,
                                     pack_.catalog.KindnessRewardPoint,
                                     pack_.catalog.SociabiltyRewardPoint};
    for (std::size_t t = 0; t < 3; ++t) {
      top = std::max(top, static_cast<double>(awardAt[t]));
      awards[awardAt[t]] += (awards[awardAt[t]].empty() ? "" : ", ") + std::string(kTraits[t]);
    }
    std::vector<svg::Rule> rules;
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
    writeAwards(tally, false);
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
    const double from = std::floor(all.min / 20) * 20;
    out_ << "<h3>Time on the game clock</h3>\n<p>All runs: median " << gameClock(all.median)
         << ", from " << gameClock(all.min) << " to " << gameClock(all.max) << ".";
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
    const auto at = positions(*level.chapter);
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
      if (stop.StopType == StopType::ChapterCompleted) continue;
      const auto found = tally.stopsReached.find(index);
      const int reached = found == tally.stopsReached.end() ? 0 : found->second;
      out_ << "<tr" << (reached == 0 ? " class=\"never\"" : "") << "><td class=\"n\">" << i + 1
           << "</td><td class=\"n\">" << at[i] << "</td><td>" << kindName(stop.StopType)
           << "</td><td>" << h(shortened(stopText(*level.chapter, index), 80)) << "</td>"
           << "<td class=\"n\">" << percent(static_cast<double>(reached) / tally.runs, tally.runs)
           << "</td><td>";
      for (std::size_t o = 0; o < stop.Options.size(); ++o) {
        const auto chosen = tally.optionsChosen.find({index, static_cast<int>(o)});
        const int times = chosen == tally.optionsChosen.end() ? 0 : chosen->second;
        out_ << (o ? "<br>" : "") << (times == 0 ? "&#10007; " : "") << o + 1 << ". "
             << h(shortened(optionText(level, index, static_cast<int>(o)), 40)) << " <b>" << times
             << "</b>" << (stop.Options[o].RewardActive ? " (advert)" : "");
      }
      out_ << "</td></tr>\n";
    }
    out_ << "</table>\n";
  }

  void writeChapterReading(const Level& level) {
    const ChapterFindings& f = *level.findings;
    out_ << "<h3>Reading the chapter by hand</h3>\n";
    if (!f.adverts.empty()) {
      out_ << "<table>\n<tr><th>Advert "
              "answer</th><th>Last</th><th>Farthest</th><th>Best</th></tr>\n";
      for (const AdvertAnswer& a : f.adverts)
        out_ << "<tr" << (a.isFormula() ? " class=\"look\"" : "") << "><td>"
             << h(shortened(stopLabel(level, a.stopIndex), 60)) << ": "
             << h(shortened(optionText(level, a.stopIndex, a.option), 40)) << "</td><td>"
             << (a.last ? "yes" : "no") << "</td><td>" << (a.farthest ? "yes" : "no") << "</td><td>"
             << (a.best ? "yes" : "no") << "</td></tr>\n";
      out_ << "</table>\n";
    }
    out_ << "<p><b>Dominated good answers:</b> ";
    if (f.dominated.empty()) out_ << "none.";
    out_ << "</p>\n";
    if (!f.dominated.empty()) {
      out_ << "<ul>\n";
      for (const DominatedAnswer& d : f.dominated)
        out_ << "<li>" << h(shortened(stopLabel(level, d.stopIndex), 60)) << ": &ldquo;"
             << h(optionText(level, d.stopIndex, d.option)) << "&rdquo; is beaten by &ldquo;"
             << h(optionText(level, d.stopIndex, d.by)) << "&rdquo;</li>\n";
      out_ << "</ul>\n";
    }
    for (const WrongAnswers& w : f.findTheDifferent)
      out_ << "<p><b>Find the different</b>, " << h(shortened(stopLabel(level, w.stopIndex), 60))
           << ": " << w.options.size() << " wrong answers, "
           << (w.identical ? "all doing the same." : "each doing something of its own.")
           << "</p>\n";
    out_ << "<table>\n<tr><th>Class</th>";
    for (std::size_t t = 0; t < 3; ++t)
      out_ << "<th class=\"n\">" << kTraits[t] << ", best plain / with adverts</th>";
    out_ << "</tr>\n";
    for (std::size_t c = 0; c < f.classes.size(); ++c) {
      out_ << "<tr><td>class " << c + 1 << "</td>";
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

  const data::ContentPack& pack_;
  std::vector<LevelTally> tallies_;
  std::ostream& out_;
  std::map<std::string, std::vector<RunRecord>> groupRuns_;
  std::map<std::pair<std::string, LevelKey>, LevelTally> byGroup_;
  std::vector<Level> levels_;
};

}  // namespace

void writeBalanceReport(const data::ContentPack& pack, const std::vector<RunGroup>& groups,
                        const ReportAbout& about, std::ostream& out) {
  Page(pack, groups, out).write(about);
}

}  // namespace Vantorel::Autoplay
