#pragma once
// The chance card screen and the two quiz rounds laid out as the game scene lays them, hidden,
// over the scene shell's catalog, with a fake level run on "GameManager" playing a Rich boy's
// third level. A test sets a screen's inputs and shows it, as the level run does. Presses go
// to buttons a player could press; one frame runs after each.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeLevelRun.h"
#include "data/ContentPack.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/HeadlessAdsKit.h"
#include "platform/RecordingFeedbackKit.h"
#include "platform/SceneKit.h"
#include "platform/StringTable.h"
#include "platform/Text.h"
#include "platform/UiLayout.h"
#include "screens/GameStyle.h"
#include "screens/ScreenLayouts.h"
#include "services/SceneShell.h"

namespace testing_support {

class RoundFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  RoundFixture() {
    for (const char* role : data::kFeedbackRoles) pack.androidFeedbacks[role] = {role, {}};
    engine.scenes().add("Test/Screens", [this](platform::Engine& e) {
      services::createSceneShell(e, pack);
      auto& manager = e.create("GameManager");
      manager.setTag(screens::kGameManagerTag);
      auto& fake = manager.addComponent<FakeLevelRun>();
      fake.questionOrder = 9;
      fake._UserProfile = std::make_shared<Vantorel::Models::UserProfile>();
      fake._UserProfile->ProfileType = Vantorel::Helpers::ProfileType::Rich;
      fake._UserProfile->Male = true;
      fake._UserProfile->LevelIndex = 2;
      platform::SceneKit kit(e, screens::overlayStyle());
      auto& canvas = kit.canvas("Screens");
      screens::buildChanceCardUI(kit, canvas);
      screens::buildSkipByQuestionUI(kit, canvas);
      screens::buildWhereIsQuestionUI(kit, canvas);
    });
    engine.loadSceneNow("Test/Screens");
    frames(1);
    ads().takeEvents();
    takePlays();
  }

  FakeLevelRun& run() {
    return *engine.findComponentWithTag<FakeLevelRun>(screens::kGameManagerTag);
  }
  Vantorel::Models::UserProfile& profile() { return *run()._UserProfile; }
  template <class Screen>
  Screen& screen() {
    return *engine.findComponent<Screen>(true);
  }
  platform::StringTable& texts() {
    return static_cast<platform::StringTable&>(engine.localization());
  }
  platform::HeadlessAdsKit& ads() { return static_cast<platform::HeadlessAdsKit&>(engine.ads()); }

  // Shows the screen's object, as the level run does once it has set the inputs.
  static void open(platform::Component& screen) { screen.gameObject().setActive(true); }
  static void close(platform::Component& screen) { screen.gameObject().setActive(false); }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(kFrame);
  }
  void seconds(double s) { frames(static_cast<int>(std::lround(s * 60))); }

  void press(platform::Button* button) {
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->canBePressed()) << button->gameObject().path() << " cannot be pressed";
    button->runActions();
    frames(1);
  }
  // The button of the shown child of that name, not one being destroyed; null when none.
  static platform::Button* shownButton(platform::GameObject& parent, const std::string& name) {
    for (platform::GameObject* child : parent.children())
      if (child->name() == name && child->activeSelf() && !child->isPendingDestroy())
        return child->getComponent<platform::Button>();
    return nullptr;
  }
  // The shown buttons under root that a finger on their centre would miss (something above
  // takes the press), by path; empty when every one can be pressed.
  std::vector<std::string> coveredButtons(const platform::GameObject& root) {
    const auto widgets = platform::layOutWidgets(engine, {720, 1280});
    std::vector<std::string> covered;
    for (const auto& w : widgets) {
      if (!w.object->isDescendantOf(root) || !w.object->getComponent<platform::Button>()) continue;
      const platform::Vec2 centre{w.rect.x + w.rect.width / 2, w.rect.y + w.rect.height / 2};
      if (platform::pressTargetAt(widgets, centre) != w.object) covered.push_back(w.object->path());
    }
    return covered;
  }
  static bool shown(const platform::GameObject* o) { return o && o->activeInHierarchy(); }
  static bool shown(const platform::Component* c) { return c && shown(&c->gameObject()); }

  // Event names since the last call, oldest first.
  std::vector<std::string> takeEventNames() {
    std::vector<std::string> names;
    for (const auto& event : ads().takeEvents()) names.push_back(event.name);
    return names;
  }
  // The feedback players played since the last call, in order.
  std::vector<std::string> takePlays() {
    std::vector<std::string> names;
    for (const auto& play :
         static_cast<platform::RecordingFeedbackKit&>(engine.feedbacks()).takePlays())
      names.push_back(play.player);
    return names;
  }

  data::ContentPack pack;
  platform::Engine engine;
};

}  // namespace testing_support
