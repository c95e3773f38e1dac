#pragma once
// A scene for the detention screens and the score displays: the scene shell (the catalog and a
// store over a temporary save folder), a fake level run on "GameManager", and a canvas the
// screens' own layouts are built on. The selected profile is a female Nerd whose scores the
// test gives; presses go to buttons a player could press.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FakeLevelRun.h"
#include "TempDirectory.h"
#include "data/ContentPack.h"
#include "data/GameDataController.h"
#include "data/SceneNames.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/HeadlessAdsKit.h"
#include "platform/RecordingFeedbackKit.h"
#include "platform/SceneKit.h"
#include "platform/StringTable.h"
#include "platform/Text.h"
#include "screens/GameStyle.h"
#include "services/SceneShell.h"

namespace testing_support {

using Vantorel::Helpers::PersonalityType;
using Vantorel::Managers::GameDataController;
using Vantorel::Models::PersonalityScore;
using Vantorel::Models::UserProfile;

// Score and pending gain of each entry, in list order.
using ScoreList = std::vector<PersonalityScore>;
inline ScoreList scores(int diligence, int kindness, int sociability, int punishment) {
  return {{PersonalityType::Diligence, diligence, 0},
          {PersonalityType::Kindness, kindness, 0},
          {PersonalityType::Sociability, sociability, 0},
          {PersonalityType::Punishment, punishment, 0}};
}

class ScoreScreenFixture : public ::testing::Test {
 public:
  static constexpr float kFrame = 1.0f / 60;
  static constexpr const char* kScene = "Test/Scores";

  explicit ScoreScreenFixture(bool developmentBuild = true)
      : engine(platform::EngineConfig{1, dir.path(), developmentBuild}) {
    for (const char* role : data::kFeedbackRoles) pack.androidFeedbacks[role] = {role, {}};
    pack.catalog.DiligenceRewardPoint = 45;
    pack.catalog.KindnessRewardPoint = 50;
    pack.catalog.SociabiltyRewardPoint = 55;
    student = &engine.createTemplate("Student");
    student->addComponent<platform::Animator>().controller = "Student";
    for (bool male : {true, false})
      pack.look(Vantorel::Helpers::ProfileType::Nerd, male).characters = {student, student};
    static_cast<platform::StringTable&>(engine.localization())
        .set("School life is about to over - button 1", "+[number] and keep going");
    engine.scenes().add(kScene, [this](platform::Engine& e) {
      services::createSceneShell(e, pack);
      auto& manager = e.create("GameManager");
      manager.setTag(screens::kGameManagerTag);
      run = &manager.addComponent<FakeLevelRun>();
      platform::SceneKit kit(e, screens::overlayStyle());
      canvas = &kit.canvas("Canvas");
      if (layout) layout(kit, *canvas);
    });
    engine.scenes().add(data::kSadEndingScene, [this](platform::Engine& e) {
      services::createSceneShell(e, pack);
      run = nullptr;
    });
  }

  // Builds the scene with layout, over a selected profile with those scores, and runs its first
  // frame.
  void open(std::function<void(platform::SceneKit&, platform::GameObject&)> build, ScoreList list,
            int levelIndex = 0) {
    layout = std::move(build);
    engine.loadSceneNow(kScene);
    auto profile = store().GetUserProfile(Vantorel::Helpers::ProfileType::Nerd, false);
    profile->LevelIndex = levelIndex;
    profile->ActiveStep = 12;
    profile->PersonalityScores = std::move(list);
    store().SetSelectedProfile(profile);
    run->_UserProfile = store().SelectedProfile;
    frames(1);
    takeEvents();
    takePlays();
  }

  GameDataController& store() {
    return *engine.findComponentWithTag<GameDataController>(data::kGameDataTag);
  }
  UserProfile& profile() { return *store().SelectedProfile; }
  // The selected profile as saved.
  UserProfile saved() {
    return *store().GetUserProfile(Vantorel::Helpers::ProfileType::Nerd, false);
  }
  int scoreOf(PersonalityType type) { return profile().score(type)->Score; }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(kFrame);
  }
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
  // Presses a button a player could press, then runs one frame.
  void press(platform::Button* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->canBePressed()) << button->gameObject().path() << " cannot be pressed";
    button->runActions();
    frames(1);
  }
  static bool shown(const platform::GameObject* o) { return o && o->activeInHierarchy(); }
  static bool shown(const platform::Component* c) { return c && shown(&c->gameObject()); }
  static std::string labelOf(platform::Button* button) {
    return button->gameObject().findChild("Label")->getComponent<platform::Text>()->text;
  }

  platform::HeadlessAdsKit& ads() { return static_cast<platform::HeadlessAdsKit&>(engine.ads()); }
  std::vector<platform::AnalyticsEvent> takeEvents() { return ads().takeEvents(); }
  std::vector<std::string> takePlays() {
    std::vector<std::string> names;
    for (const auto& play :
         static_cast<platform::RecordingFeedbackKit&>(engine.feedbacks()).takePlays())
      names.push_back(play.player);
    return names;
  }

  TempDirectory dir;
  platform::Engine engine;
  data::ContentPack pack;
  platform::GameObject* student = nullptr;
  FakeLevelRun* run = nullptr;
  platform::GameObject* canvas = nullptr;
  std::function<void(platform::SceneKit&, platform::GameObject&)> layout;
};

}  // namespace testing_support
