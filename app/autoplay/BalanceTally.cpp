/*
 * Folds a flat list of run records into one tally per level, then sets a tally beside the chapter
 * it was played on. tallyRuns groups the records in an ordered map by profile, place and title,
 * and passes each one to addRun, which adds to counters and appends to lists. Spread reduces such
 * a list to five figures and a mean. coverageOf needs the chapter that chapterOf finds for the
 * tally's key, because the tally knows stops and options by index alone.
 */
#include "app/autoplay/BalanceTally.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace Vantorel::Autoplay {

namespace {

// The values must be sorted and not empty: size() - 1 would wrap around on an empty list. For 10,
// 20, 30, 40 and q = 0.25 the place is 0.75, so the result is 10 + 0.75 * 10 = 17.5.
double quantile(const std::vector<double>& sorted, double q) {
  const double at = q * static_cast<double>(sorted.size() - 1);
  const auto below = static_cast<std::size_t>(at);
  // At q = 1, or with a single value, there is no upper neighbour to interpolate towards.
  if (below + 1 >= sorted.size()) return sorted.back();
  return sorted[below] + (at - static_cast<double>(below)) * (sorted[below + 1] - sorted[below]);
}

// A stalled run is neither completed nor failed: it shows in the outcome counts but not in the
// list of failures.
bool isFailure(RunOutcome outcome) {
  return outcome == RunOutcome::Detention || outcome == RunOutcome::ScoreAtZero;
}

void addRun(LevelTally& level, const RunRecord& run) {
  ++level.runs;
  level.totalSteps = std::max(level.totalSteps, run.totalSteps);
  ++level.outcomes[static_cast<int>(run.outcome)];
  if (isFailure(run.outcome)) {
    level.failures.push_back({run.endPosition, run.outcome});
    // A negative stop means that no stop point decided the run.
    if (run.decidingStop >= 0) ++level.decidingStops[run.decidingStop];
  }
  for (const ClassEnd& end : run.classEnds) {
    auto& scores = level.classEnds[end.stopIndex];
    for (std::size_t trait = 0; trait < scores.size(); ++trait)
      scores[trait].push_back(end.scores[trait]);
  }
  level.money.push_back(run.moneyEarned);
  level.keys.push_back(run.keysEarned);
  // An award counts once per run, however the bot reported it.
  for (const std::string& award : std::set<std::string>(run.awards.begin(), run.awards.end()))
    ++level.awards[award];
  level.advertsOffered += run.advertsOffered;
  level.advertsTaken += run.advertsTaken;
  if (run.advertsOffered > 0) ++level.runsOfferedAnAdvert;
  level.gameSeconds.push_back(run.gameSeconds);
  if (run.outcome == RunOutcome::Completed) level.completedSeconds.push_back(run.gameSeconds);
  // A set, so a stop visited twice in one run counts as reached once, while both choices made
  // there are counted.
  std::set<int> reached;
  for (const StopVisit& visit : run.visits) {
    reached.insert(visit.stopIndex);
    if (visit.option < 0) continue;
    ++level.optionsChosen[{visit.stopIndex, visit.option}];
    if (visit.advertOption) ++level.advertChoices[{visit.stopIndex, visit.option}];
  }
  for (int stop : reached) ++level.stopsReached[stop];
  level.stepsWalkedByHand += run.stepsWalkedByHand;
  level.stepsMovedForThem += run.stepsMovedForThem;
  // Runs without steps are left out, which avoids dividing by zero and can make this list shorter
  // than the number of runs.
  if (const int steps = run.stepsWalkedByHand + run.stepsMovedForThem; steps > 0)
    level.handShares.push_back(static_cast<double>(run.stepsWalkedByHand) / steps);
}

}  // namespace

Spread Spread::of(std::vector<double> values) {
  Spread spread;
  if (values.empty()) return spread;
  std::sort(values.begin(), values.end());
  spread.count = static_cast<int>(values.size());
  spread.min = values.front();
  spread.max = values.back();
  spread.q1 = quantile(values, 0.25);
  spread.median = quantile(values, 0.5);
  spread.q3 = quantile(values, 0.75);
  spread.mean = std::accumulate(values.begin(), values.end(), 0.0) / spread.count;
  return spread;
}

// The conversion to doubles selects the other overload, which sorts its own copy.
Spread Spread::of(const std::vector<int>& values) {
  return of(std::vector<double>(values.begin(), values.end()));
}

double LevelTally::share(RunOutcome outcome) const {
  return runs == 0 ? 0.0 : static_cast<double>(count(outcome)) / runs;
}

// Pools the steps of all runs, so long runs weigh more: 10 of 10 and 0 of 90 by hand give 0.1,
// where the mean of handShares would be 0.5.
double LevelTally::handShare() const {
  const long long steps = stepsWalkedByHand + stepsMovedForThem;
  return steps == 0 ? 0.0 : static_cast<double>(stepsWalkedByHand) / static_cast<double>(steps);
}

std::vector<LevelTally> tallyRuns(const std::vector<RunRecord>& runs) {
  std::map<LevelKey, LevelTally> levels;
  for (const RunRecord& run : runs) {
    LevelKey key{run.profile, run.levelIndex, run.levelTitle};
    // try_emplace copies the key into the map, so the local one is still whole and can be moved
    // into the tally.
    auto [at, added] = levels.try_emplace(key);
    if (added) at->second.key = std::move(key);
    addRun(at->second, run);
  }
  std::vector<LevelTally> out;
  out.reserve(levels.size());
  for (auto& [key, level] : levels) out.push_back(std::move(level));
  return out;
}

const Content::Chapter* chapterOf(const data::ContentPack& pack, const LevelKey& key) {
  for (bool male : {true, false}) {
    const auto line = pack.line(key.profile, male);
    if (key.levelIndex >= 0 && key.levelIndex < static_cast<int>(line.size()) &&
        line[static_cast<std::size_t>(key.levelIndex)]->LevelTitle == key.levelTitle)
      return line[static_cast<std::size_t>(key.levelIndex)];
  }
  return nullptr;
}

Coverage coverageOf(const LevelTally& level, const Content::Chapter& chapter) {
  Coverage coverage;
  for (std::size_t i = 0; i < chapter.StopPoints.size(); ++i) {
    const Content::StopPoint& stop = chapter.StopPoints[i];
    if (stop.StopType == Helpers::StopType::ChapterCompleted) continue;
    // Indices count the skipped chapter end too, to match those in the tally. A stop never reached
    // also has its options listed as never chosen.
    const int index = static_cast<int>(i);
    ++coverage.stops;
    if (!level.stopsReached.contains(index)) coverage.stopsNeverReached.push_back(index);
    for (std::size_t option = 0; option < stop.Options.size(); ++option) {
      ++coverage.options;
      if (!level.optionsChosen.contains({index, static_cast<int>(option)}))
        coverage.optionsNeverChosen.push_back({index, static_cast<int>(option)});
    }
  }
  return coverage;
}

}  // namespace Vantorel::Autoplay
