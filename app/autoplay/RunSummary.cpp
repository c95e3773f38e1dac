/*
 * Builds a one-line account of a run from its record, adding the deciding stop and the awards only
 * when there are any.
 */
#include "app/autoplay/RunSummary.h"

#include <cstdio>

namespace Vantorel::Autoplay {

std::string summaryLine(const RunRecord& r) {
  char seconds[32];
  // Fixes the seconds at one decimal, where std::to_string would write six.
  std::snprintf(seconds, sizeof seconds, "%.1f s", r.gameSeconds);
  std::string line = "seed " + std::to_string(r.seed) + " level " +
                     std::to_string(r.levelIndex + 1) + " " + r.levelTitle + ": " +
                     toString(r.outcome) + " at step " + std::to_string(r.endPosition) + " of " +
                     std::to_string(r.totalSteps);
  // Zero is a valid stop, so only a negative index leaves this out. The number is the raw index
  // counted from 0, unlike the level number above.
  if (r.decidingStop >= 0) line += " (decided at stop " + std::to_string(r.decidingStop) + ")";
  line += ", " + std::to_string(r.visits.size()) + " stops, " + std::to_string(r.classEnds.size()) +
          " classes, " + seconds + ", money +" + std::to_string(r.moneyEarned) + ", keys +" +
          std::to_string(r.keysEarned) + ", adverts " + std::to_string(r.advertsTaken) + " of " +
          std::to_string(r.advertsOffered) + ", walked " + std::to_string(r.stepsWalkedByHand) +
          " moved " + std::to_string(r.stepsMovedForThem);
  if (!r.awards.empty()) {
    line += ", awards";
    for (const auto& award : r.awards) line += " " + award;
  }
  return line;
}

}  // namespace Vantorel::Autoplay
