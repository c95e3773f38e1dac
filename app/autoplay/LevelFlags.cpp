/*
 * Turns one level's run tally, coverage and chapter findings into a list of short warnings for
 * designers. The checks run in a fixed order, with every Attention flag added before the first
 * Look flag, so the list needs no sorting. Coverage and findings are each tested for null, and a
 * missing coverage is itself a flag.
 */
#include "app/autoplay/LevelFlags.h"

#include "app/autoplay/HtmlText.h"

namespace Vantorel::Autoplay {

namespace {

std::string counted(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::vector<LevelFlag> levelFlags(const LevelTally& level, const Coverage* coverage,
                                  const ChapterFindings* findings) {
  std::vector<LevelFlag> flags;
  auto attention = [&](std::string text) {
    flags.push_back({Concern::Attention, std::move(text)});
  };
  auto look = [&](std::string text) { flags.push_back({Concern::Look, std::move(text)}); };
  const double completed = level.share(RunOutcome::Completed);
  // A level without runs gets no finishing flag. The limits are strict: 0.15 reads as nearly
  // nobody, exactly 0.2 falls to the second message, and exactly 0.5 raises nothing.
  if (level.runs > 0 && completed < kNearlyNobodyFinishes)
    attention("nearly nobody finishes (" + percent(completed) + ")");
  else if (level.runs > 0 && completed < kFewFinish)
    attention("fewer than half finish (" + percent(completed) + ")");
  if (const int stalled = level.count(RunOutcome::Stalled); stalled > 0)
    attention(counted(static_cast<std::size_t>(stalled), "run stalls", "runs stall"));
  if (!coverage) attention("the pack has no chapter of this title at this place");
  if (coverage && !coverage->stopsNeverReached.empty())
    attention(counted(coverage->stopsNeverReached.size(), "stop point never reached",
                      "stop points never reached"));
  if (coverage && !coverage->optionsNeverChosen.empty())
    look(counted(coverage->optionsNeverChosen.size(), "option never chosen",
                 "options never chosen"));
  // Everything below reads the findings, so a null pointer ends the list with the flags gathered
  // so far.
  if (!findings) return flags;
  if (const int formula = findings->formulaAdverts(); formula > 0)
    look(std::to_string(formula) + " of " + std::to_string(findings->adverts.size()) +
         " advert answers are the last, the farthest and the best");
  if (!findings->dominated.empty())
    look(counted(findings->dominated.size(), "good answer strictly worse than another",
                 "good answers strictly worse than another"));
  if (const int same = findings->identicalWrongAnswers(); same > 0)
    look(counted(static_cast<std::size_t>(same), "find-the-different with identical wrong answers",
                 "find-the-differents with identical wrong answers"));
  return flags;
}

}  // namespace Vantorel::Autoplay
