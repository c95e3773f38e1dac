/*
 * Supplies the wording, colours and small HTML fragments from which the balance report is put
 * together. ReportWords looks keys up in the content pack it refers to, so that pack must outlive
 * it, and stopLabel builds on kindName and stopText to name a stop point. The outcome functions
 * give a chart and its key the same colour and label for an outcome. The writers append straight
 * to the caller's stream and keep no state between calls.
 */
#include "app/autoplay/ReportParts.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace Vantorel::Autoplay::report {

using Content::Chapter;
using Content::StopPoint;
using Helpers::StopType;

// The switch has no default, so a compiler can warn when a new outcome lacks a colour; the last
// return covers values outside the enum.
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

// Follows the order of kOutcomes, so the key's order changes with that array.
std::vector<svg::Key> outcomeKey() {
  std::vector<svg::Key> key;
  for (RunOutcome outcome : kOutcomes)
    key.push_back({outcomeLabel(outcome), outcomeColor(outcome)});
  return key;
}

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

// Works in steps of 20, because a quarter of 20 is 5: 47 gives ceil(2.35) = 3 and so 60, with
// quarters of 15. Zero and negative values give 20, so a scale never has a height of nothing.
double roundedTop(double value) { return std::max(20.0, std::ceil(value / 20) * 20); }

std::string gameClock(double seconds) {
  // Rounding comes before the split into minutes, so 59.6 becomes 60 and reads "1 min 0 s" instead
  // of "60 s".
  const long long whole = std::llround(seconds);
  if (whole < 60) return std::to_string(whole) + " s";
  return std::to_string(whole / 60) + " min " + std::to_string(whole % 60) + " s";
}

std::string ReportWords::say(const std::string& key) const {
  const auto found = pack_.texts.find(key);
  return found == pack_.texts.end() ? key : found->second;
}

std::string ReportWords::shortName(const Level& level) {
  return Helpers::toString(level.key.profile) + " " + std::to_string(level.key.levelIndex + 1);
}

// The index isn't checked here; stopLabel checks it before calling, and other callers must do the
// same.
std::string ReportWords::stopText(const Chapter& chapter, int index) const {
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

std::string ReportWords::stopLabel(const Level& level, int index) const {
  // Without a chapter, or with an index outside it, the label is the number alone, so index -1
  // reads "#0".
  if (!level.chapter || index < 0 || index >= static_cast<int>(level.chapter->StopPoints.size()))
    return "#" + std::to_string(index + 1);
  const StopPoint& stop = level.chapter->StopPoints[static_cast<std::size_t>(index)];
  return "#" + std::to_string(index + 1) + " " + kindName(stop.StopType) + ": " +
         stopText(*level.chapter, index);
}

// Needs a level with a chapter and valid stop and option indexes, as none of them is checked.
std::string ReportWords::optionText(const Level& level, int stop, int option) const {
  const auto& options = level.chapter->StopPoints[static_cast<std::size_t>(stop)].Options;
  return say(options[static_cast<std::size_t>(option)].Title);
}

// Counts the class ends up to and including stopIndex. With class ends at 4 and 9, index 9 gives
// 2, while index 6 gives 1, the classes already closed.
int ReportWords::classNumber(const Chapter& chapter, int stopIndex) {
  int number = 0;
  for (int i = 0; i <= stopIndex && i < static_cast<int>(chapter.StopPoints.size()); ++i)
    if (chapter.StopPoints[static_cast<std::size_t>(i)].StopType == StopType::SchoolClassCompleted)
      ++number;
  return number;
}

std::vector<int> ReportWords::positions(const Chapter& chapter) {
  std::vector<int> out;
  int at = 0;
  // The running sum is stored after each stop's own steps are added: steps of 3, 4 and 2 give 3, 7
  // and 9.
  for (const StopPoint& stop : chapter.StopPoints) out.push_back(at += stop.Step);
  return out;
}

void writeFlags(std::ostream& out, const std::vector<LevelFlag>& flags) {
  if (flags.empty()) out << "<span class=\"flag fine\">nothing flagged</span>";
  for (const LevelFlag& flag : flags)
    out << "<span class=\"flag " << (flag.concern == Concern::Attention ? "attention" : "look")
        << "\">" << h(flag.text) << "</span>";
}

void writeAwards(std::ostream& out, const LevelTally& tally, bool brief) {
  if (tally.awards.empty()) {
    out << "<span class=\"quiet\">none</span>";
    return;
  }
  bool first = true;
  for (const auto& [award, runs] : tally.awards) {
    // The separator goes before every award but the first, so none trails at the end. The cast
    // keeps the share from being an integer division, which would turn 3 of 4 runs into 0.
    out << (first   ? ""
            : brief ? ", "
                    : "<br>")
        << h(award) << " " << percent(static_cast<double>(runs) / tally.runs);
    first = false;
  }
}

std::string firstAwardClasses(const ChapterFindings& f) {
  std::string out;
  // Stops before kTraits' fourth entry, Punishment, which has no award class in the findings.
  for (std::size_t t = 0; t < 3; ++t)
    out += std::string(t ? ", " : "") + kTraits[t] + " " +
           (f.firstAwardClass[t] ? "class " + std::to_string(f.firstAwardClass[t]) : "none");
  return out;
}

}  // namespace Vantorel::Autoplay::report
