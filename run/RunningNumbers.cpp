#include "run/RunningNumbers.h"

#include <algorithm>

namespace run {

using Vantorel::Content::Chapter;
using Vantorel::Content::StopPoint;
using Vantorel::Helpers::StopType;

namespace {

int countIn(const Chapter& chapter, const StopGroup& group) {
  return static_cast<int>(std::count_if(chapter.StopPoints.begin(), chapter.StopPoints.end(),
                                        [&](const StopPoint& s) { return group(s.StopType); }));
}

// The 0-based place of stop among the group's stop points of the chapter, or -1.
int placeIn(const Chapter& chapter, const StopPoint* stop, const StopGroup& group) {
  int place = 0;
  for (const StopPoint& s : chapter.StopPoints) {
    if (!group(s.StopType)) continue;
    if (&s == stop) return place;
    ++place;
  }
  return -1;
}

}  // namespace

int runningNumber(const Chapters& levels, int levelIndex, const StopPoint* stop,
                  const StopGroup& group) {
  int before = 0;
  for (int i = 0; i < levelIndex && i < static_cast<int>(levels.size()); ++i)
    before += countIn(*levels[static_cast<std::size_t>(i)], group);
  const int place = levelIndex >= 0 && levelIndex < static_cast<int>(levels.size())
                        ? placeIn(*levels[static_cast<std::size_t>(levelIndex)], stop, group)
                        : -1;
  return before + place + 1;
}

int numberInChapter(const Chapter& chapter, const StopPoint* stop, const StopGroup& group) {
  return placeIn(chapter, stop, group) + 1;
}

bool isChanceCard(StopType type) { return type == StopType::Chance; }
bool isClassEnd(StopType type) { return type == StopType::SchoolClassCompleted; }

}  // namespace run
