// A rewarded advert played in the window's overlay, frame by frame on the game clock: watched
// to the end it rewards once, closed early it rewards nothing, and it covers the game.
#include <gtest/gtest.h>

#include "platform/AdvertOverlay.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/HeadlessAdsKit.h"
#include "platform/Input.h"
#include "platform/SceneKit.h"
#include "platform/Text.h"

namespace {

using platform::GameObject;

// Sixty steps make one second of game time, and the frame counts in the tests rest on that.
constexpr float kFrame = 1.0f / 60;

class AdvertOverlay : public ::testing::Test {
 protected:
  AdvertOverlay() {
    engine.scenes().add("Game", [](platform::Engine& e) {
      platform::SceneKit kit(e);
      kit.button(kit.canvas("HUD"), "Play", "Play", {0.5f, 0.5f});
    });
    engine.loadSceneNow("Game");
    // Joins the headless ads to the real overlay: showing an advert calls this function, which
    // opens the overlay on the test's engine and hands it the callback for the outcome.
    ads().setAdvertWindow([this](std::function<void(bool)> finished) {
      platform::openAdvertOverlay(engine, {}, std::move(finished));
    });
    request.setRewardCallback([this](const std::string&, const platform::Reward&) { ++rewards; });
  }
  // A cast to a reference throws std::bad_cast if the engine holds another kind of ads, so a wrong
  // setup fails at once.
  platform::HeadlessAdsKit& ads() { return dynamic_cast<platform::HeadlessAdsKit&>(engine.ads()); }
  // Skips a root that waits for destruction, so a closed advert counts as gone even if its object
  // still exists. The result is null without an advert, and countdown() does not check for that,
  // so call it only while one is showing.
  GameObject* overlay() {
    for (GameObject* root : engine.liveRoots())
      if (root->name() == "AdvertOverlay" && !root->isPendingDestroy()) return root;
    return nullptr;
  }
  std::string countdown() {
    return overlay()->findChild("Countdown")->getComponent<platform::Text>()->text;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(kFrame);
  }

  platform::Engine engine;
  platform::RewardedRequest request;
  int rewards = 0;
};

TEST_F(AdvertOverlay, WatchedToTheEndItRewardsOnceInTheFrameAfterTheCountdown) {
  engine.ads().showRewarded(request, -1);
  ASSERT_NE(overlay(), nullptr);
  // The seconds shown are rounded up: after 1 frame 299/60 = 4.98 s remain and read as 5, after 61
  // frames 3.98 s read as 4.
  frames(1);
  EXPECT_EQ(countdown(), "Reward in 5 s");
  frames(60);
  EXPECT_EQ(countdown(), "Reward in 4 s");
  engine.loadSceneNow("Game");  // the advert plays on over a scene change
  // The scene load stepped no frame, so the count is still 61 and this brings it to 299, one frame
  // before the end.
  frames(299 - 61);  // 5 s are 300 frames from the opening
  ASSERT_NE(overlay(), nullptr);
  EXPECT_EQ(countdown(), "Reward in 1 s");
  frames(1);
  EXPECT_EQ(overlay(), nullptr) << "the countdown is over";
  EXPECT_EQ(rewards, 0) << "the reward comes at the start of the next frame";
  frames(1);
  EXPECT_EQ(rewards, 1);
  // Ten more seconds, twice the advert's length, would bring out a second reward.
  frames(600);
  EXPECT_EQ(rewards, 1);
}

TEST_F(AdvertOverlay, ClosedEarlyItGoesAndRewardsNothing) {
  engine.ads().showRewarded(request, -1);
  // 240 frames are 4 s, so a second of the advert is left when it is closed.
  frames(240);
  // Runs the button's actions directly, without a pointer press; the next test checks that a press
  // can reach the button.
  overlay()->findChild("CloseButton")->getComponent<platform::Button>()->runActions();
  frames(1);
  EXPECT_EQ(overlay(), nullptr);
  frames(600);
  EXPECT_EQ(rewards, 0);
}

TEST_F(AdvertOverlay, ItCoversTheGameAndNeedsAnAdvertReady) {
  ads().setReady(false);
  engine.ads().showRewarded(request, -1);
  EXPECT_EQ(overlay(), nullptr);
  ads().setReady(true);
  engine.ads().showRewarded(request, -1);
  frames(1);
  const auto& widgets = engine.input().layOut();
  const platform::Vec2 centre{360, 640};  // where the game's Play button is
  const GameObject* target = platform::pressTargetAt(widgets, centre);
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->path(), "AdvertOverlay/Backdrop");
  EXPECT_NE(platform::pressTargetAt(widgets, {648, 64}), nullptr);
  EXPECT_EQ(platform::pressTargetAt(widgets, {648, 64})->path(), "AdvertOverlay/CloseButton");
}

}  // namespace
