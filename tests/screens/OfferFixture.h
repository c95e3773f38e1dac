#pragma once
// The item, bully, award and class completed screens as the game lays them out, over a fake
// level run playing the female Nerd, in a scene with the scene shell (a catalog tagged
// "Settings", a store tagged "GameData" over a temporary save folder). Adverts come from the
// headless kit: shown when ready, rewarded at the start of a later frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeLevelRun.h"
#include "TempDirectory.h"
#include "data/ContentPack.h"
#include "data/GameDataController.h"
#include "data/Settings.h"
#include "platform/Engine.h"
#include "platform/HeadlessAdsKit.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace testing_support {

class OfferFixture : public ::testing::Test {
 public:
  static constexpr float kFrame = 1.0f / 60;

  OfferFixture();

  Vantorel::Models::UserProfile& profile() { return *run->_UserProfile; }
  // The profile as its file holds it now.
  Vantorel::Models::UserProfile savedProfile();
  // Sets the three traits' banked and pending scores, Punishment 3 last, and saves them.
  void setScores(int diligence, int diligencePending, int kindness, int kindnessPending,
                 int sociability, int sociabilityPending);

  void frames(int n, float frameTime = kFrame);
  // Frames of the given time until `seconds` of game time have passed.
  void runSeconds(double seconds, float frameTime = kFrame);
  // A press a player could make now, then one frame.
  void press(platform::Button* button);
  platform::HeadlessAdsKit& ads() { return dynamic_cast<platform::HeadlessAdsKit&>(engine.ads()); }
  // The events logged since the last call, one line each: name{key=value, ...}.
  std::vector<std::string> takeEvents();
  // The feedback players played since the last call.
  std::vector<std::string> takePlays();

  TempDirectory dir;
  platform::Engine engine;
  data::ContentPack pack;
  Vantorel::Content::CharacterItem& item = pack.items.emplace_back();
  platform::GameObject* student = nullptr;  // the character template of every level
  Vantorel::Managers::Settings* settings = nullptr;
  Vantorel::Managers::GameDataController* store = nullptr;
  FakeLevelRun* run = nullptr;
  platform::GameObject* unlockedUI = nullptr;
  platform::GameObject* bullyUI = nullptr;
  platform::GameObject* awardUI = nullptr;
  platform::GameObject* classCompletedUI = nullptr;
  platform::GameObject* bully = nullptr;  // the scene's bully model, hidden
  platform::GameObject* crown = nullptr;  // an award preview, hidden
};

// Whether the object and everything below it lie on the preview layer.
bool onPreviewLayer(platform::GameObject& object);

}  // namespace testing_support
