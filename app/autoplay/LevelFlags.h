#pragma once
// What about a level a designer should see first: the summary table of the balance report
// flags it, the worst kind first.
#include <string>
#include <vector>

#include "app/autoplay/BalanceTally.h"
#include "app/autoplay/PackFindings.h"

namespace Vantorel::Autoplay {

enum class Concern {
  Attention,  // a player would hate it: few finish, runs stall, parts of the level never play
  Look,       // worth a designer's look: a choice that is no choice
};

struct LevelFlag {
  Concern concern = Concern::Look;
  std::string text;
};

inline constexpr double kNearlyNobodyFinishes = 0.2;
inline constexpr double kFewFinish = 0.5;

// coverage and findings may be null when the pack has no chapter for the level's runs.
std::vector<LevelFlag> levelFlags(const LevelTally& level, const Coverage* coverage,
                                  const ChapterFindings* findings);

}  // namespace Vantorel::Autoplay
