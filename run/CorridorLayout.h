#pragma once
// Where things stand in the corridor. The corridor runs along the world x axis from step 0
// at x = 0; a step is half a world unit.
#include <cstddef>
#include <vector>

#include "data/Chapter.h"
#include "data/StopPoint.h"

namespace run {

inline constexpr float kStepLength = 0.5f;
inline constexpr float kFirstBlockX = -25;
inline constexpr float kBlockLength = 5;
// The base camera stands this far before the x that follows the last block.
inline constexpr float kBaseCameraBack = 15;

inline float stepX(int step) { return static_cast<float>(step) * kStepLength; }

// The step number of a distance along x: twice the distance, rounded to the nearest whole
// number with halves to the even one (1.25 -> 2, 1.75 -> 4).
int stepNumber(float distance);

struct BlockPlacement {
  std::size_t block;  // index into the chapter's Blocks
  float x;
};
struct CorridorBlocks {
  std::vector<BlockPlacement> blocks;
  float baseCameraX;
};
// The row of blocks for a chapter of totalSteps steps: floor(T / 10) + 26 of them, 5 units
// apart from x = -25, using the first blockCount - 1 blocks in turn (the last one is never
// placed). Throws std::invalid_argument for fewer than two blocks.
CorridorBlocks layOutBlocks(int totalSteps, std::size_t blockCount);

struct StopPlacement {
  const Vantorel::Content::StopPoint* stop;
  int step;  // the running sum of Step up to and including this stop point
};
// The stop points that get an object: those with one that stand ahead of activeStep.
std::vector<StopPlacement> stopPointsAhead(const Vantorel::Content::Chapter& chapter,
                                           int activeStep);

}  // namespace run
