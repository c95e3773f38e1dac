/*
 * Checks when the engine asks for another frame, which lets its caller sleep while nothing moves.
 * secondsUntilNextFrame gives 0 for a frame due now, a positive time when a timed wait comes next,
 * and kNoFrameDue when nothing is due. stepThrough then carries a sleep into the game clock in
 * steps no longer than a cap. Several tests begin with a scene already at rest, start something on
 * it and watch the answer change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/FrameDemand.h"
#include "platform/Input.h"
#include "platform/ParticleEffect.h"
#include "platform/PointerArea.h"
#include "platform/RectTransform.h"
#include "platform/RigidBody.h"
#include "platform/Text.h"
#include "platform/Tweens.h"

namespace {

using platform::Engine;
using platform::GameObject;
using platform::kNoFrameDue;
using platform::Routine;
using platform::secondsUntilNextFrame;
using platform::stepThrough;

constexpr float kFrame = 1.0f / 60;
// Longest frame time, in seconds, that stepThrough may hand to the components in these tests.
constexpr float kCap = 0.1f;

// Waits for a flag, or for a time, and notes when it went on.
struct Waiter : platform::ComponentOf<Waiter> {
  bool flag = false;
  std::vector<double> resumedAt;

  Routine waitForFlag() {
    // The condition is looked at only in frames that run; setting the flag does not ask for a
    // frame.
    co_await platform::waitUntil([this] { return flag; });
    resumedAt.push_back(engine().time());
  }
  Routine waitFor(double seconds) {
    co_await platform::wait(seconds);
    resumedAt.push_back(engine().time());
  }
  Routine everyFrame() {
    // Never finishes, so it stands for motion without an end.
    for (;;) co_await platform::nextFrame();
  }
};

// Has an onUpdate of its own and moves only while told to; notes every frame time it sees.
struct Mover : platform::ComponentOf<Mover> {
  bool moving = true;
  std::vector<float> steps;
  // Tells the engine whether this component needs further frames. onUpdate notes each frame that
  // runs, whatever this returns.
  bool isMoving() const override { return moving; }

 protected:
  void onUpdate() override { steps.push_back(engine().deltaTime()); }
};

// A screen that waits for an answer: a text, a press area over the screen and a routine
// waiting on a flag, stepped until its starts are done.
struct StillScene {
  Engine engine;
  // Members are initialized in the order of declaration, and each of these uses the one before it,
  // so the order must stay.
  GameObject& root = engine.create("Root");
  Waiter& waiter = root.addComponent<Waiter>();

  StillScene() {
    root.addComponent<platform::Canvas>();
    GameObject& area = engine.create("Area", &root);
    auto& rect = area.addComponent<platform::RectTransform>();
    // Anchors from 0 to 1 with zero offsets stretch the area over its whole parent.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.offsetMin = rect.offsetMax = {0, 0};
    area.addComponent<platform::PointerArea>();
    area.addComponent<platform::Text>().text = "Still";
    waiter.startRoutine(waiter.waitForFlag());
    // Without this step the components would still be waiting to start, and the scene would ask
    // for a frame at once.
    engine.step(kFrame);
  }
};

TEST(FrameDemand, AStillSceneAsksForNoFrameOnceItsComponentsHaveStarted) {
  Engine engine;
  GameObject& root = engine.create("Root");
  root.addComponent<platform::Text>().text = "Still";
  EXPECT_EQ(secondsUntilNextFrame(engine), 0) << "its components are still to start";
  engine.step(kFrame);
  EXPECT_EQ(secondsUntilNextFrame(engine), kNoFrameDue);
}

TEST(FrameDemand, ARoutineWaitingOnAConditionIsNotMotionButFramesThatRunCheckIt) {
  StillScene scene;
  EXPECT_EQ(secondsUntilNextFrame(scene.engine), kNoFrameDue);
  scene.waiter.flag = true;
  scene.engine.step(kFrame);  // a frame run for another reason
  EXPECT_EQ(scene.waiter.resumedAt.size(), 1u);
}

// Each case starts something on a still scene, which then asks for the next frame until
// the thing is over (or for as long as it lasts, for the endless ones).
struct MotionCase {
  const char* name;
  std::function<void(StillScene&)> start;
  // The number of steps until the answer is no longer 0: a tween of 0.5 s takes 30 frames of 1/60
  // s.
  int framesUntilStill;  // 0: never within the test
};

TEST(FrameDemand, WhatMovesKeepsFramesComingUntilItStops) {
  const std::vector<MotionCase> cases{
      {"a tween of half a second", [](StillScene& s) { platform::moveLocalX(s.root, 3, 0.5f); },
       30},
      {"a press queued for the next frame",
       [](StillScene& s) {
         s.engine.input().layOut();
         s.engine.input().pointerDown({360, 640});
       },
       1},
      {"work posted to the main thread", [](StillScene& s) { s.engine.mainThread().post([] {}); },
       1},
      {"a component added, until it has started",
       [](StillScene& s) { s.root.addComponent<Waiter>(); }, 1},
      {"a scene load", [](StillScene& s) { s.engine.loadScene("Empty"); }, 1},
      {"a particle effect of a second",
       [](StillScene& s) { s.root.addComponent<platform::ParticleEffect>().play(); }, 61},
      {"a falling body", [](StillScene& s) { s.root.addComponent<platform::RigidBody>(); }, 0},
      {"an animator in a state, whose motion the window does not draw, once started",
       [](StillScene& s) {
         auto& animator = s.root.addComponent<platform::Animator>();
         animator.states = {"Idle"};
         animator.play("Idle");
       },
       1},
      {"a routine waiting for every next frame",
       [](StillScene& s) { s.waiter.startRoutine(s.waiter.everyFrame()); }, 0},
      {"a component that moves", [](StillScene& s) { s.root.addComponent<Mover>(); }, 0},
  };
  for (const MotionCase& c : cases) {
    StillScene scene;
    // Registered before the case starts, since the scene load case asks for it by name.
    scene.engine.scenes().add("Empty", [](Engine&) {});
    c.start(scene);
    int frames = 0;
    // The limit of 200 ends the endless cases, so they must reach exactly 200 while the others
    // stop by themselves well before.
    while (secondsUntilNextFrame(scene.engine) == 0 && frames < 200) {
      scene.engine.step(kFrame);
      ++frames;
    }
    EXPECT_EQ(frames, c.framesUntilStill == 0 ? 200 : c.framesUntilStill) << c.name;
    if (c.framesUntilStill) {
      // The loop also ends on a positive time, so this makes sure that nothing at all is due, not
      // even a timed wait.
      EXPECT_EQ(secondsUntilNextFrame(scene.engine), kNoFrameDue) << c.name;
    }
  }
}

TEST(FrameDemand, AComponentThatSaysItRestsLetsTheSceneRest) {
  StillScene scene;
  Mover& mover = scene.root.addComponent<Mover>();
  // Gets the start out of the way, so the 0 that follows comes from the motion alone.
  scene.engine.step(kFrame);
  EXPECT_EQ(secondsUntilNextFrame(scene.engine), 0);
  mover.moving = false;
  EXPECT_EQ(secondsUntilNextFrame(scene.engine), kNoFrameDue);
  // Hidden first and then set moving, so only the hiding can explain that no frame is due.
  scene.root.setActive(false);
  mover.moving = true;
  EXPECT_EQ(secondsUntilNextFrame(scene.engine), kNoFrameDue) << "a hidden object moves nothing";
}

TEST(FrameDemand, ATimedWaitIsDueExactlyWhenItsTimeIsUp) {
  StillScene scene;
  scene.waiter.startRoutine(scene.waiter.waitFor(2.5));
  // Six frames use up 0.1 s of the wait, which leaves 2.4 s.
  for (int i = 0; i < 6; ++i) scene.engine.step(kFrame);
  const double due = secondsUntilNextFrame(scene.engine);
  EXPECT_NEAR(due, 2.5 - 6.0 * kFrame, 1e-6);
  // A sleep a little short of it leaves the routine waiting; the rest of it ends the wait.
  const double startedAt = scene.engine.time() - 6.0 / 60;
  // Stops 0.01 s before the end: the routine must not resume early, and the remainder must be
  // reported as the new due time.
  stepThrough(scene.engine, due - 0.01, kCap);
  EXPECT_TRUE(scene.waiter.resumedAt.empty());
  EXPECT_NEAR(secondsUntilNextFrame(scene.engine), 0.01, 1e-6);
  stepThrough(scene.engine, secondsUntilNextFrame(scene.engine), kCap);
  ASSERT_EQ(scene.waiter.resumedAt.size(), 1u);
  EXPECT_NEAR(scene.waiter.resumedAt[0] - startedAt, 2.5, 1e-6);
  EXPECT_EQ(secondsUntilNextFrame(scene.engine), kNoFrameDue);
}

TEST(FrameDemand, ALongSleepReachesTheClockInFullInStepsNoLongerThanTheCap) {
  struct Case {
    double seconds;
    int frames;
  };
  // The count is the sleep divided by the cap, rounded up: 7.25 s make 72.5 steps and so 73. 0.05
  // s fits in one step, and a sleep as long as the cap needs no second one.
  for (const Case c :
       {Case{0.05, 1}, Case{0.1, 1}, Case{0.3, 3}, Case{7.25, 73}, Case{600, 6000}}) {
    StillScene scene;
    Mover& mover = scene.root.addComponent<Mover>();
    // Starts the Mover, whose step of 1/60 s is then cleared so that only the steps of the sleep
    // are counted.
    scene.engine.step(kFrame);
    mover.steps.clear();
    const double before = scene.engine.time();
    EXPECT_EQ(stepThrough(scene.engine, c.seconds, kCap), c.frames) << c.seconds;
    // The clock must gain the whole sleep, even when it was cut into 6000 steps.
    EXPECT_NEAR(scene.engine.time() - before, c.seconds, 1e-9) << c.seconds;
    ASSERT_EQ(mover.steps.size(), static_cast<std::size_t>(c.frames)) << c.seconds;
    for (float step : mover.steps) EXPECT_LE(step, kCap) << c.seconds;
  }
}

TEST(FrameDemand, TimedWaitsEndOnTheSameGameTimeWhetherTheClockRunsInFramesOrInSleeps) {
  // Three waits in a row; one clock steps 1/60 s frames, the other sleeps to each due time.
  struct Chain : platform::ComponentOf<Chain> {
    std::vector<double> ends;
    Routine run() {
      // Each wait begins when the one before has ended, so the ends add up to 0.5, 3.5 and 4.75 s.
      for (double seconds : {0.5, 3.0, 1.25}) {
        co_await platform::wait(seconds);
        ends.push_back(engine().time());
      }
    }
  };
  Engine framed, slept;
  Chain& a = framed.create("Chain").addComponent<Chain>();
  Chain& b = slept.create("Chain").addComponent<Chain>();
  a.startRoutine(a.run());
  b.startRoutine(b.run());
  // 300 frames are 5 s, just past the last end. The ends fall on whole frames (30, 210 and 285),
  // so stepping by frames does not overshoot them.
  for (int i = 0; i < 60 * 5; ++i) framed.step(kFrame);
  // The limit on wakes keeps the test from looping forever if a wait never ends.
  for (int wakes = 0; wakes < 10 && b.ends.size() < 3; ++wakes) {
    const double due = secondsUntilNextFrame(slept);
    // 0 means a frame is due now, as when the component has yet to start, so an ordinary frame
    // runs instead of a sleep.
    if (due == 0)
      slept.step(kFrame);
    else
      stepThrough(slept, due, kCap);
  }
  const std::vector<double> expected{0.5, 3.5, 4.75};
  ASSERT_EQ(a.ends.size(), 3u);
  ASSERT_EQ(b.ends.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(a.ends[i], expected[i], 1e-6) << "wait " << i << " in frames";
    EXPECT_NEAR(b.ends[i], expected[i], 1e-6) << "wait " << i << " in sleeps";
  }
}

}  // namespace
