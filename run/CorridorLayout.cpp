/*
 * Turns step counts into places along the corridor's x axis, for the level run to copy blocks and
 * stop points to.
 */
#include "run/CorridorLayout.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace run {

int stepNumber(float distance) {
  return static_cast<int>(std::nearbyint(static_cast<double>(distance) * 2));
}

CorridorBlocks layOutBlocks(int totalSteps, std::size_t blockCount) {
  if (blockCount < 2)
    throw std::invalid_argument(
        "a chapter needs at least two blocks (the last one only ends the cycle), but has " +
        std::to_string(blockCount) + "; check its Blocks");
  // For 45 steps last is 4 + 25 = 29, giving 30 blocks from x = -25 to 120 and a base camera at
  // 125 - 15 = 110.
  const int last = static_cast<int>(std::floor(totalSteps / 10.0)) + 25;
  CorridorBlocks row;
  float x = kFirstBlockX;
  for (int i = 0; i <= last; ++i) {
    row.blocks.push_back({static_cast<std::size_t>(i) % (blockCount - 1), x});
    x += kBlockLength;
  }
  row.baseCameraX = x - kBaseCameraBack;
  return row;
}

std::vector<StopPlacement> stopPointsAhead(const Vantorel::Content::Chapter& chapter,
                                           int activeStep) {
  std::vector<StopPlacement> ahead;
  int step = 0;
  for (const auto& stop : chapter.StopPoints) {
    // Stop points without an object still advance the sum, since later ones are measured from
    // them.
    step += stop.Step;
    if (stop.Object && step > activeStep) ahead.push_back({&stop, step});
  }
  return ahead;
}

}  // namespace run
