/*
 * Checks which scene the game reaches from its first scene for different saved progress, and how
 * the blinking prompt moves its alpha. The routing tests may first write a profile through the
 * fixture's store, then load Scenes/Scene0, step a few frames and read the engine's scene name.
 * The table test also reads the level index back from both the stored and the selected profile.
 * The prompt test needs no fixture: it drives one component on a bare engine with frame times it
 * picks itself.
 */
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "flow/Scene0.h"
#include "flow/StartController.h"
#include "flow/TapToPlayUIController.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace {

using testing_support::FlowFixture;
using Vantorel::Helpers::ProfileType;

class StartRouting : public FlowFixture {
 protected:
  StartRouting() {
    engine.scenes().add("Scenes/Scene0", [](platform::Engine& e) {
      e.create("Scene0").addComponent<Vantorel::Managers::Scene0>();
    });
  }
  // Selects a profile with the given progress, as an earlier session would have.
  void savedProgress(int activeStep, int levelIndex) {
    engine.loadSceneNow("Scenes/Onboarding");
    auto profile = store().GetUserProfile(ProfileType::Cool, true);
    profile->ActiveStep = activeStep;
    profile->LevelIndex = levelIndex;
    // Selected and stored profile are both set, since the table test reads the level index back
    // from each of them.
    store().SetSelectedProfile(profile);
    store().SetUserProfile(profile);
  }
  std::string routedScene() {
    engine.loadSceneNow("Scenes/Scene0");
    frames(3);  // Scene0 loads the start scene, which routes on its first frame
    return engine.sceneName();
  }
};

TEST_F(StartRouting, ACleanDeviceGoesFromTheFirstSceneThroughStartToTheOnboarding) {
  EXPECT_EQ(routedScene(), "Scenes/Onboarding");
}

struct Route {
  int activeStep;
  int levelIndex;
  const char* scene;
  // Differs from levelIndex only in the row where 4 is past the list and becomes 0.
  int savedLevelIndex;
};

// GoogleTest finds this overload through Route's own namespace and uses it to describe a failing
// row.
void PrintTo(const Route& r, std::ostream* os) {
  *os << "ActiveStep " << r.activeStep << ", LevelIndex " << r.levelIndex;
}

class StartRoutingTable : public StartRouting, public ::testing::WithParamInterface<Route> {};

TEST_P(StartRoutingTable, ASelectedProfileGoesWhereItsProgressSays) {
  savedProgress(GetParam().activeStep, GetParam().levelIndex);
  EXPECT_EQ(routedScene(), GetParam().scene);
  EXPECT_EQ(store().GetUserProfile(ProfileType::Cool, true)->LevelIndex,
            GetParam().savedLevelIndex);
  EXPECT_EQ(store().SelectedProfile->LevelIndex, GetParam().savedLevelIndex) << "both copies agree";
}

// Level indexes count from 0 and scene names from 1, so index 2 leads to Outdoor-3.
INSTANTIATE_TEST_SUITE_P(
    Flow, StartRoutingTable,
    ::testing::Values(Route{12, 7, "Scenes/GameScene", 7},   // a run in progress
                      Route{0, 2, "Scenes/Outdoor-3", 2},    // the level's outdoor scene
                      Route{0, 4, "Scenes/Outdoor-1", 0},    // beyond the list: back to 0
                      Route{-3, 1, "Scenes/Outdoor-2", 1}))  // negative: no run
;

}  // namespace

namespace {

TEST(TapToPlayPrompt, PulsesBetweenAboutAFifthAndSevenTenthsAtOneAlphaUnitPerSecond) {
  platform::Engine engine;
  auto& prompt = engine.create("TapToPlay");
  auto& back = prompt.addComponent<platform::Image>();
  auto& text = engine.create("Text", &prompt).addComponent<platform::Text>();
  // The alpha starts at 1, so the 0.2 expected after the first step must have been set by the
  // component.
  back.color = {0.2f, 0.4f, 0.6f, 1};
  auto& blink = prompt.addComponent<Vantorel::Managers::TapToPlayUIController>();
  blink.BackImage = &back;
  blink.Text = &text;

  engine.step(0);  // starts, and a frame time of 0 changes nothing
  EXPECT_FLOAT_EQ(back.color.a, 0.2f);
  EXPECT_FLOAT_EQ(text.color.a, 0.2f);
  EXPECT_FLOAT_EQ(back.color.r, 0.2f) << "only the alpha changes";
  float highest = 0, lowest = 1;
  // 120 steps of 0.1 s move the alpha by about 0.1 each, enough for several swings both ways.
  for (int i = 0; i < 120; ++i) {
    engine.step(0.1f);
    highest = std::max(highest, back.color.a);
    lowest = std::min(lowest, back.color.a);
    EXPECT_FLOAT_EQ(text.color.a, back.color.a);
  }
  // With steps of 0.1 the first value past 0.7 lies between 0.7 and 0.8; the tolerance also allows
  // for float rounding.
  EXPECT_NEAR(highest, 0.8f, 0.101f) << "turns on the first frame past 0.7";
  EXPECT_NEAR(lowest, 0.1f, 0.101f) << "turns on the first frame past 0.2";
}

}  // namespace
