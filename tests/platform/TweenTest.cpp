/*
 * Runs tweens on an engine stepped by hand and checks the values they write to transforms, the
 * frame in which they complete and how often they call back. A test creates an object, starts a
 * tween with a function such as scaleTo, steps the engine and reads the transform back. The
 * returned Tween or Sequence is a handle: setters on it change the tween the engine runs, and it
 * can outlive that tween. Expected numbers follow from 60 frames to the second, so a tween of 0.5
 * s ends in frame 30.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <glm/gtx/io.hpp>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/Engine.h"
#include "platform/TweenRunner.h"
#include "platform/Tweens.h"

namespace {

using platform::Ease;
using platform::Engine;
using platform::GameObject;
using platform::LoopType;
using platform::Sequence;
using platform::Tween;
using platform::Vec3;

// The frame counts in the cases below are durations multiplied by 60, so changing this step means
// recomputing them.
constexpr float kFrame = 1.0f / 60;
constexpr float kNear = 1e-4f;

void runFrames(Engine& engine, int frames) {
  for (int i = 0; i < frames; ++i) engine.step(kFrame);
}

// Used for values part of the way along a curve, where rounding adds up; end values are mostly
// compared with EXPECT_EQ, since a tween must land on them exactly.
void expectNear(Vec3 actual, Vec3 expected) {
  for (int axis = 0; axis < 3; ++axis)
    EXPECT_NEAR(actual[axis], expected[axis], kNear) << "axis " << axis << " of " << actual;
}

// --- Punch -------------------------------------------------------------------------------

struct PunchCase {
  const char* name;
  Vec3 strength;
  float duration;
  int vibrato;
  float elasticity;
  // Length of the punch in frames, duration * 60: 0.7 s gives 42. The punch must still be active
  // in frame 41 and over in frame 42.
  int frames;
  bool swingsPastTheStart;
};

// googletest finds this by argument-dependent lookup, so it has to sit in the namespace of the
// case type; without it a failure would print the raw bytes of the struct.
void PrintTo(const PunchCase& c, std::ostream* os) { *os << c.name; }

class TweenPunch : public ::testing::TestWithParam<PunchCase> {};

TEST_P(TweenPunch, SwingsWithinItsStrengthAndSettlesExactlyOnTheStartAtItsEnd) {
  const PunchCase& c = GetParam();
  Engine engine;
  GameObject& panel = engine.create("Panel");
  const Vec3 start(1, 1.5f, 2);
  panel.transform().setLocalScale(start);
  const Tween punch = platform::punchScale(panel, c.strength, c.duration, c.vibrato, c.elasticity);

  bool pastTheStart = false;
  float largestSwing = 0;
  // Stops one frame short of the end, since the last frame has its own checks after the loop.
  for (int frame = 1; frame < c.frames; ++frame) {
    engine.step(kFrame);
    const Vec3 offset = panel.transform().localScale() - start;
    for (int axis = 0; axis < 3; ++axis) {
      // The slack absorbs the rounding from adding an offset to the start and subtracting it
      // again.
      EXPECT_LE(std::abs(offset[axis]), std::abs(c.strength[axis]) + 1e-6f)
          << "axis " << axis << " at frame " << frame;
      // A negative product means that the offset points against the strength. An axis without
      // strength gives 0 and so does not count.
      if (offset[axis] * c.strength[axis] < 0) pastTheStart = true;
      if (c.strength[axis] == 0) {
        EXPECT_EQ(offset[axis], 0) << "axis " << axis;
      }
    }
    largestSwing = std::max(largestSwing, glm::length(offset));
    ASSERT_TRUE(punch.isActive()) << "the punch ended early, at frame " << frame;
  }
  // Without a lower bound a punch that does nothing would pass the limits above. For a strength of
  // 0.1 per axis the length is about 0.173, so some frame must swing beyond 0.087.
  EXPECT_GT(largestSwing, 0.5f * glm::length(c.strength));
  EXPECT_EQ(pastTheStart, c.swingsPastTheStart);

  // The frame in which the time runs out. The scale is compared exactly, because an offset left
  // over here would stay on the panel.
  engine.step(kFrame);
  EXPECT_EQ(panel.transform().localScale(), start);
  EXPECT_FALSE(punch.isActive());
}

INSTANTIATE_TEST_SUITE_P(
    Tween, TweenPunch,
    ::testing::Values(PunchCase{"the panel opening punch: 0.1 over 0.7 s, vibrato 7, elasticity 1",
                                Vec3(0.1f), 0.7f, 7, 1, 42, true},
                      PunchCase{"the detention slot punch leaves z alone", Vec3(0.2f, 0.2f, 0), 1,
                                3, 1, 60, true},
                      PunchCase{"elasticity 0 never goes below the start", Vec3(0.1f), 0.7f, 7, 0,
                                42, false}));

// --- To-tweens and eases -----------------------------------------------------------------

struct EaseCase {
  const char* name;
  std::optional<Ease> ease;
  int frames;
  float progress;
};

void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.name; }

class TweenEase : public ::testing::TestWithParam<EaseCase> {};

TEST_P(TweenEase, ScaleToFollowsItsCurve) {
  const EaseCase& c = GetParam();
  Engine engine;
  GameObject& badge = engine.create("Badge");
  const Tween grow = platform::scaleTo(badge, Vec3(3), 1);
  if (c.ease) grow.setEase(*c.ease);
  runFrames(engine, c.frames);
  expectNear(badge.transform().localScale(), Vec3(1 + 2 * c.progress));
}

// In-out-quad is 2 * t * t in the first half and mirrored in the second: t = 0.25 gives 0.125 and
// t = 0.75 gives 0.875. The default matches out-quad at half time: 1 - 0.5 * 0.5 = 0.75.
INSTANTIATE_TEST_SUITE_P(
    Tween, TweenEase,
    ::testing::Values(
        EaseCase{"linear is halfway at half time", Ease::Linear, 30, 0.5f},
        EaseCase{"the default eases out: three quarters at half time", std::nullopt, 30, 0.75f},
        EaseCase{"in-quad is a quarter of the way at half time", Ease::InQuad, 30, 0.25f},
        EaseCase{"in-out-quad starts slow", Ease::InOutQuad, 15, 0.125f},
        EaseCase{"in-out-quad ends slow", Ease::InOutQuad, 45, 0.875f},
        EaseCase{"every ease ends exactly on the end value", Ease::InOutQuad, 60, 1}));

TEST(TweenTargets, StartValuesAreReadAtTheFirstRunAndMoveLocalXLeavesYAndZFree) {
  Engine engine;
  GameObject& certificate = engine.create("Certificate");
  const Tween slide = platform::moveLocalX(certificate, -2.49f, 1);
  slide.setEase(Ease::Linear);
  // Moved after the tween is made but before it runs: the slide starts from here.
  certificate.transform().setPosition({3, 1, 2});

  runFrames(engine, 30);
  // Halfway from 3, where the object stood at the first run, to -2.49 is 0.255. Had the start been
  // read when the tween was made, x would be -1.245.
  expectNear(certificate.transform().localPosition(), {(3 - 2.49f) / 2, 1, 2});

  // Changes y during the tween and passes x back unchanged. A tween that wrote the whole vector
  // would put y back to 1.
  certificate.transform().setLocalPosition({certificate.transform().localPosition().x, 7, 2});
  runFrames(engine, 30);
  EXPECT_EQ(certificate.transform().localPosition(), Vec3(-2.49f, 7, 2));
}

TEST(TweenTargets, MoveToEndsOnAWorldPositionUnderAMovedAndScaledParent) {
  Engine engine;
  GameObject& shelf = engine.create("Shelf");
  shelf.transform().setLocalPosition({10, 0, 0});
  shelf.transform().setLocalScale(Vec3(2));
  GameObject& book = engine.create("Book", &shelf);
  platform::moveTo(book, {0, 4, 0}, 0.5f);
  runFrames(engine, 30);
  expectNear(book.transform().position(), {0, 4, 0});
  // Undoing the parent's offset and then its scale gives (0 - 10) / 2 = -5 and 4 / 2 = 2.
  expectNear(book.transform().localPosition(), {-5, 2, 0});
}

// --- Loops, completion, rewind -------------------------------------------------------------

struct PulseCase {
  const char* name;
  std::function<Tween(Engine&, GameObject&)> start;
};

void PrintTo(const PulseCase& c, std::ostream* os) { *os << c.name; }

class TweenPulse : public ::testing::TestWithParam<PulseCase> {};

TEST_P(TweenPulse, GrowsToItsPeakAndBackEverySecondWithoutEnd) {
  Engine engine;
  GameObject& button = engine.create("GetItButton");
  const Tween pulse = GetParam().start(engine, button);
  int completions = 0;
  pulse.onComplete([&] { ++completions; });

  for (int second = 1; second <= 13; ++second) {
    runFrames(engine, 30);
    const float between = button.transform().localScale().x;
    EXPECT_GT(between, 1.0f) << "half way through second " << second;
    EXPECT_LT(between, 1.1f) << "half way through second " << second;
    runFrames(engine, 30);
    // Odd seconds end at the peak and even ones at the start scale, whether the pulse is a yoyo of
    // one tween or a sequence of two.
    expectNear(button.transform().localScale(), Vec3(second % 2 == 1 ? 1.1f : 1.0f));
  }
  EXPECT_TRUE(pulse.isPlaying());
  EXPECT_EQ(completions, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Tween, TweenPulse,
    ::testing::Values(
        PulseCase{"an endless yoyo loop",
                  [](Engine&, GameObject& button) {
                    return platform::scaleTo(button, Vec3(1.1f), 1).setLoops(-1, LoopType::Yoyo);
                  }},
        PulseCase{"an endless sequence of a growth and a shrink",
                  [](Engine& engine, GameObject& button) -> Tween {
                    const Sequence pulse = platform::sequence(engine);
                    pulse.append(platform::scaleTo(button, Vec3(1.1f), 1))
                        .append(platform::scaleTo(button, Vec3(1), 1));
                    pulse.setLoops(-1);
                    return pulse;
                  }}));

struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  // Must be less than endFrame, as the test runs endFrame - 1 - midFrame frames after it to stop
  // just before the end.
  int midFrame;
  float midScale;
  int endFrame;
  float endScale;
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class TweenLoops : public ::testing::TestWithParam<LoopCase> {};

TEST_P(TweenLoops, CallBackOnceAfterTheLastLoop) {
  const LoopCase& c = GetParam();
  Engine engine;
  GameObject& icon = engine.create("Icon");
  int completions = 0;
  const Tween grow = platform::scaleTo(icon, Vec3(2), 0.5f);
  grow.setEase(Ease::Linear).setLoops(c.loops, c.type).onComplete([&] { ++completions; });

  runFrames(engine, c.midFrame);
  expectNear(icon.transform().localScale(), Vec3(c.midScale));
  runFrames(engine, c.endFrame - 1 - c.midFrame);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(grow.isPlaying());

  runFrames(engine, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(icon.transform().localScale(), Vec3(c.endScale));
  EXPECT_FALSE(grow.isActive()) << "completed tweens are discarded by default";

  runFrames(engine, 60);
  EXPECT_EQ(completions, 1);
}

// A loop takes 30 frames, so frame 40 is a third of the way into the second one: restarting gives
// 1 + 1/3, and a yoyo on its way back gives 2 - 1/3.
INSTANTIATE_TEST_SUITE_P(
    Tween, TweenLoops,
    ::testing::Values(LoopCase{"one loop", 1, LoopType::Restart, 15, 1.5f, 30, 2},
                      LoopCase{"a count of 0 plays once", 0, LoopType::Restart, 15, 1.5f, 30, 2},
                      LoopCase{"three restarting loops jump back to the start", 3,
                               LoopType::Restart, 40, 1 + 1 / 3.0f, 90, 2},
                      LoopCase{"two yoyo loops come back to the start", 2, LoopType::Yoyo, 40,
                               2 - 1 / 3.0f, 60, 1}));

TEST(TweenLoops, FrameTimesThatSumAnUlpShortOfALoopStillEndItInItsFrame) {
  Engine engine;
  GameObject& icon = engine.create("Icon");
  int completions = 0;
  platform::scaleTo(icon, Vec3(2), 1).onComplete([&] { ++completions; });
  // 50 frames of 1/50 s in float add up to just under 1 s.
  for (int frame = 0; frame < 50; ++frame) engine.step(1.0f / 50);
  // No extra frame is allowed for: if the loop compared the summed time strictly with 1 s, the
  // completion would come in frame 51.
  EXPECT_EQ(completions, 1);
}

TEST(TweenLoops, ARestartingSequencePutsEveryTweenBackBeforePlayingAgain) {
  Engine engine;
  GameObject& first = engine.create("First");
  GameObject& second = engine.create("Second");
  int halfways = 0;
  const Sequence both = platform::sequence(engine);
  both.append(platform::moveLocalX(first, 1, 0.5f))
      .appendCallback([&] { ++halfways; })
      .append(platform::moveLocalX(second, 1, 0.5f));
  // One pass takes 60 frames: the first object moves up to frame 30, the callback is made there,
  // and the second moves up to frame 60. The checks stand at frames 45, 75 and 120.
  both.setLoops(2);
  runFrames(engine, 45);
  EXPECT_GT(second.transform().localPosition().x, 0.5f);
  runFrames(engine, 30);
  EXPECT_GT(first.transform().localPosition().x, 0);
  EXPECT_LT(first.transform().localPosition().x, 1);
  EXPECT_EQ(second.transform().localPosition().x, 0) << "not yet reached in the second loop";
  runFrames(engine, 45);
  EXPECT_EQ(halfways, 2) << "the jump back to the start passes no callback";
}

TEST(TweenRewind, AGrowthKeptAfterCompletingIsRewoundToItsStartScaleAndCanRestart) {
  Engine engine;
  GameObject& badge = engine.create("Badge");
  badge.transform().setLocalScale(Vec3(0.8f));
  const Tween grow = platform::scaleTo(badge, Vec3(1.3f), 1);
  // The callback rewinds the tween in the frame in which it completes, so after frame 60 the badge
  // shows 0.8 and not 1.3. Turning auto-kill off keeps the tween for the later restart.
  grow.setAutoKill(false).onComplete([grow] { grow.rewind(); });

  runFrames(engine, 59);
  EXPECT_GT(badge.transform().localScale().x, 1.29f);
  runFrames(engine, 1);
  EXPECT_EQ(badge.transform().localScale(), Vec3(0.8f));
  EXPECT_TRUE(grow.isActive());
  EXPECT_FALSE(grow.isPlaying());

  runFrames(engine, 30);
  EXPECT_EQ(badge.transform().localScale(), Vec3(0.8f)) << "a rewound tween waits";

  grow.restart();
  runFrames(engine, 30);
  expectNear(badge.transform().localScale(), Vec3(0.8f + 0.5f * 0.75f));
}

TEST(TweenRewind, AGrowthDiscardedOnCompletionCannotBeRewoundAfterwards) {
  Engine engine;
  GameObject& badge = engine.create("Badge");
  const Tween grow = platform::scaleTo(badge, Vec3(1.3f), 1);
  runFrames(engine, 60);
  // The handle still exists, but its tween went with the completion, so both calls have no effect.
  grow.rewind();
  grow.restart();
  runFrames(engine, 10);
  EXPECT_EQ(badge.transform().localScale(), Vec3(1.3f));
  EXPECT_FALSE(grow.isActive());
}

TEST(TweenKill, KillingWithCompleteJumpsToTheEndAndCallsBackOncePlainKillingStopsWhereItIs) {
  Engine engine;
  GameObject& finished = engine.create("Finished");
  GameObject& stopped = engine.create("Stopped");
  GameObject& kept = engine.create("Kept");
  int completions = 0;
  const Tween finish = platform::scaleTo(finished, Vec3(2), 1);
  const Tween stop = platform::scaleTo(stopped, Vec3(2), 1);
  // 0.1 s is six frames, so this one has completed and been kept by the time of the kills after
  // frame 10.
  const Tween keep = platform::scaleTo(kept, Vec3(2), 0.1f);
  finish.setLoops(3, LoopType::Yoyo).onComplete([&] { ++completions; });
  stop.onComplete([&] { ++completions; });
  keep.setAutoKill(false).onComplete([&] { ++completions; });
  runFrames(engine, 10);
  const Vec3 stoppedAt = stopped.transform().localScale();
  EXPECT_EQ(completions, 1) << "the kept tween has completed";

  finish.kill(true);
  stop.kill();
  keep.kill(true);
  // Both repeated completions are ignored: keep had completed on its own and finish was killed
  // above. The total is therefore 2, one from each, and stop adds none.
  finish.kill(true);
  runFrames(engine, 10);
  EXPECT_EQ(finished.transform().localScale(), Vec3(2)) << "three yoyo loops end on the end value";
  EXPECT_EQ(stopped.transform().localScale(), stoppedAt);
  EXPECT_EQ(completions, 2);
  EXPECT_FALSE(keep.isActive());
  EXPECT_FALSE(finish.isActive());
  EXPECT_FALSE(stop.isActive());
}

// --- Lifetime ------------------------------------------------------------------------------

TEST(TweenLifetime, TweensDieWithTheirObjectOrItsParentWithoutCallingBack) {
  Engine engine;
  GameObject& screen = engine.create("Screen");
  GameObject& panel = engine.create("Panel", &screen);
  int callbacks = 0;
  const Tween grow = platform::scaleTo(panel, Vec3(2), 1);
  grow.onComplete([&] { ++callbacks; });
  const Sequence slide = platform::sequence(engine);
  // The callback sits at the end of the slide, at 1 s, so three callbacks would be due in frame 60
  // if the panel lived on.
  slide.append(platform::moveLocalX(panel, 5, 1)).appendCallback([&] { ++callbacks; });
  slide.onComplete([&] { ++callbacks; });
  runFrames(engine, 59);

  // Flagged in the frame both would end: the object is still there, but gone for tweens.
  engine.destroy(screen);
  runFrames(engine, 60);
  EXPECT_EQ(callbacks, 0);
  EXPECT_FALSE(grow.isActive());
  EXPECT_FALSE(slide.isActive());

  // Handles outlive their tweens: operations do nothing.
  grow.restart();
  slide.kill(true);
  Tween().rewind();
  runFrames(engine, 1);
  EXPECT_EQ(callbacks, 0);
}

TEST(TweenLifetime, ATweenKeepsRunningWhileItsObjectIsHidden) {
  Engine engine;
  GameObject& panel = engine.create("Panel");
  bool completed = false;
  platform::scaleTo(panel, Vec3(2), 1).onComplete([&] { completed = true; });
  runFrames(engine, 10);
  panel.setActive(false);
  runFrames(engine, 50);
  EXPECT_TRUE(completed);
  EXPECT_EQ(panel.transform().localScale(), Vec3(2));
}

TEST(TweenLifetime, CallbacksMayKillTweensAndMakeNewOnesWhichFirstRunInTheNextFrame) {
  Engine engine;
  GameObject& a = engine.create("A");
  GameObject& b = engine.create("B");
  GameObject& c = engine.create("C");
  Tween made;
  Tween grow;
  // This tween is made before grow and so runs first in a frame: in frame 30 it kills grow before
  // its turn, which leaves b at 29/60 of the way instead of 30/60.
  platform::scaleTo(a, Vec3(2), 0.5f).onComplete([&] {
    grow.kill();
    made = platform::moveLocalX(c, 1, 1);
    made.setEase(Ease::Linear);
  });
  grow = platform::scaleTo(b, Vec3(2), 1);
  grow.setEase(Ease::Linear);

  runFrames(engine, 30);
  expectNear(b.transform().localScale(), Vec3(1 + 29 / 60.0f));
  EXPECT_EQ(c.transform().localPosition().x, 0) << "made during the pass: runs from next frame";
  runFrames(engine, 1);
  expectNear(b.transform().localScale(), Vec3(1 + 29 / 60.0f));
  EXPECT_NEAR(c.transform().localPosition().x, 1 / 60.0f, kNear);
}

// --- Shake -------------------------------------------------------------------------------

std::vector<Vec3> recordSliderShake(std::uint32_t seed) {
  // Builds a new engine for each recording, so the seed alone decides the shake. Eight frames are
  // recorded for a shake of six, and the last two show that the object stays at the start.
  platform::EngineConfig config;
  config.seed = seed;
  Engine engine(config);
  GameObject& slider = engine.create("DiligenceSlider");
  slider.transform().setLocalPosition({4, 2, 1});
  platform::shakePosition(slider, 0.1f, {0.2f, 0, 0}, 3, 90, false, true);
  std::vector<Vec3> positions;
  for (int frame = 0; frame < 8; ++frame) {
    engine.step(kFrame);
    positions.push_back(slider.transform().localPosition());
  }
  return positions;
}

TEST(TweenShake, ASeedReplaysTheSameSidewaysShakeWhichEndsExactlyAtTheStart) {
  const std::vector<Vec3> shake = recordSliderShake(7);
  EXPECT_EQ(shake, recordSliderShake(7));
  EXPECT_NE(shake, recordSliderShake(8));

  bool moved = false;
  for (const Vec3& position : shake) {
    EXPECT_LE(std::abs(position.x - 4), 0.2f);
    EXPECT_EQ(position.y, 2);
    EXPECT_EQ(position.z, 1);
    moved = moved || position.x != 4;
  }
  EXPECT_TRUE(moved);
  EXPECT_EQ(shake[5], Vec3(4, 2, 1)) << "0.1 s is six frames";
  EXPECT_EQ(shake.back(), Vec3(4, 2, 1));
}

class TweenShakeTurn : public ::testing::TestWithParam<float> {};

TEST_P(TweenShakeTurn, EachSwingTurnsBackWithinTheRandomnessAndFades) {
  const float randomness = GetParam();
  float widestTurn = 0;
  // Twenty seeds with two turns each give the forty turns counted on below.
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    platform::EngineConfig config;
    config.seed = seed;
    Engine engine(config);
    GameObject& target = engine.create("Target");
    // Four segments of 0.25 s: the three points are passed at frames 15, 30 and 45.
    platform::shakePosition(target, 1, Vec3(1), 3, randomness);
    std::vector<Vec3> points;
    for (int k = 1; k <= 3; ++k) {
      runFrames(engine, 15);
      points.push_back(target.transform().localPosition());
    }
    // The swings fade evenly to 0 over four segments, so the points lie 0.75, 0.5 and 0.25 from
    // the start, which is the origin.
    for (int k = 1; k <= 3; ++k)
      EXPECT_NEAR(glm::length(points[k - 1]), 1 - k / 4.0f, kNear) << "seed " << seed;
    for (int k = 1; k < 3; ++k) {
      // The earlier point is negated, so a swing straight back through the start gives cosine 1, a
      // turn of 0 degrees. At a randomness of 30 the cosine may fall to about 0.866.
      const float cosine = glm::dot(glm::normalize(points[k]), -glm::normalize(points[k - 1]));
      EXPECT_GE(cosine, std::cos(glm::radians(randomness)) - kNear) << "seed " << seed;
      // Rounding can push the cosine just above 1, where acos is not defined.
      widestTurn = std::max(widestTurn, glm::degrees(std::acos(std::min(cosine, 1.0f))));
    }
  }
  // Forty turns, each uniform up to the randomness: some use more than half of it.
  if (randomness > 0) {
    EXPECT_GT(widestTurn, randomness / 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenShakeTurn, ::testing::Values(0.0f, 30.0f, 90.0f));

// --- Sequences ---------------------------------------------------------------------------

TEST(TweenSequence, AppendedItemsFollowOneAnotherAndAJoinedOneRunsAlongside) {
  Engine engine;
  GameObject& card = engine.create("Card");
  int frame = 0;
  int calledAt = -1;
  int completedAt = -1;
  // Timeline in frames: growth 0 to 60 with the slide beside it up to 30, interval to 90, callback
  // at 90, shrink from 90 to 150.
  const Sequence show = platform::sequence(engine);
  show.append(platform::scaleTo(card, Vec3(1.3f), 1).setEase(Ease::Linear))
      .join(platform::moveLocalX(card, 2, 0.5f).setEase(Ease::Linear))
      .appendInterval(0.5f)
      .appendCallback([&] { calledAt = frame; })
      .append(platform::scaleTo(card, Vec3(1), 1).setEase(Ease::Linear));
  show.onComplete([&] { completedAt = frame; });
  EXPECT_FLOAT_EQ(show.duration(), 2.5f);
  // Counts the frame before stepping, so a callback stores the number of the frame it runs in.
  const auto runTo = [&](int last) {
    for (; frame < last;) {
      ++frame;
      engine.step(kFrame);
    }
  };

  runTo(30);
  expectNear(card.transform().localScale(), Vec3(1.15f));
  EXPECT_EQ(card.transform().localPosition().x, 2);
  runTo(75);
  EXPECT_EQ(card.transform().localScale(), Vec3(1.3f)) << "the interval holds";
  runTo(90);
  EXPECT_EQ(calledAt, 90);
  runTo(120);
  // The shrink starts where the growth ended, not where the card stood when it was made.
  expectNear(card.transform().localScale(), Vec3(1.15f));
  runTo(149);
  EXPECT_EQ(completedAt, -1);
  runTo(150);
  EXPECT_EQ(card.transform().localScale(), Vec3(1));
  EXPECT_EQ(completedAt, 150);
  EXPECT_EQ(calledAt, 90);
  EXPECT_FALSE(show.isActive());
}

TEST(TweenSequence, RefusesItemsOnceItHasRunAndTweensThatRanOrSitElsewhere) {
  Engine engine;
  GameObject& card = engine.create("Card");
  const Sequence first = platform::sequence(engine);
  const Tween grow = platform::scaleTo(card, Vec3(2), 1);
  first.append(grow);
  const Sequence second = platform::sequence(engine);
  EXPECT_THROW(second.append(grow), std::logic_error);

  const Tween ran = platform::scaleTo(card, Vec3(3), 1);
  // This frame runs first as well as ran, so it sets up both checks below.
  runFrames(engine, 1);
  EXPECT_THROW(platform::sequence(engine).append(ran), std::logic_error);
  EXPECT_THROW(first.appendInterval(1), std::logic_error);
}

}  // namespace
