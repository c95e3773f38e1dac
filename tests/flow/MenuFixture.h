#pragma once
// The menus as the game builds them, over the flow fixture's pack and save folder: the
// onboarding, and a scene of play with the top bar (and so the journey map and the options).
// Presses go to buttons a player could press; one frame runs after each.
#include "FlowFixture.h"
#include "flow/CanvasMainController.h"
#include "flow/JourneyUIController.h"
#include "flow/OnBoardingManager.h"
#include "flow/OptionsUIController.h"
#include "flow/SceneBuilders.h"
#include "flow/TopBar.h"
#include "platform/Button.h"
#include "platform/HeadlessAdsKit.h"
#include "platform/Image.h"
#include "platform/Slider.h"
#include "platform/Text.h"

namespace testing_support {

inline constexpr const char* kPlayScene = "Test/Play";

class MenuFixture : public FlowFixture {
 protected:
  using ProfileType = Vantorel::Helpers::ProfileType;

  MenuFixture() {
    engine.scenes().add("Test/Onboarding",
                        [this](platform::Engine& e) { flow::buildOnboardingScene(e, pack); });
    addScene(kPlayScene, [](platform::Engine& e) { flow::addTopBar(e); });
  }

  template <class T>
  T& component() {
    auto* found = engine.findComponent<T>(true);
    EXPECT_TRUE(found) << "the scene has no such component";
    return *found;
  }
  platform::HeadlessAdsKit& ads() { return dynamic_cast<platform::HeadlessAdsKit&>(engine.ads()); }

  void press(platform::Button* button) {
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->canBePressed()) << button->gameObject().path() << " cannot be pressed";
    button->runActions();
    frames(1);
  }
  static bool shown(const platform::Component* c) { return c->gameObject().activeInHierarchy(); }
  static bool shown(const platform::GameObject* o) { return o->activeInHierarchy(); }

  // A profile as an earlier session left it.
  void saveProfile(ProfileType type, bool male, bool locked, int activeStep, int levelIndex = 0) {
    auto profile = store().GetUserProfile(type, male);
    profile->Locked = locked;
    profile->ActiveStep = activeStep;
    profile->LevelIndex = levelIndex;
    store().SetUserProfile(profile);
  }
  void saveKeys(int keys) {
    store().UserData->KeyCount = keys;
    store().SaveGame(store().UserData);
  }
  void selectProfile(ProfileType type, bool male) {
    store().SetSelectedProfile(store().GetUserProfile(type, male));
  }
  // The scene opened on its first frame.
  void open(const std::string& scene) {
    engine.loadSceneNow(scene);
    frames(1);
  }
  // The play scene with the journey map opened from the top bar.
  Vantorel::Managers::JourneyUIController& openJourney() {
    open(kPlayScene);
    press(component<Vantorel::Managers::CanvasMainController>().ProfileButton);
    return component<Vantorel::Managers::JourneyUIController>();
  }
  Vantorel::Managers::OptionsUIController& openOptions() {
    open(kPlayScene);
    press(component<Vantorel::Managers::CanvasMainController>().GearButton);
    return component<Vantorel::Managers::OptionsUIController>();
  }
};

}  // namespace testing_support
