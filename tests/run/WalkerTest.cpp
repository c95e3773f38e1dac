// A passer-by walks the way it faces on the game clock, stepping with a small bounce, and
// leaves the scene at the end of its walk.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Weak.h"
#include "run/Walker.h"

namespace {

using platform::GameObject;
using platform::Vec3;

// The tests step a fixed sixtieth of a second at a time, so a count of frames converts exactly
// into game time.
constexpr float kFrame = 1.0f / 60;

struct Walk {
  platform::Engine engine;
  GameObject& ghost = engine.create("Ghost");
  Vantorel::Helpers::Walker* walker = nullptr;

  Walk(float yaw, float speed, float distance) {
    // The walker gets its Speed and Distance after it joins the ghost but before the first step,
    // so no frame runs without them.
    ghost.transform().setLocalPosition({-15, 0, 1});
    ghost.transform().setLocalEulerAngles({0, yaw, 0});
    ghost.addComponent<platform::Animator>().states = {"Idle", "Walk"};
    walker = &ghost.addComponent<Vantorel::Helpers::Walker>();
    walker->Speed = speed;
    walker->Distance = distance;
  }
  void seconds(float s) {
    // Rounds to whole frames: 4.9 s gives 294 steps even if the float product lands just below
    // 294, where truncation would lose one.
    for (int i = 0, n = static_cast<int>(std::lround(s * 60)); i < n; ++i) engine.step(kFrame);
  }
};

TEST(Walker, WalksTheWayItsFigureFacesAtItsSpeedStaysNearTheFloorAndPlaysWalk) {
  // Figures face +x, so yaw 0 heads along +x and yaw -90 along +z.
  for (const auto& [yaw, heading] : {std::pair{0.0f, Vec3(1, 0, 0)}, {-90.0f, Vec3(0, 0, 1)}}) {
    Walk walk(yaw, 1.5f, 100);
    float highest = 0;
    for (int i = 0; i < 120; ++i) {
      walk.engine.step(kFrame);
      highest = std::max(highest, walk.ghost.transform().position().y);
      EXPECT_GE(walk.ghost.transform().position().y, 0) << "it sinks into the floor";
    }
    // 120 frames are 2 s, which at speed 1.5 make 3 units along the heading.
    const Vec3 moved = walk.ghost.transform().position() - Vec3(-15, 0, 1);
    EXPECT_NEAR(moved.x, 3 * heading.x, 0.06f) << "yaw " << yaw;
    EXPECT_NEAR(moved.z, 3 * heading.z, 0.06f) << "yaw " << yaw;
    EXPECT_GT(highest, 0.01f) << "no bounce in its steps";
    EXPECT_LT(highest, 0.1f);
    EXPECT_EQ(walk.ghost.getComponent<platform::Animator>()->currentState(), "Walk");
  }
}

TEST(Walker, LeavesTheSceneOnceItHasWalkedItsDistance) {
  Walk walk(0, 2, 10);
  // Turns false once the ghost is destroyed, when the walk's plain reference could no longer be
  // used.
  platform::Weak<GameObject> ghost(&walk.ghost);
  // 10 units at speed 2 take 5 s: 4.9 s stops 0.2 units short, and 0.2 s more passes the end.
  walk.seconds(4.9f);
  EXPECT_TRUE(ghost) << "it left before the end of its walk";
  walk.seconds(0.2f);
  EXPECT_FALSE(ghost) << "it is still there after 10 units";
}

}  // namespace
