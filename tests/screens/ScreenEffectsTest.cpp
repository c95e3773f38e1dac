// The effects every screen shares, frame by frame on the game clock.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "screens/ScreenEffects.h"

namespace {

constexpr float kFrame = 1.0f / 60;

class Holder : public platform::ComponentOf<Holder> {};

// Rounding keeps the frame count whole when the product falls a hair short: 2 - 1.0 / 60 seconds
// is meant as 119 frames, and cutting 118.999... down would run 118.
void runSeconds(platform::Engine& engine, double seconds) {
  for (long frames = std::lround(seconds * 60); frames > 0; --frames) engine.step(kFrame);
}

TEST(ScreenEffects, TheOpeningPunchSwingsTheScaleAndSettlesBackAfterSevenTenths) {
  platform::Engine engine;
  auto& panel = engine.create("Panel");
  screens::playOpeningPunch(panel);
  float largest = 1;
  // 42 frames of 1/60 second make the 0.7 seconds, so the scale read after the loop is that of the
  // frame the punch ends on.
  for (int frame = 0; frame < 42; ++frame) {
    engine.step(kFrame);
    largest = std::max(largest, panel.transform().localScale().x);
  }
  EXPECT_GT(largest, 1.05f);
  EXPECT_LE(largest, 1.1f + 1e-4f);
  EXPECT_FLOAT_EQ(panel.transform().localScale().x, 1);
}

TEST(ScreenEffects, TheAdvertPulseGrowsToATenthMoreInASecondAndBackInTheNextForever) {
  platform::Engine engine;
  auto& button = engine.create("Advert");
  screens::playAdvertPulse(button);
  runSeconds(engine, 1);
  EXPECT_NEAR(button.transform().localScale().x, 1.1f, 1e-4f);
  runSeconds(engine, 1);
  EXPECT_NEAR(button.transform().localScale().x, 1.0f, 1e-4f);
  // One swing up and down takes two seconds. Nine more after the first two end on second 11, an
  // odd one, so the scale is at its top again.
  runSeconds(engine, 9);
  EXPECT_NEAR(button.transform().localScale().x, 1.1f, 1e-4f);
}

TEST(ScreenEffects, AHeldBackButtonAppearsAfterTwoSecondsUnlessItsScreenClosesFirst) {
  platform::Engine engine;
  auto& screen = engine.create("Screen");
  auto& decline = engine.create("Decline", &screen);
  auto& holder = screen.addComponent<Holder>();
  holder.startRoutine(screens::showAfterHoldingBack(&decline));
  EXPECT_FALSE(decline.activeSelf());
  runSeconds(engine, 2 - 1.0 / 60);
  EXPECT_FALSE(decline.activeSelf()) << "one frame early";
  engine.step(kFrame);
  EXPECT_TRUE(decline.activeSelf());

  // The button is showing by now, so this second start has to hide it again. Three seconds outlast
  // the two-second wait, and a routine that survived the closing would have shown it.
  holder.startRoutine(screens::showAfterHoldingBack(&decline));
  screen.setActive(false);
  screen.setActive(true);
  runSeconds(engine, 3);
  EXPECT_FALSE(decline.activeSelf()) << "the screen closed, so the routine ended with it";
}

}  // namespace
