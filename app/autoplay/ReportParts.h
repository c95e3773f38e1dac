#pragma once
// What the balance report's page and its level sections share: the level a section is about,
// the pack's words for its stop points, the colours, and the small writers both use.
#include <array>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/autoplay/BalanceTally.h"
#include "app/autoplay/HtmlText.h"
#include "app/autoplay/LevelFlags.h"
#include "app/autoplay/PackFindings.h"
#include "app/autoplay/SvgChart.h"
#include "data/ContentPack.h"

namespace Vantorel::Autoplay::report {

inline constexpr std::array<const char*, 4> kTraits = {"Diligence", "Kindness", "Sociability",
                                                       "Punishment"};
inline constexpr std::array<const char*, 4> kTraitColors = {"#4a78c2", "#d46a9f", "#e0a030",
                                                            "#7b5ea7"};
// The detention allowance left, 0 to 3.
inline constexpr std::array<const char*, 4> kAllowanceColors = {"#c9302c", "#b59ad9", "#8a6bbf",
                                                                "#5b3f8c"};
inline constexpr std::array<RunOutcome, kOutcomeCount> kOutcomes = {
    RunOutcome::Completed, RunOutcome::Detention, RunOutcome::ScoreAtZero, RunOutcome::Stalled};

const char* outcomeColor(RunOutcome outcome);
const char* outcomeLabel(RunOutcome outcome);
std::vector<svg::Key> outcomeKey();
// A stop point's kind as a designer says it ("Yes/no", "Class end").
const char* kindName(Helpers::StopType type);
// A scale's top: the value rounded up so that its quarters are whole multiples of 5.
double roundedTop(double value);
// "42 s", "2 min 5 s".
std::string gameClock(double seconds);
inline std::string h(std::string_view text) { return escapeHtml(text); }

// One level of the report: its runs' tally (none when no run played it) and its chapter.
struct Level {
  LevelKey key;
  const LevelTally* tally = nullptr;
  const Content::Chapter* chapter = nullptr;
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

// The pack's words for a level's stop points and options, as the page shows them.
class ReportWords {
 public:
  explicit ReportWords(const data::ContentPack& pack) : pack_(pack) {}
  const data::ContentPack& pack() const { return pack_; }

  // The English text of a key, or the key when the pack has none.
  std::string say(const std::string& key) const;
  // The question, the item's name, or what the stop point is ("class 2 ends").
  std::string stopText(const Content::Chapter& chapter, int index) const;
  // "#3 Question: …", the stop point as the tables and charts name it.
  std::string stopLabel(const Level& level, int index) const;
  std::string optionText(const Level& level, int stop, int option) const;

  static std::string shortName(const Level& level);  // "Nerd 1"
  // The class a class end closes, counting from 1.
  static int classNumber(const Content::Chapter& chapter, int stopIndex);
  // Each stop point's steps from the level's start.
  static std::vector<int> positions(const Content::Chapter& chapter);

 private:
  const data::ContentPack& pack_;
};

// The flags as coloured marks; "nothing flagged" without any.
void writeFlags(std::ostream& out, const std::vector<LevelFlag>& flags);
// Each award with its share of the runs, on one line (brief) or one a line.
void writeAwards(std::ostream& out, const LevelTally& tally, bool brief);
// "Diligence class 2, Kindness none, …": the first class whose end can give each award.
std::string firstAwardClasses(const ChapterFindings& findings);

}  // namespace Vantorel::Autoplay::report
