// One frame of the level run, logic only, in the longest chapter of the shipped pack: the
// corridor built, the student standing, or walking (saving the profile at every step, passing
// each stop point as soon as it opens).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "data/ContentLoader.h"
#include "data/GameDataController.h"
#include "data/SceneNames.h"
#include "platform/Engine.h"
#include "platform/HeadlessAdsKit.h"
#include "platform/PointerArea.h"
#include "platform/StringTable.h"
#include "run/LevelAndCharacterController.h"
#include "run/PressHandler.h"
#include "run/RunTemplateComponents.h"
#include "run/RunTestScene.h"
#include "services/SceneShell.h"

namespace {

using Vantorel::Managers::GameDataController;
using Vantorel::Managers::LevelAndCharacterController;

constexpr float kFrame = 1.0f / 60;
constexpr const char* kSetupScene = "Setup";

// Keeps a headless engine, the loaded pack and a temporary save folder alive for one benchmark,
// and can put the level run back to its first step whenever a benchmark asks.
class LongestChapterRun {
 public:
  // The order matters: the component rules are registered before the pack is read with them, and
  // both scenes are added before start() loads them. The scene callbacks capture this and read
  // pack_ when a scene loads.
  LongestChapterRun() : saves_(makeFolder()), engine_(platform::EngineConfig{1, saves_, true}) {
    data::ContentRules rules;
    run::registerTemplateComponents(rules.components);
    pack_ = data::loadContent(engine_, HALLPASS_CONTENT_DIR, rules);
    auto& texts = static_cast<platform::StringTable&>(engine_.localization());
    for (const auto& [key, text] : pack_->texts) texts.set(key, text);
    pickLongestChapter();
    engine_.scenes().add(kSetupScene,
                         [this](platform::Engine& e) { services::createSceneShell(e, *pack_); });
    engine_.scenes().add(data::kGameScene, [this](platform::Engine& e) {
      testing_support::buildRunTestScene(e, *pack_);
    });
    start();
  }
  ~LongestChapterRun() {
    std::error_code ignored;
    std::filesystem::remove_all(saves_, ignored);
  }

  // The chapter from its first step, two frames in: the set-up and the student's start.
  void start() {
    // The setup scene comes first because the profile store is looked up by tag right after it.
    // The profile is wound back to step 0 and selected before the game scene loads, so that the
    // run starts from it.
    engine_.loadSceneNow(kSetupScene);
    auto& store = *engine_.findComponentWithTag<GameDataController>(data::kGameDataTag);
    auto profile = store.GetUserProfile(profileType_, male_);
    profile->LevelIndex = levelIndex_;
    profile->ActiveStep = 0;
    store.SetSelectedProfile(profile);
    engine_.loadSceneNow(data::kGameScene);
    engine_.step(kFrame);
    engine_.step(kFrame);
  }
  LevelAndCharacterController& run() {
    // Looked up afresh on each call, since start() loads the game scene again and a reference kept
    // from before would be stale.
    return *engine_.findComponentWithTag<LevelAndCharacterController>(screens::kGameManagerTag);
  }
  void hold() {
    run().pressHandler->gameObject().getComponent<platform::PointerArea>()->deliverDown();
  }
  void frame() { engine_.step(kFrame); }
  // What the kits and the log keep for tests, dropped so a long run does not grow.
  void dropRecords() {
    engine_.log().takeLines();
    static_cast<platform::HeadlessAdsKit&>(engine_.ads()).takeEvents();
  }
  int totalSteps() const { return chapter_->totalSteps(); }
  std::size_t stopPoints() const { return chapter_->StopPoints.size(); }

 private:
  static std::string makeFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "hallpass-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data());
  }
  void pickLongestChapter() {
    for (bool male : {true, false})
      for (auto type : Vantorel::Helpers::kProfileTypes) {
        const auto line = pack_->line(type, male);
        // Only a strictly longer chapter replaces the choice, so the first of equals stays. The
        // index is the place within that profile's line, which is what LevelIndex takes.
        for (std::size_t i = 0; i < line.size(); ++i)
          if (!chapter_ || line[i]->totalSteps() > chapter_->totalSteps()) {
            chapter_ = line[i];
            profileType_ = type;
            male_ = male;
            levelIndex_ = static_cast<int>(i);
          }
      }
  }

  // Declared before engine_, whose constructor takes this path, as members are initialized in
  // declaration order.
  std::string saves_;
  platform::Engine engine_;
  std::unique_ptr<data::ContentPack> pack_;
  // Points at a chapter of pack_, so it is valid only as long as the pack is.
  const Vantorel::Content::Chapter* chapter_ = nullptr;
  Vantorel::Helpers::ProfileType profileType_ = Vantorel::Helpers::ProfileType::Nerd;
  bool male_ = true;
  int levelIndex_ = 0;
};

void LevelRunFrameStanding(benchmark::State& state) {
  LongestChapterRun level;
  // No press is delivered here, so each timed frame is that of a student who was never told to
  // walk.
  for (auto _ : state) level.frame();
  state.counters["steps"] = level.totalSteps();
  state.counters["stopPoints"] = static_cast<double>(level.stopPoints());
}
BENCHMARK(LevelRunFrameStanding)->Unit(benchmark::kMicrosecond);

void LevelRunFrameWalking(benchmark::State& state) {
  LongestChapterRun level;
  level.hold();
  int stopsPassed = 0;
  for (auto _ : state) {
    level.frame();
    auto& run = level.run();
    // Most of the loop's special work is skipped here: the timer is paused only when a screen is
    // open or the walk is within five steps of the end. In a chapter of 200 steps the restart
    // comes at step 195.
    if (!run.UIOpened && run._UserProfile->ActiveStep < level.totalSteps() - 5) continue;
    state.PauseTiming();
    if (run._UserProfile->ActiveStep >= level.totalSteps() - 5) {
      level.start();
      // The press went to the old scene's handler, so the reloaded scene needs its own before the
      // student walks.
      level.hold();
    } else {
      run.ContinueGame(std::nullopt, 0);
      ++stopsPassed;
    }
    // Runs with the timer paused, so clearing the records is not measured as part of a frame.
    level.dropRecords();
    state.ResumeTiming();
  }
  state.counters["steps"] = level.totalSteps();
  state.counters["stopsPassed"] = stopsPassed;
}
BENCHMARK(LevelRunFrameWalking)->Unit(benchmark::kMicrosecond);

}  // namespace
