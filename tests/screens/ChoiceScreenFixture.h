#pragma once
// What a choice screen needs around it, and no more: the scene shell (the catalog and its
// feedback players), the fake level run on "GameManager" playing a female Nerd on her second
// level, and a canvas to build the screen's own layout on. Presses go through Input at the
// widget's centre, as a finger's would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeLevelRun.h"
#include "data/ContentPack.h"
#include "data/Option.h"
#include "platform/Engine.h"
#include "platform/HeadlessAdsKit.h"
#include "platform/SceneKit.h"

namespace testing_support {

class ChoiceScreenFixture : public ::testing::Test {
 public:
  static constexpr float kFrame = 1.0f / 60;

  ChoiceScreenFixture();

  // An answer whose title key shows as "Shown <title>".
  Vantorel::Models::Option option(const std::string& title, int fakeAnswerCount = 0,
                                  std::vector<Vantorel::Models::PersonalityScore> scores = {});
  // The screen's answer copies, shown or not, named "Option0", "Option1", ... in order.
  std::vector<platform::GameObject*> answersOf(platform::GameObject& screen);
  // A finger down and up on the widget's centre as the screen lays it out now, then one frame.
  // Fails when a player could not reach it there (not drawn, or covered).
  void tap(platform::GameObject& widget);
  // What a finger on the widget's centre would press, as the screen lays it out now.
  platform::GameObject* pressTargetAtCentreOf(platform::GameObject& widget);
  void frames(int n);
  // The feedback players played since the last call, in order.
  std::vector<std::string> takePlays();
  platform::HeadlessAdsKit& ads() { return static_cast<platform::HeadlessAdsKit&>(engine.ads()); }

  platform::Engine engine;
  data::ContentPack pack;
  platform::SceneKit kit;
  platform::GameObject* canvas = nullptr;
  FakeLevelRun* run = nullptr;
};

}  // namespace testing_support
