// The driver's "run" group of the state, on a small game scene.
#include <gtest/gtest.h>

#include "app/driver/DriverCommands.h"
#include "app/driver/StateSnapshot.h"
#include "run/RunFixture.h"

namespace testing_support {
namespace {

class RunState : public RunFixture {
 public:
  // Builds a new registry and snapshot at each call, so a Json taken earlier does not follow the
  // game: the test has to ask again after each step.
  app::Json state() {
    app::SnapshotRegistry snapshot;
    app::registerSnapshotContributors(snapshot);
    return snapshot.take(engine);
  }
};

TEST_F(RunState, ShowsTheStepsTheFlagsTheStopPointTheMoveAndTheScreen) {
  addStop(8, StopType::Chance);
  addStop(40, StopType::ChapterCompleted);
  startRun(2, {}, 1);
  app::Json run = state().at("run");
  EXPECT_EQ(run.at("ActiveStep"), 2);
  EXPECT_EQ(run.at("studentStep"), 2.0);
  EXPECT_EQ(run.at("UIOpened"), false);
  EXPECT_EQ(run.at("PressLock"), false);
  EXPECT_EQ(run.at("AutoMove"), false);
  // With no stop, move or screen the keys are still there and hold null; at() would throw if they
  // were left out.
  EXPECT_TRUE(run.at("activePoint").is_null());
  EXPECT_TRUE(run.at("autoMoveTarget").is_null());
  EXPECT_TRUE(run.at("screen").is_null());

  // Three steps on from step 2 make the target 5.
  this->run().startRoutine(
      this->run().WaitForAutoMoveCharacter(3, Vantorel::Helpers::MoveType::Run));
  // One frame is enough to set off but not to arrive, so the flag and the target can still be
  // seen.
  frames(1);
  run = state().at("run");
  EXPECT_EQ(run.at("AutoMove"), true);
  EXPECT_EQ(run.at("autoMoveTarget"), 5);
  EXPECT_GT(run.at("studentStep").get<double>(), 2.0);

  // The automatic move has to be over before the test walks the student on to the stop at 8.
  framesUntil([this] { return !this->run().AutoMove; });
  frames(1);
  walkToNextStop();
  framesUntil([this] { return shown() != nullptr; });
  run = state().at("run");
  EXPECT_EQ(run.at("UIOpened"), true);
  EXPECT_EQ(run.at("activePoint"),
            (app::Json{{"StopType", "Chance"}, {"Step", 8}, {"position", 8}}));
  EXPECT_EQ(run.at("screen"), "ChanceCardUI");
}

TEST_F(RunState, IsAbsentOutsideALevel) {
  // Another scene takes the place of the level, and then the whole group is left out rather than
  // null.
  engine.loadSceneNow(data::kHappyEndingScene);
  EXPECT_FALSE(state().contains("run"));
}

}  // namespace
}  // namespace testing_support
