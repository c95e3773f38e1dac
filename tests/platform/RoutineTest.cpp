/*
 * Checks how component routines, written as coroutines, start, wait, nest, fail and stop, with a
 * short check of the random number generator at the end. Starting a routine runs its body at once
 * up to its first wait; stepping the engine then resumes it. The Sequencer notes moments as
 * "what@frame", so a test compares a whole journal and so pins both the order and the frame. Work
 * started before the first step is noted at frame 0. At 60 steps a second a wait of 0.5 s takes 30
 * frames, which is where the expected numbers come from.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Engine.h"

namespace {

using platform::Engine;
using platform::GameObject;
using platform::Routine;
using platform::Task;

constexpr float kFrame = 1.0f / 60;

// A component whose routines write what they do, with the frame it happened in.
struct Sequencer : platform::ComponentOf<Sequencer> {
  std::vector<std::string> journal;
  bool flag = false;
  int counter = 0;
  // The component's own counter goes when the component is freed, so a test that destroys the
  // owner counts through this pointer instead.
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
    // The lambda captures this and so reads the flag afresh at each check; a flag changed between
    // two steps is seen at the next one.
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
    // The wait inside the loop is what lets startRoutine return. The counter rises after the wait,
    // so it equals the number of frames the routine was resumed in.
    while (true) {
      co_await platform::nextFrame();
      ++counter;
      if (counterOutside) ++*counterOutside;
    }
  }
  Routine hideSelfThenContinue() {
    note("hiding");
    // Hiding stops the routine while its body is still executing. The body cannot be cut off in
    // mid-statement, so it goes on to the next co_await and is not resumed from there.
    gameObject().setActive(false);
    note("after hide");
    co_await platform::nextFrame();
    note("never");
  }

  // --- Routines made of routines ---
  int alive = 0;  // coroutine frames of countDown not yet destroyed
  // Counts up when the body of countDown begins and down when its local variables are destroyed,
  // whether the body ended or was stopped at its wait. A count of 0 therefore shows that no begun
  // countDown is left over.
  struct Alive {
    int* count;
    explicit Alive(int* c) : count(c) { ++*count; }
    ~Alive() { --*count; }
  };
  // The label is taken by value because the coroutine keeps its own copy of its parameters; a
  // reference to the caller's temporary string would dangle after the first wait.
  Task<int> countDown(std::string label, double seconds, int value) {
    Alive here(&alive);
    note(label + " begin");
    co_await platform::wait(seconds);
    note(label + " end");
    co_return value;
  }
  // The second count down starts in the frame the first one ends in, so the two waits add up. The
  // values 2 and 3 give the 5 seen in the journal.
  Task<int> twoCountDowns(double seconds) {
    const int a = co_await countDown("first", seconds, 2);
    const int b = co_await countDown("second", seconds, 3);
    co_return a + b;
  }
  Routine stopPoint(double before, double child, double after) {
    // A zero here skips the wait altogether, while a wait of 0 s would still cost one frame.
    if (before > 0) co_await platform::wait(before);
    note("stop");
    note("got " + std::to_string(co_await twoCountDowns(child)));
    co_await platform::wait(after);
    note("move");
  }
  Routine parentOf(Routine child) {
    note("parent");
    // Moving the child into the await hands it over to be run; the parent goes on only if the
    // child reaches its end.
    co_await std::move(child);
    note("parent again");
  }
  // Ends without waiting, so whoever awaits it goes on in the same frame.
  Task<int> now() {
    note("now");
    co_return 0;
  }
  Routine race(platform::detail::FirstOf contenders) {
    const std::size_t first = co_await std::move(contenders);
    // The index counts from 0 in the order the contenders were given. Reading alive here, right
    // after the await, shows that the losers are already gone when the winner's parent resumes.
    note("first " + std::to_string(first) + ", " + std::to_string(alive) + " alive");
    co_await platform::wait(1.5);  // past the ends the others would have had
    note("done");
  }
  Task<int> broken() {
    co_await platform::nextFrame();
    throw std::runtime_error("the child broke");
  }
  Routine awaitBroken() { co_await broken(); }
};

// Members are initialised in the order declared, so the engine must stay first: the object comes
// from it and the sequencer from the object. The name "Owner" turns up again in an expected log
// text.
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
  // The end frame is the time in frames rounded up, and at least 1: 0.8 s is 48 frames, 0.02 s is
  // 1.2 frames and so ends on frame 2, and 0 s still waits for frame 1.
  for (Case c : {Case{0.8, 48}, Case{2.0, 120}, Case{0.3, 18}, Case{0.0, 1}, Case{0.02, 2}}) {
    // A new engine for each case starts the frame count at 0 again; the 200 steps reach past the
    // longest wait, 120 frames.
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

  // Started after frame 1 with the flag still up. Three steps lead to frame 4 with nothing noted,
  // and the flag lowered then is seen in frame 5.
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
      // Starting from within the update of frame 2 leaves that frame's end still to come, so the
      // first wait can finish in the same frame.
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
  // Showing the object again must not revive the routine: the counter stays at the 3 frames before
  // the hiding, though 6 more have passed.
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
  // Unlike hiding the object, switching off the component leaves the routine alone, so the counter
  // reaches 1 + 2 = 3.
  seq.setEnabled(false);
  frames(2);
  EXPECT_EQ(seq.counter, 3);
}

TEST_F(RoutineFixture, AStoppedRoutineNeverResumes) {
  const auto id = seq.startRoutine(seq.waitSeconds(0.1));
  EXPECT_TRUE(seq.isRoutineRunning(id));
  seq.stopRoutine(id);
  // The wait of 0.1 s would have ended on frame 6, so 20 steps leave ample room for a wrong resume
  // to show.
  frames(20);
  EXPECT_FALSE(seq.isRoutineRunning(id));
  EXPECT_EQ(seq.journal, (std::vector<std::string>{"begin@0"}));
}

TEST_F(RoutineFixture, ARoutineStartedOnAHiddenObjectDoesNotRunAndSaysWhy) {
  object.setActive(false);
  // An id of 0 means that nothing was started. The empty journal shows that not even the part
  // before the first wait ran, as that would have noted "begin".
  EXPECT_EQ(seq.startRoutine(seq.waitSeconds(1)), 0u);
  EXPECT_TRUE(seq.journal.empty());
  // Asserted rather than expected, because calling back() on an empty list of lines would be
  // undefined behaviour.
  ASSERT_FALSE(engine.log().lines().empty());
  EXPECT_NE(engine.log().lines().back().text.find("show the object first"), std::string::npos);
}

TEST_F(RoutineFixture, AChildsWaitsKeepTheParentsTimingAndItHandsBackItsValue) {
  struct Case {
    double before, child, after;
    std::vector<std::string> journal;
  };
  // Started inside frame 1, so the waits count from frame 2 on; the second case goes straight
  // into the child.
  const std::vector<Case> cases{
      {0.3,
       0.5,
       0.2,
       {"stop@19", "first begin@19", "first end@49", "second begin@49", "second end@79", "got 5@79",
        "move@91"}},
      {0,
       0,
       0,
       {"stop@1", "first begin@1", "first end@2", "second begin@2", "second end@3", "got 5@3",
        "move@4"}},
  };
  struct StarterInFrameOne : platform::ComponentOf<StarterInFrameOne> {
    std::function<void()> start;
    void onUpdate() override {
      if (engine().frameCount() == 1) start();
    }
  };
  for (const Case& c : cases) {
    Engine e;
    auto& s = e.create("O").addComponent<Sequencer>();
    e.create("Starter").addComponent<StarterInFrameOne>().start = [&] {
      s.startRoutine(s.stopPoint(c.before, c.child, c.after));
    };
    for (int i = 0; i < 120; ++i) e.step(kFrame);
    EXPECT_EQ(s.journal, c.journal) << c.before << " s, " << c.child << " s, " << c.after << " s";
    EXPECT_EQ(s.alive, 0);
    EXPECT_EQ(e.routines().liveCount(), 0u);
  }
}

TEST_F(RoutineFixture, HidingTheOwnerMidChildStopsParentAndChildForGood) {
  seq.startRoutine(seq.parentOf(seq.forever()));
  frames(3);
  object.setActive(false);
  frames(3);
  object.setActive(true);
  frames(3);
  EXPECT_EQ(seq.counter, 3);
  EXPECT_EQ(seq.journal, (std::vector<std::string>{"parent@0"}));
  EXPECT_EQ(engine.routines().liveCount(), 0u);

  // A child that hides its own object runs to its next wait, and neither goes further.
  seq.journal.clear();
  // Nine frames have passed by now, hence the 9 in the expected journal; parent and child both
  // begin inside this call.
  seq.startRoutine(seq.parentOf(seq.hideSelfThenContinue()));
  frames(3);
  EXPECT_EQ(seq.journal, (std::vector<std::string>{"parent@9", "hiding@9", "after hide@9"}));
  EXPECT_EQ(engine.routines().liveCount(), 0u);
}

TEST_F(RoutineFixture, FirstOfGoesOnWithTheFirstToEndAndStopsTheOthersThen) {
  seq.startRoutine(seq.race(platform::firstOf(seq.countDown("slow", 1.0, 1),
                                              seq.countDown("quick", 0.5, 2), platform::wait(2))));
  // The quick one ends on frame 30, and the wait of 90 frames after the race brings "done" to 120.
  // If the slow one were still running, "slow end@60" would stand in between.
  frames(130);
  EXPECT_EQ(seq.journal, (std::vector<std::string>{"slow begin@0", "quick begin@0", "quick end@30",
                                                   "first 1, 0 alive@30", "done@120"}));

  // One that ends at its start wins before the later ones start.
  seq.journal.clear();
  // The contenders start in the order given. The second ends at once, so the third is not begun
  // and no "c begin" appears, while the first, already waiting, is dropped.
  seq.startRoutine(seq.race(
      platform::firstOf(seq.countDown("a", 1.0, 1), seq.now(), seq.countDown("c", 1.0, 3))));
  frames(100);
  EXPECT_EQ(seq.journal, (std::vector<std::string>{"a begin@130", "now@130", "first 1, 0 alive@130",
                                                   "done@220"}));
  EXPECT_EQ(engine.routines().liveCount(), 0u);
}

TEST_F(RoutineFixture, AThrowInAChildIsLoggedAndEndsOnlyThatRoutine) {
  seq.startRoutine(seq.forever());
  // The throw comes in the first frame, two levels down, and passes through awaitBroken and
  // parentOf. Both end with it, which leaves forever as the one live routine.
  seq.startRoutine(seq.parentOf(seq.awaitBroken()));
  frames(5);
  EXPECT_EQ(seq.journal, (std::vector<std::string>{"parent@0"})) << "the parent never goes on";
  EXPECT_EQ(seq.counter, 5) << "the component's other routine goes on";
  EXPECT_EQ(engine.routines().liveCount(), 1u);
  ASSERT_FALSE(engine.log().lines().empty());
  EXPECT_EQ(engine.log().lines().back().text,
            "a routine step of (anonymous namespace)::Sequencer on \"Owner\" threw "
            "std::runtime_error: the child broke");
}

TEST_F(RoutineFixture, ARoutineRunsOnceSoAwaitingItAgainIsAnError) {
  struct Reuser : platform::ComponentOf<Reuser> {
    // The child is awaited as a named variable, without a move, so that the same task can be
    // awaited twice. The first await runs it to its end, and the second raises the error that is
    // logged.
    Routine twice(Task<int> child) {
      co_await child;
      co_await child;
    }
  };
  auto& reuser = engine.create("Reuser").addComponent<Reuser>();
  reuser.startRoutine(reuser.twice(seq.now()));
  frames(1);
  ASSERT_FALSE(engine.log().lines().empty());
  EXPECT_NE(engine.log().lines().back().text.find("awaited or started a second time"),
            std::string::npos)
      << engine.log().lines().back().text;
  EXPECT_EQ(engine.routines().liveCount(), 0u);
}

TEST(RandomNumbers, RangesKeepTheirBoundsAndASeedRepeatsItself) {
  // Both generators must be asked for the same kinds of number in the same order, whole then real,
  // for the two sequences to stay in step.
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
  // An empty range gives back its bound, although the upper bound is otherwise excluded.
  EXPECT_EQ(a.range(3, 3), 3);
}

}  // namespace
