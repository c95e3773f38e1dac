#pragma once
// One autoplay run: a player's finger on one game session. Each frame it looks at the scene as
// drawn, presses what a player would (a button found in the scene tree, at its centre, or the
// press area held to walk), then runs the frame; on the way it keeps the record of each level
// played.
#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <tuple>
#include <vector>

#include "app/autoplay/AutoplayOptions.h"
#include "app/autoplay/Finger.h"
#include "app/autoplay/RunRecord.h"
#include "data/Option.h"
#include "platform/Weak.h"

namespace platform {
class Button;
class Engine;
class GameObject;
}  // namespace platform

namespace Vantorel::Managers {
class GameDataController;
class LevelAndCharacterController;
}  // namespace Vantorel::Managers

namespace Vantorel::Autoplay {

// What the runs of one command chose so far: (level index, stop index, option).
using ChosenOptions = std::set<std::tuple<int, int, int>>;

class Bot {
 public:
  Bot(platform::Engine& engine, const AutoplayOptions& options, std::uint64_t seed,
      ChosenOptions& chosen);

  // Presses for the coming frame as a player would, then runs it.
  void playFrame();
  // The levels asked for are played, or the run stalled.
  bool done() const;
  // The levels played so far, the last one finished first when the run ends in it.
  std::vector<RunRecord> takeRecords();
  // The levels finished so far.
  const std::vector<RunRecord>& finished() const { return records_; }

 private:
  using Run = Managers::LevelAndCharacterController;

  // Watching.
  void observe();
  void enterScene(const std::string& from, const std::string& to);
  void beginLevel(Run& run);
  void watchLevel(Run& run);
  void watchMoney();
  void finishLevel();

  // Playing.
  void act();
  void lookAround();
  void actOnboarding();
  void actCorridor(Run& run);
  void actOnScreen(Run& run, platform::GameObject& screen);
  void actEnding();
  void actAnywhere();
  void chaosWhileWalking();

  // The finger.
  bool pressButton(platform::Button& button);
  bool holdPressArea();
  void releaseFinger();
  std::vector<platform::Button*> pressableIn(platform::GameObject* root);
  platform::Button* pressableNamed(const std::string& name);
  bool willWatch();
  void prepareAdvert();

  Run* run();
  Managers::GameDataController* store();
  int chooseOption(const std::vector<int>& indices, const std::vector<Models::Option>& options);
  int below(int n);

  platform::Engine& engine_;
  const AutoplayOptions& options_;
  std::uint64_t seed_;
  ChosenOptions& chosen_;
  std::mt19937_64 random_;

  Finger finger_;
  std::string scene_;
  platform::Weak<Run> run_;
  platform::Weak<Managers::GameDataController> store_;
  int cooldown_ = 0;  // frames before the bot looks again
  bool stalled_ = false;
  int levelsFinished_ = 0;
  std::vector<RunRecord> records_;

  // The level being played, and what has been seen of it.
  std::optional<RunRecord> level_;
  double levelStart_ = 0;
  double idleSince_ = 0;  // when the last level ended, or the run began
  double studentStep_ = 0;
  double byHand_ = 0, forThem_ = 0;
  const void* visitedPoint_ = nullptr;
  platform::GameObject* lastScreen_ = nullptr;
  std::optional<RunOutcome> runStop_;
  int runStopPoint_ = -1;
  std::vector<std::string> awardsAtStart_;
  std::optional<int> lastMoney_, lastKeys_;
  bool leaving_ = false;      // the level ended; what its ending paid is still to be seen
  bool watchingRun_ = false;  // a level run was found in this scene

  // The screen opening the bot decides on: whether it watches adverts there, and the advert
  // buttons already counted as offered.
  const void* opening_ = nullptr;
  double openedAt_ = 0;
  std::optional<bool> watches_;
};

}  // namespace Vantorel::Autoplay
