/*
 * Turns a run's outcome into a lowercase, hyphenated word, or "unknown" for a value outside the
 * enum.
 */
#include "app/autoplay/RunRecord.h"

namespace Vantorel::Autoplay {

std::string toString(RunOutcome outcome) {
  switch (outcome) {
    case RunOutcome::Completed:
      return "completed";
    case RunOutcome::Detention:
      return "detention";
    case RunOutcome::ScoreAtZero:
      return "score-at-zero";
    case RunOutcome::Stalled:
      return "stalled";
  }
  return "unknown";
}

}  // namespace Vantorel::Autoplay
