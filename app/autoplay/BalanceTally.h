#pragma once
// Many autoplay runs summed up per level: how the runs ended and where, the scores at each
// class end, what they earned, how long they took and which stop points and options they saw.
// The balance report draws it; the tally holds figures only, no text for people.
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/autoplay/RunRecord.h"
#include "data/Chapter.h"
#include "data/ContentPack.h"

namespace Vantorel::Autoplay {

// Five figures and the mean of a set of values; all 0 for an empty set.
struct Spread {
  int count = 0;
  double min = 0, q1 = 0, median = 0, q3 = 0, max = 0, mean = 0;

  // Quartiles by linear interpolation between the sorted values.
  static Spread of(std::vector<double> values);
  static Spread of(const std::vector<int>& values);
};

// A level as the records name it: the same chapter on two lines (two genders) is one level
// when it has the same place and title.
struct LevelKey {
  Helpers::ProfileType profile = Helpers::ProfileType::Nerd;
  int levelIndex = 0;
  std::string levelTitle;

  friend auto operator<=>(const LevelKey&, const LevelKey&) = default;
};

// Where a failed run ended.
struct RunEnd {
  int position = 0;
  RunOutcome outcome = RunOutcome::Detention;
};

inline constexpr int kOutcomeCount = 4;  // RunOutcome's members

struct LevelTally {
  LevelKey key;
  int totalSteps = 0;
  int runs = 0;
  std::array<int, kOutcomeCount> outcomes{};  // by RunOutcome
  std::vector<RunEnd> failures;               // detention and score-at-zero runs
  // Stop index of a class end -> the scores there (Diligence, Kindness, Sociability,
  // Punishment), one value per run that reached it.
  std::map<int, std::array<std::vector<int>, 4>> classEnds;
  std::vector<int> money, keys;       // one per run
  std::map<std::string, int> awards;  // award -> runs that reached it
  int advertsOffered = 0, advertsTaken = 0;
  int runsOfferedAnAdvert = 0;
  std::vector<double> gameSeconds;       // one per run
  std::vector<double> completedSeconds;  // one per completed run
  std::map<int, int> decidingStops;      // stop index -> failed runs it decided
  std::map<int, int> stopsReached;       // stop index -> runs that reached it at least once
  std::map<std::pair<int, int>, int> optionsChosen;  // (stop, option) -> times chosen
  std::map<std::pair<int, int>, int> advertChoices;  // (stop, option) -> times taken by advert
  long long stepsWalkedByHand = 0, stepsMovedForThem = 0;
  std::vector<double> handShares;  // per run with steps: its share walked by hand

  int count(RunOutcome outcome) const { return outcomes[static_cast<int>(outcome)]; }
  double share(RunOutcome outcome) const;  // of the runs; 0 without runs
  double handShare() const;                // of all steps; 0 without steps
};

// The runs summed up per level, in level order (profile, place on its line, title).
std::vector<LevelTally> tallyRuns(const std::vector<RunRecord>& runs);

// The chapter a level's runs played: the one at its place on its profile's line, of either
// gender, with its title; nullptr when the pack has none.
const Content::Chapter* chapterOf(const data::ContentPack& pack, const LevelKey& key);

// What the runs of a level never saw of its chapter. The chapter's end is left out (the
// outcomes tell how often it was reached), and so are quiz rounds' questions.
struct Coverage {
  int stops = 0;    // stop points that count
  int options = 0;  // options of those stop points
  std::vector<int> stopsNeverReached;
  std::vector<std::pair<int, int>> optionsNeverChosen;  // (stop, option)
};
Coverage coverageOf(const LevelTally& level, const Content::Chapter& chapter);

}  // namespace Vantorel::Autoplay
