#pragma once
// The level run's small game scene (RunTestScene.h) over a temporary save folder, and a pack
// with one line of female Nerd chapters built from templates made here.
// Tests add stop points to `chapter`, then start the run at a saved step.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TempDirectory.h"
#include "data/ContentPack.h"
#include "data/GameDataController.h"
#include "data/SceneNames.h"
#include "platform/Engine.h"
#include "platform/HeadlessAdsKit.h"
#include "platform/RecordingFeedbackKit.h"
#include "run/LevelAndCharacterController.h"

namespace testing_support {

using Vantorel::Content::Chapter;
using Vantorel::Content::StopPoint;
using Vantorel::Helpers::PersonalityType;
using Vantorel::Helpers::StopType;
using Vantorel::Managers::LevelAndCharacterController;
using Vantorel::Models::Option;
using Vantorel::Models::PersonalityScore;
using Vantorel::Models::UserProfile;

struct Scores {
  int diligence = 20, kindness = 20, sociability = 20, punishment = 3;
};

class RunFixture : public ::testing::Test {
 public:
  static constexpr float kFrame = 1.0f / 60;

  RunFixture();

  // A stop point of `chapter`, with the plain prop unless another object is given.
  StopPoint& addStop(int step, StopType type, platform::GameObject* object = nullptr);
  static Option option(int move, std::vector<PersonalityScore> scores = {});

  // Saves the selected profile at that step of chapter levelIndex, loads the game scene and
  // runs its first two frames: the set-up, then the student's own start. What they logged
  // and played is kept in startEvents and startPlays.
  void startRun(int activeStep, Scores scores = {}, int levelIndex = 0);

  LevelAndCharacterController& run();
  UserProfile& profile() { return *run()._UserProfile; }
  // The profile as saved.
  UserProfile savedProfile();
  float studentX();

  void frames(int n, float frameTime = kFrame);
  // Frames until the condition holds; fails the test after maxFrames.
  void framesUntil(const std::function<bool()>& condition, int maxFrames = 60 * 60);
  void hold();
  void release();
  // Holds until a screen opens (or a stop point is otherwise handled), then lets go.
  void walkToNextStop();

  platform::GameObject* shown() { return run().shownScreen(); }
  std::vector<std::string> eventNames();
  std::vector<platform::AnalyticsEvent> takeEvents() { return ads().takeEvents(); }
  // The feedback players played since the last call, in order.
  std::vector<std::string> takePlays();
  platform::HeadlessAdsKit& ads() { return static_cast<platform::HeadlessAdsKit&>(engine.ads()); }
  int pendingOf(PersonalityType type) { return profile().score(type)->TempScore; }
  int scoreOf(PersonalityType type) { return profile().score(type)->Score; }

  TempDirectory dir;
  platform::Engine engine;
  data::ContentPack pack;
  Chapter& earlier = pack.chapters.emplace_back();
  Chapter& chapter = pack.chapters.emplace_back();

  // Templates: a prop with a trigger and a "Model", the fire with its "Water", a prop with
  // its own camera, and the student.
  platform::GameObject* prop = nullptr;
  platform::GameObject* fire = nullptr;
  platform::GameObject* cameraProp = nullptr;
  platform::GameObject* ghost = nullptr;
  platform::GameObject* student = nullptr;
  bool withDefaultCamera = true;
  std::vector<platform::AnalyticsEvent> startEvents;
  std::vector<std::string> startPlays;
};

}  // namespace testing_support
