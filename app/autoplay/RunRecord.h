#pragma once
// What one autoplay run of one level saw, in game-clock figures only: the bot fills it while it
// plays, the balance report tallies many of them. Same seed, same record.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/Enums.h"

namespace Vantorel::Autoplay {

enum class RunOutcome {
  Completed,    // reached the chapter's end
  Detention,    // sent to detention and did not recover
  ScoreAtZero,  // a score fell to zero and the run was over
  Stalled,      // the bot found nothing to press before its game-time limit
};

// One stop point reached, and what the bot did there.
struct StopVisit {
  int stopIndex = 0;  // index in the chapter's stop points
  int position = 0;   // steps from the level's start
  Helpers::StopType type = Helpers::StopType::Question;
  int option = -1;            // the option chosen, -1 when the screen offers none
  bool advertOption = false;  // the option chosen is the one behind a rewarded advert
};

// The scores at the end of one class of the chapter (Diligence, Kindness, Sociability,
// Punishment, in that order).
struct ClassEnd {
  int stopIndex = 0;
  std::array<int, 4> scores{};
};

struct RunRecord {
  std::uint64_t seed = 0;
  Helpers::ProfileType profile = Helpers::ProfileType::Nerd;
  std::string gender;      // "male" or "female"
  int levelIndex = 0;      // place on the profile's level line
  std::string levelTitle;  // the chapter's title key
  int totalSteps = 0;      // the corridor's length in steps
  RunOutcome outcome = RunOutcome::Stalled;
  int endPosition = 0;    // where the run ended, in steps from the level's start
  int decidingStop = -1;  // stop index whose choice ended a failed run, -1 otherwise
  std::vector<StopVisit> visits;
  std::vector<ClassEnd> classEnds;
  int moneyEarned = 0;
  int keysEarned = 0;
  std::vector<std::string> awards;  // awards reached during the run, by name
  int advertsOffered = 0;
  int advertsTaken = 0;
  double gameSeconds = 0;     // game-clock length of the run
  int stepsWalkedByHand = 0;  // steps the player held to walk
  int stepsMovedForThem = 0;  // steps moved by the game (answers, chance cards, slides)
};

std::string toString(RunOutcome outcome);

}  // namespace Vantorel::Autoplay
