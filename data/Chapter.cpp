/*
 * Sums the stop points' steps; a chapter without any gives 0.
 */
#include "data/Chapter.h"

namespace Vantorel::Content {

int Chapter::totalSteps() const {
  int total = 0;
  for (auto& stop : StopPoints) total += stop.Step;
  return total;
}

}  // namespace Vantorel::Content
