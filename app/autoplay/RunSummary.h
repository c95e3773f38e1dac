#pragma once
// One line of text for a level played, in game-clock figures only.
#include <string>

#include "app/autoplay/RunRecord.h"

namespace Vantorel::Autoplay {

// "seed 1 level 1 Nerd 1 - title: completed at step 233 of 233, 14 stops, 3 classes,
// 412.5 s, money +120, keys +0, adverts 3 of 5, awards Diligence"
std::string summaryLine(const RunRecord& record);

}  // namespace Vantorel::Autoplay
