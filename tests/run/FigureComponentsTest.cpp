// The small components of authored figures and props, on the game clock: poses, RagDoll,
// Rotator and the ray-casting AttachLineRenderer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "run/AttachLineRenderer.h"
#include "run/RagDoll.h"
#include "run/Rotator.h"
#include "run/poses.h"

namespace {

using platform::GameObject;
using platform::Vec3;

constexpr float kFrame = 1.0f / 60;

void expectNear(Vec3 actual, Vec3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3) << what;
}

// The pose is set after the component is added and must be settled by the first step, which also
// hands it to the animator. Values in range survive; others are replaced in the pose field itself,
// so the field and the animator's integer agree.
TEST(Poses, APoseFrom1To12IsKeptAndAnyOtherBecomesARandomPoseFrom1To11) {
  platform::Engine engine(platform::EngineConfig{7, "", true});
  struct Figure {
    int set;
    Vantorel::Managers::poses* poses;
    platform::Animator* animator;
  };
  std::vector<Figure> figures;
  for (int set : {12, 1, 5}) figures.push_back({set, nullptr, nullptr});
  // 0 and 13 sit just outside the accepted range. The 600 figures give enough draws for a missing
  // pose to mean a wrong range rather than bad luck.
  for (int i = 0; i < 200; ++i)
    for (int set : {0, 13, -3}) figures.push_back({set, nullptr, nullptr});
  for (Figure& f : figures) {
    auto& o = engine.create("Figure");
    f.animator = &o.addComponent<platform::Animator>();
    f.poses = &o.addComponent<Vantorel::Managers::poses>();
    f.poses->pose = f.set;
  }
  engine.step(kFrame);

  std::set<int> drawn;
  for (const Figure& f : figures) {
    const int pose = f.poses->pose;
    EXPECT_EQ(f.animator->getInteger("pose"), pose);
    if (f.set >= 1 && f.set <= 12) {
      EXPECT_EQ(pose, f.set);
    } else {
      EXPECT_GE(pose, 1) << "set " << f.set;
      // The upper bound differs from the accepted range on purpose: 12 is kept when authored but
      // is never drawn.
      EXPECT_LE(pose, 11) << "set " << f.set;
      drawn.insert(pose);
    }
  }
  EXPECT_EQ(drawn.size(), 11u) << "every pose from 1 to 11 is drawn";
}

TEST(RagDoll, SwitchesItsAnimatorOffOnceItsRandomTimeHasPassedAndKeepsItOff) {
  platform::Engine engine(platform::EngineConfig{3, "", true});
  std::vector<std::pair<Vantorel::Managers::RagDoll*, platform::Animator*>> dolls;
  for (int i = 0; i < 3; ++i) {
    auto& o = engine.create("Doll");
    // The order in which these two arguments are evaluated is unspecified, so the doll may be
    // added before its animator and cannot count on finding it at that moment.
    dolls.emplace_back(&o.addComponent<Vantorel::Managers::RagDoll>(),
                       &o.addComponent<platform::Animator>());
  }
  engine.step(kFrame);
  std::set<float> times;
  for (auto [doll, animator] : dolls) {
    EXPECT_GE(doll->time, 1.0f);
    EXPECT_LE(doll->time, 4.0f);
    // A set drops equal values, so three entries mean three different times.
    times.insert(doll->time);
  }
  EXPECT_EQ(times.size(), 3u) << "each doll draws its own time";

  // One step has already run, so counting starts at 2. It ends just past four seconds, beyond the
  // longest time a doll can draw, and the animator must go off in the very step where the counter
  // passes the time.
  for (int frame = 2; frame <= 4 * 60 + 2; ++frame) {
    engine.step(kFrame);
    for (auto [doll, animator] : dolls)
      ASSERT_EQ(animator->enabled(), doll->counter <= doll->time)
          << "frame " << frame << ", time " << doll->time << ", counter " << doll->counter;
  }
  // Switching the animator back on by hand shows that the doll enforces the off state after its
  // time, not just once at the moment it runs out.
  for (auto [doll, animator] : dolls) {
    EXPECT_FALSE(animator->enabled());
    animator->setEnabled(true);
  }
  engine.step(kFrame);
  for (auto [doll, animator] : dolls) EXPECT_FALSE(animator->enabled()) << "switched off again";
}

struct TurnCase {
  const char* name;
  int speed;
  bool reverse;
  Vec3 startEuler;
  int frames;
  Vec3 forward;  // where the object faces afterwards
};
// GoogleTest finds this through the type's namespace and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

// The fixture shares its name with the component under test, which is why the test spells out the
// component's full namespace.
class Rotator : public ::testing::TestWithParam<TurnCase> {};

TEST_P(Rotator, TurnsAboutTheWorldsVerticalAxisByTenDegreesPerSecondPerSpeed) {
  const TurnCase& c = GetParam();
  platform::Engine engine;
  auto& o = engine.create("Prop");
  o.transform().setLocalEulerAngles(c.startEuler);
  auto& rotator = o.addComponent<Vantorel::Helpers::Rotator>();
  rotator.Speed = c.speed;
  rotator.Reverse = c.reverse;
  for (int i = 0; i < c.frames; ++i) engine.step(kFrame);
  // Comparing the facing direction avoids trouble with different Euler angles that describe the
  // same rotation. In the tilted case, forward starts at (0, -0.5, 0.866) and a quarter turn about
  // the world's vertical keeps the -0.5; turning about the prop's own tilted axis would end at (1,
  // 0, 0).
  expectNear(o.transform().forward(), c.forward, c.name);
}

// Speed 18 is 180 degrees a second.
INSTANTIATE_TEST_SUITE_P(
    Turns, Rotator,
    ::testing::Values(TurnCase{"QuarterTurnInHalfASecond", 18, false, {0, 0, 0}, 30, {1, 0, 0}},
                      TurnCase{"ReverseTurnsTheOtherWay", 18, true, {0, 0, 0}, 30, {-1, 0, 0}},
                      TurnCase{"HalfTurnInASecond", 18, false, {0, 0, 0}, 60, {0, 0, -1}},
                      TurnCase{"ATiltedPropStillTurnsAboutTheVertical",
                               18,
                               false,
                               {30, 0, 0},
                               30,
                               {0.8660254f, -0.5f, 0}},
                      TurnCase{"SpeedZeroStandsStill", 0, false, {0, 0, 0}, 30, {0, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// The eye is not rotated, so its ray runs along +z from (1, 1, 0). A box centred 5 ahead is hit on
// its near face at 4.5, half a unit sooner. If the box on layer 8 at distance 3 were not ignored,
// the line would end at 2.5.
TEST(AttachLineRenderer, DrawsAYellowLineToWhatItsRaySeesPastThePreviewLayer) {
  struct Case {
    const char* name;
    std::vector<std::pair<float, int>> boxes;  // distance ahead and layer
    std::optional<float> hitAt;
  };
  const Case cases[] = {
      {"AWallAhead", {{5, 0}}, 4.5f},
      {"APreviewInFrontIsSeenThrough", {{3, 8}, {5, 0}}, 4.5f},
      {"NothingAhead", {{3, 8}}, std::nullopt},
  };
  // A new engine per case keeps boxes and log lines of one case out of the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Engine engine;
    auto& eye = engine.create("Eye");
    eye.transform().setPosition({1, 1, 0});
    auto& renderer = eye.addComponent<Vantorel::Managers::AttachLineRenderer>();
    for (auto [distance, layer] : c.boxes) {
      auto& box = engine.create("Box");
      box.setLayer(layer);
      box.transform().setPosition({1, 1, distance});
      box.addComponent<platform::BoxCollider>();
    }
    engine.step(kFrame);
    std::vector<std::string> logged;
    for (auto& line : engine.log().takeLines()) logged.push_back(line.text);
    // A miss must leave both the line unset and the log empty, so a box on layer 8 alone counts as
    // nothing ahead.
    if (!c.hitAt) {
      EXPECT_FALSE(renderer.line);
      EXPECT_TRUE(logged.empty());
      continue;
    }
    ASSERT_TRUE(renderer.line);
    expectNear(renderer.line->from, {1, 1, 0}, "from");
    expectNear(renderer.line->to, {1, 1, *c.hitAt}, "to");
    EXPECT_EQ(renderer.line->color, (platform::Color{1, 0.92f, 0.016f, 1}));
    EXPECT_THAT(logged, ::testing::ElementsAre("Did Hit"));
  }
}

}  // namespace
