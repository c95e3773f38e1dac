#pragma once
// The running numbers analytics and screens carry: a stop point's place among the stop
// points of one group, counted over the profile's chapters.
#include <functional>
#include <vector>

#include "data/Chapter.h"
#include "data/Enums.h"
#include "data/StopPoint.h"

namespace run {

using Chapters = std::vector<const Vantorel::Content::Chapter*>;
using StopGroup = std::function<bool(Vantorel::Helpers::StopType)>;

// 1 + the stop points of the group in the chapters before levelIndex + the 0-based place of
// `stop` among the group's stop points of chapter levelIndex (-1 when it is not one of them).
int runningNumber(const Chapters& levels, int levelIndex, const Vantorel::Content::StopPoint* stop,
                  const StopGroup& group);

// 1 + the 0-based place of `stop` among the group's stop points of its chapter alone.
int numberInChapter(const Vantorel::Content::Chapter& chapter,
                    const Vantorel::Content::StopPoint* stop, const StopGroup& group);

// The groups that are counted.
bool isChanceCard(Vantorel::Helpers::StopType type);
bool isClassEnd(Vantorel::Helpers::StopType type);

}  // namespace run
