// The components that make authored doors open and beams blink, on the game clock.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "run/Blinker.h"
#include "run/DoorSwing.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// The swing is driven by the animator's state alone: a second in Closed must leave both hinges at
// their authored angles. The leaves turn in opposite directions, each from its own starting angle,
// so the right one ends at 10 + 90 = 100.
TEST(DoorSwing, SwingsBothLeavesOpenOverItsTimeOnceTheDoorPlaysDoorOpen) {
  platform::Engine engine;
  auto& door = engine.create("Door");
  auto& animator = door.addComponent<platform::Animator>();
  animator.states = {"Closed", "DoorOpen"};
  auto& swing = door.addComponent<Vantorel::Helpers::DoorSwing>();
  swing.LeftHinge = &engine.create("LeftHinge", &door);
  swing.RightHinge = &engine.create("RightHinge", &door);
  swing.RightHinge->transform().setLocalEulerAngles({0, 10, 0});  // authored a little ajar
  swing.OpenAngle = 90;
  swing.SwingTime = 0.5f;
  auto angles = [&] {
    return std::pair{swing.LeftHinge->transform().localEulerAngles().y,
                     swing.RightHinge->transform().localEulerAngles().y};
  };

  animator.play("Closed");
  for (int i = 0; i < 60; ++i) engine.step(kFrame);
  EXPECT_NEAR(angles().first, 0, 1e-3) << "shut until the door opens";
  EXPECT_NEAR(angles().second, 10, 1e-3);

  animator.play("DoorOpen");
  for (int i = 0; i < 15; ++i) engine.step(kFrame);
  // Fifteen frames are 0.25 s of the 0.5 s swing. Progress is linear, while the angle follows 1 -
  // (1 - 0.5)^2 = 0.75, giving -67.5 on the left and 77.5 on the right.
  EXPECT_NEAR(swing.progress(), 0.5f, 1e-4);
  EXPECT_NEAR(angles().first, -90 * 0.75f, 1e-2) << "easing out: three quarters at half time";
  EXPECT_NEAR(angles().second, 10 + 90 * 0.75f, 1e-2);
  for (int i = 0; i < 45; ++i) engine.step(kFrame);
  EXPECT_NEAR(angles().first, -90, 1e-2);
  EXPECT_NEAR(angles().second, 100, 1e-2) << "and stays open";
}

TEST(Blinker, ShowsItsPartForOnTimeAndHidesItForOffTimeFromItsOffset) {
  platform::Engine engine;
  auto& laser = engine.create("Laser");
  auto& blink = laser.addComponent<Vantorel::Helpers::Blinker>();
  blink.Target = &engine.create("LaserCollider", &laser);
  blink.OnTime = 1;
  blink.OffTime = 1.4f;
  blink.Offset = 0.6f;
  for (int frame = 1; frame <= 360; ++frame) {
    engine.step(kFrame);
    // The phase is worked out afresh from the frame number, so timing drift in the component would
    // show. The offset starts it at 0.6 of a 2.4 s cycle: the part hides at frame 24, when 0.4 +
    // 0.6 reaches 1.
    const bool on = std::fmod(frame / 60.0 + 0.6, 2.4) < 1;
    ASSERT_EQ(blink.Target->activeSelf(), on) << "frame " << frame;
  }
}

}  // namespace
