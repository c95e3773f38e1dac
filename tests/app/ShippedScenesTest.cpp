// The scenes around the corridor as the shipped pack authors them, played frame by frame: the
// way through every outdoor scene's door, and an escape run that timing wins and haste loses.
#include <gtest/gtest.h>

#include <algorithm>

#include "TempDirectory.h"
#include "app/core/GameSession.h"
#include "data/GameDataController.h"
#include "data/SceneNames.h"
#include "flow/EscapeController.h"
#include "flow/OutdoorLevelAndCharacterController.h"
#include "platform/Animator.h"
#include "platform/Log.h"
#include "platform/PointerArea.h"
#include "run/Blinker.h"
#include "run/PressHandler.h"

namespace {

using Vantorel::Helpers::ProfileType;

// Each test gets a session of its own with an empty save folder, so no progress carries over from
// one test to the next.
class ShippedScenes : public ::testing::Test {
 protected:
  ShippedScenes() {
    app::Options options;
    options.saveDir = saves.path();
    std::string error;
    session = app::startGameSession(options, error);
    // gtest's fatal assertions cannot be used in a constructor, so a failed start is only recorded
    // here, with the reason the session gave.
    EXPECT_TRUE(session) << error;
  }
  platform::Engine& engine() { return *session->engine; }
  // Steps of a sixtieth of a second, so 60 frames are one second of play.
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine().step(1.0f / 60);
  }
  // Plays the female Nerd profile from the start of that level.
  void selectLevel(int levelIndex) {
    auto& store =
        *engine().findComponentWithTag<Vantorel::Managers::GameDataController>(data::kGameDataTag);
    auto profile = store.GetUserProfile(ProfileType::Nerd, false);
    profile->LevelIndex = levelIndex;
    store.SetSelectedProfile(profile);
  }
  void finger(Vantorel::IO::PressHandler* handler, bool down) {
    auto& area = *handler->gameObject().getComponent<platform::PointerArea>();
    // Delivers only a change of state. Tests can call this on every frame, and a finger that stays
    // down does not press again.
    if (area.isHeld() != down) down ? area.deliverDown() : area.deliverUp();
  }
  // Takes the lines away as it reads them, so each call covers what was logged since the last one.
  // Anything above or below Info fails, not just warnings.
  void expectNoWarnings() {
    for (const auto& line : engine().log().takeLines())
      EXPECT_EQ(line.level, platform::Log::Level::Info) << line.text;
  }

  // Declared before the session, so it is destroyed after it and the folder outlasts the session
  // that saves there.
  testing_support::TempDirectory saves;
  std::unique_ptr<app::GameSession> session;
};

TEST_F(ShippedScenes, EveryOutdoorSceneLeadsUpTheStairsAndThroughTheDoorWithinSixSeconds) {
  const auto scenes = session->content->catalog.OutdoorScenes;
  for (std::size_t level = 0; level < scenes.size(); ++level) {
    selectLevel(static_cast<int>(level));
    engine().loadSceneNow(scenes[level]);
    frames(1);
    auto* outdoor =
        engine().findComponent<Vantorel::Managers::OutdoorLevelAndCharacterController>(false);
    ASSERT_NE(outdoor, nullptr) << scenes[level];
    // Pressed once and never lifted: the student walks for the whole scene.
    finger(outdoor->pressHandler, true);
    float highest = 0;
    int frame = 0;
    // The scene's name is tested before the student is touched, because the controller belongs to
    // the outdoor scene and must not be used once another has replaced it. The limit of 360 frames
    // is the six seconds.
    for (; engine().sceneName() == scenes[level] && frame < 360; ++frame) {
      highest = std::max(highest, outdoor->StudentCharacter->transform().position().y);
      frames(1);
    }
    EXPECT_EQ(engine().sceneName(), data::kGameScene) << scenes[level];
    EXPECT_FLOAT_EQ(highest, 0.25f) << scenes[level] << ": up the stairs once";
    expectNoWarnings();
  }
}

// A careful runner stops short of each beam that shines and goes when it switches off.
TEST_F(ShippedScenes, TheEscapeRunIsWonByWaitingForTheBeamsAndLostByRunningThrough) {
  for (bool careful : {false, true}) {
    engine().loadSceneNow(data::kEscapeScene);
    frames(1);
    auto& escape = *engine().findComponent<Vantorel::Managers::EscapeController>(false);
    const auto beams = engine().findComponents<Vantorel::Helpers::Blinker>(false);
    ASSERT_GE(beams.size(), 3u) << "lasers to time";
    bool zapped = false;
    // At most 3600 frames, a minute of play; a run that gets stuck then fails the check on the
    // completed screen.
    for (int frame = 0; frame < 60 * 60 && !escape.EscapeCompletedUI->activeSelf(); ++frame) {
      const float x = escape.StudentCharacter->transform().position().x;
      bool wait = false;
      for (auto* beam : beams) {
        const float ahead = beam->gameObject().transform().position().x - x;
        // Only a lit beam in front and nearer than 0.6 makes the careful runner wait. With the
        // student at x 2, a lit beam at 2.5 holds it and one at 2.7 does not yet; a beam already
        // passed is ignored.
        wait = wait || (careful && ahead > 0 && ahead < 0.6f && beam->Target->activeSelf());
      }
      finger(escape.pressHandler, !wait);
      frames(1);
      // Remembered from frame to frame, since the hasty run goes on after the failed screen and
      // must still reach the completed one.
      zapped = zapped || escape.EscapeFailedUI->activeSelf();
    }
    EXPECT_TRUE(escape.EscapeCompletedUI->activeSelf()) << (careful ? "careful" : "hasty");
    EXPECT_EQ(zapped, !careful);
    EXPECT_EQ(escape.Door->getComponent<platform::Animator>()->currentState(), "DoorOpen");
    expectNoWarnings();
  }
}

}  // namespace
