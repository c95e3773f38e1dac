#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"

namespace {

using platform::Engine;
using platform::GameObject;
using platform::Routine;

constexpr float kFrame = 1.0f / 60;

// A component whose routines write what they do, with the frame it happened in.
struct Sequencer : platform::ComponentOf<Sequencer> {
  std::vector<std::string> journal;
  bool flag = false;
  int counter = 0;
  int* counterOutside = nullptr;  // readable after the component is gone

  void note(const std::string& what) {
    journal.push_back(what + "@" + std::to_string(engine().frameCount()));
  }
  Routine waitSeconds(double seconds) {
    note("begin");
    co_await platform::wait(seconds);
    note("end");
  }
  Routine waitForFlag() {
    co_await platform::waitUntil([this] { return flag; });
    note("flag");
  }
  Routine whileFlag() {
    co_await platform::waitWhile([this] { return flag; });
    note("cleared");
  }
  Routine endOfFrameThenNext() {
    co_await platform::endOfFrame();
    note("end of frame");
    co_await platform::nextFrame();
    note("next frame");
  }
  Routine forever() {
    while (true) {
      co_await platform::nextFrame();
      ++counter;
      if (counterOutside) ++*counterOutside;
    }
  }
  Routine hideSelfThenContinue() {
    note("hiding");
    gameObject().setActive(false);
    note("after hide");
    co_await platform::nextFrame();
    note("never");
  }
};

struct RoutineFixture : ::testing::Test {
  Engine engine;
  GameObject& object = engine.create("Owner");
  Sequencer& seq = object.addComponent<Sequencer>();

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(kFrame);
  }
};

TEST_F(RoutineFixture, WaitOfSecondsEndsOnTheFrameItsTimeIsUp) {
  struct Case {
    double seconds;
    int endFrame;
  };
  for (Case c : {Case{0.8, 48}, Case{2.0, 120}, Case{0.3, 18}, Case{0.0, 1}, Case{0.02, 2}}) {
    Engine e;
    auto& s = e.create("O").addComponent<Sequencer>();
    s.startRoutine(s.waitSeconds(c.seconds));
    for (int i = 0; i < 200; ++i) e.step(kFrame);
    EXPECT_EQ(s.journal, (std::vector<std::string>{"begin@0", "end@" + std::to_string(c.endFrame)}))
        << c.seconds << " s";
  }
}

TEST_F(RoutineFixture, ConditionsAreCheckedOncePerFrameFromTheNextFrameOn) {
  seq.flag = true;
  seq.startRoutine(seq.waitForFlag());
  EXPECT_TRUE(seq.journal.empty()) << "not checked inside the call that started it";
  frames(1);
  EXPECT_EQ(seq.journal, (std::vector<std::string>{"flag@1"}));

  seq.startRoutine(seq.whileFlag());
  frames(3);
  seq.flag = false;
  frames(1);
  EXPECT_EQ(seq.journal.back(), "cleared@5");
}

TEST_F(RoutineFixture, EndOfFrameResumesInTheSameFrameAndNextFrameInTheNext) {
  struct Starter : platform::ComponentOf<Starter> {
    Sequencer* seq = nullptr;
    void onUpdate() override {
      if (engine().frameCount() == 2) seq->startRoutine(seq->endOfFrameThenNext());
    }
  };
  engine.create("Starter").addComponent<Starter>().seq = &seq;
  frames(4);
  EXPECT_EQ(seq.journal, (std::vector<std::string>{"end of frame@2", "next frame@3"}));
}

TEST_F(RoutineFixture, SeveralRoutinesRunSideBySide) {
  seq.startRoutine(seq.waitSeconds(0.5));
  seq.startRoutine(seq.forever());
  frames(60);
  EXPECT_EQ(seq.journal.back(), "end@30");
  EXPECT_EQ(seq.counter, 60);
}

TEST_F(RoutineFixture, HidingTheObjectStopsItsRoutinesForGood) {
  seq.startRoutine(seq.forever());
  frames(3);
  object.setActive(false);
  frames(3);
  object.setActive(true);
  frames(3);
  EXPECT_EQ(seq.counter, 3);
  EXPECT_EQ(engine.routines().liveCount(), 0u);
}

TEST_F(RoutineFixture, ARoutineThatHidesItsOwnObjectRunsToItsNextWaitAndNoFurther) {
  seq.startRoutine(seq.hideSelfThenContinue());
  frames(3);
  EXPECT_EQ(seq.journal, (std::vector<std::string>{"hiding@0", "after hide@0"}));
  EXPECT_EQ(engine.routines().liveCount(), 0u);
}

TEST_F(RoutineFixture, DestroyingTheObjectStopsItsRoutinesAtTheEndOfTheFrame) {
  int ticks = 0;
  seq.counterOutside = &ticks;
  seq.startRoutine(seq.forever());
  frames(2);
  engine.destroy(object);
  frames(1);  // still runs in the frame of the destroy call
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(engine.routines().liveCount(), 0u);
  frames(5);  // and the freed component is never touched again (the sanitizer run checks it)
}

TEST_F(RoutineFixture, DisablingTheComponentLeavesItsRoutinesRunning) {
  seq.startRoutine(seq.forever());
  frames(1);
  seq.setEnabled(false);
  frames(2);
  EXPECT_EQ(seq.counter, 3);
}

TEST_F(RoutineFixture, AStoppedRoutineNeverResumes) {
  const auto id = seq.startRoutine(seq.waitSeconds(0.1));
  EXPECT_TRUE(seq.isRoutineRunning(id));
  seq.stopRoutine(id);
  frames(20);
  EXPECT_FALSE(seq.isRoutineRunning(id));
  EXPECT_EQ(seq.journal, (std::vector<std::string>{"begin@0"}));
}

TEST_F(RoutineFixture, ARoutineStartedOnAHiddenObjectDoesNotRunAndSaysWhy) {
  object.setActive(false);
  EXPECT_EQ(seq.startRoutine(seq.waitSeconds(1)), 0u);
  EXPECT_TRUE(seq.journal.empty());
  ASSERT_FALSE(engine.log().lines().empty());
  EXPECT_NE(engine.log().lines().back().text.find("show the object first"), std::string::npos);
}

TEST(RandomNumbers, RangesKeepTheirBoundsAndASeedRepeatsItself) {
  platform::Random a(42), b(42);
  for (int i = 0; i < 2000; ++i) {
    const int whole = a.range(5, 9);
    EXPECT_GE(whole, 5);
    EXPECT_LT(whole, 9) << "the upper bound of a whole-number range is excluded";
    const float real = a.range(0.5f, 1.5f);
    EXPECT_GE(real, 0.5f);
    EXPECT_LE(real, 1.5f);
    EXPECT_EQ(whole, b.range(5, 9));
    EXPECT_EQ(real, b.range(0.5f, 1.5f));
  }
  EXPECT_EQ(a.range(3, 3), 3);
}

}  // namespace
