#pragma once
// The autoplay bot's runner: plays whole runs of the game headless, through the scenes,
// screens and buttons a player uses, as fast as the game clock allows, and keeps what each
// level played saw (RunRecord). The same options play the same runs.
#include <functional>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayOptions.h"
#include "app/autoplay/RunRecord.h"

namespace platform {
class Engine;
}

namespace Vantorel::Autoplay {

// Told after each level played: the record, and how many of all the levels asked for are done.
using Progress = std::function<void(const RunRecord&, int done, int total)>;
// Called after every frame of every run, with the run's engine (the soak checks it).
using FrameWatch = std::function<void(platform::Engine&)>;

// Plays options.runs runs of options.levels levels each; one record a level played, in order.
// Throws std::runtime_error when the game cannot start (the pack cannot be played) or a save
// folder cannot be made.
std::vector<RunRecord> playRuns(const AutoplayOptions& options, const Progress& progress = {},
                                const FrameWatch& watch = {});

// One stop point of a level, as the pack has it.
struct StopPlan {
  Helpers::StopType type = Helpers::StopType::Question;
  int position = 0;     // steps from the level's start
  int optionCount = 0;  // the options a player can choose there (0 for screens without)
};
struct LevelPlan {
  std::string title;  // the chapter's title key
  std::vector<StopPlan> stops;
};

// The profile's line of levels in the options' pack, in play order. Throws as playRuns does.
std::vector<LevelPlan> levelLine(const AutoplayOptions& options);

// The stop points no record reached and the options no record chose, one line each, in the
// line's order ("level 1 nerd-1 - title: stop 4 (Question at step 30) option 2 never chosen").
std::vector<std::string> neverReached(const std::vector<LevelPlan>& line,
                                      const std::vector<RunRecord>& records);

}  // namespace Vantorel::Autoplay
