#pragma once
// The game scene as the game builds it from the shipped pack, read with the run's component
// types, on an engine over a temporary save folder; the set-up scene holds the scene shell
// (the data store, the settings) that the game scene finds.
// Each test has its own engine, pack and save folder: the pack's templates belong to the engine
// that read it, and an engine carries a test's saves, kept objects and kits into the next.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "TempDirectory.h"
#include "data/ContentPack.h"
#include "platform/Engine.h"
#include "platform/HeadlessAdsKit.h"
#include "run/LevelAndCharacterController.h"

namespace testing_support {

class ShippedGameScene : public ::testing::Test {
 public:
  static constexpr float kFrame = 1.0f / 60;
  static constexpr const char* kSetupScene = "Test/Setup";

  ShippedGameScene();

  // Saves the female Nerd at that step of her chapter levelIndex (with those scores, when
  // given), loads the game scene and runs its first two frames.
  void startNerdAt(int levelIndex, int activeStep,
                   std::optional<std::vector<Vantorel::Models::PersonalityScore>> scores = {});

  Vantorel::Managers::LevelAndCharacterController& run();
  // The female Nerd's profile as saved.
  Vantorel::Models::UserProfile saved();
  platform::HeadlessAdsKit& ads();

  void frames(int n);
  // Frames until the condition holds; after `most` frames, a failure saying what did not
  // happen. Returns whether it holds.
  bool framesUntil(const std::function<bool()>& condition, const char* what, int most = 60 * 30);

 protected:
  TempDirectory dir;
  platform::Engine engine;
  std::unique_ptr<data::ContentPack> pack;
};

}  // namespace testing_support
