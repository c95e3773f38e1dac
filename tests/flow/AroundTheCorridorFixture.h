#pragma once
// The scenes around the corridor as the game builds them (the scene table's builders), over
// the flow fixture's pack and save folder, with small templates made here: a student per
// level index that only differs by name, a yard whose "Stairs" and "Arrow" stand 2 and 4 units
// ahead of the spawn point, and a track with a laser at 5, the finish line at 10 and its end at
// 12. "Test/Outdoor" is an outdoor scene of this yard.
#include <string>

#include "FlowFixture.h"
#include "flow/EndingHappyManager.h"
#include "flow/EndingSadManager.h"
#include "flow/EscapeController.h"
#include "flow/OutdoorLevelAndCharacterController.h"
#include "flow/SceneBuilders.h"
#include "flow/SceneTable.h"
#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/HeadlessAdsKit.h"
#include "platform/HeadlessReviewKit.h"
#include "platform/ParticleEffect.h"
#include "platform/PointerArea.h"
#include "run/Character.h"
#include "run/PressHandler.h"

namespace testing_support {

inline constexpr const char* kTestOutdoor = "Test/Outdoor";

class AroundTheCorridorFixture : public FlowFixture {
 protected:
  using ProfileType = Vantorel::Helpers::ProfileType;
  using PersonalityType = Vantorel::Helpers::PersonalityType;

  AroundTheCorridorFixture() {
    for (int level = 0; level < 4; ++level) {
      platform::GameObject& model = student("student-" + std::to_string(level));
      for (ProfileType type : Vantorel::Helpers::kProfileTypes)
        for (bool male : {true, false}) pack.look(type, male).characters.push_back(&model);
    }
    platform::GameObject& runner = student(data::kEscapeRunnerTemplate);
    child(runner, "RunEffect").addComponent<platform::ParticleEffect>().looping = true;

    platform::GameObject& yard = blank(data::kSchoolYardTemplate);
    door(yard);
    wall(yard, "Stairs", 2);
    wall(yard, "Bench", 3);  // touched on the way, and nothing happens
    wall(yard, "Arrow", 4).isTrigger = true;

    platform::GameObject& track = blank(data::kEscapeTrackTemplate);
    door(track);
    wall(track, "LaserCollider", 5);
    platform::GameObject& finish = wall(track, "FinishLine", 10).gameObject();
    child(finish, "Effect").addComponent<platform::ParticleEffect>();
    wall(track, "Complete", 12);

    blank(data::kCertificateRoomTemplate);
    blank(data::kDetentionRoomTemplate);
    for (const char* role : {"RunStepFeedBack", "StepCountFeedback"})
      pack.androidFeedbacks[role] = {std::string(role) + " player", {"Haptics"}};

    engine.scenes().add(kTestOutdoor,
                        [this](platform::Engine& e) { flow::buildOutdoorScene(e, pack); });
    flow::registerGameScenes(engine.scenes(), pack);  // the endings and the escape run
  }

  // --- Saves -----------------------------------------------------------------------------
  // Selects the profile as an earlier session left it; a copy of what was saved.
  Vantorel::Models::UserProfile selectProfile(ProfileType type, bool male, int levelIndex,
                                              int activeStep = 0) {
    engine.loadSceneNow(data::kGameScene);
    auto profile = store().GetUserProfile(type, male);
    profile->LevelIndex = levelIndex;
    profile->ActiveStep = activeStep;
    store().SetSelectedProfile(profile);
    store().SetUserProfile(profile);
    return *profile;
  }
  void saveSelected(const Vantorel::Models::UserProfile& profile) {
    store().SetUserProfile(std::make_shared<Vantorel::Models::UserProfile>(profile));
  }
  Vantorel::Models::UserProfile saved(ProfileType type, bool male) {
    return *store().GetUserProfile(type, male);
  }

  // --- Playing ---------------------------------------------------------------------------
  // Loads the scene and runs its first frame.
  void open(const std::string& scene) {
    engine.loadSceneNow(scene);
    frames(1);
  }
  template <class T>
  T& component() {
    auto* found = engine.findComponent<T>(true);
    EXPECT_TRUE(found) << "the scene has no such component";
    return *found;
  }
  // The finger on the scene's press area, or off it.
  void press(Vantorel::IO::PressHandler* handler, bool down) {
    auto& area = *handler->gameObject().getComponent<platform::PointerArea>();
    down ? area.deliverDown() : area.deliverUp();
  }
  platform::HeadlessAdsKit& ads() { return dynamic_cast<platform::HeadlessAdsKit&>(engine.ads()); }
  platform::HeadlessReviewKit& review() {
    return dynamic_cast<platform::HeadlessReviewKit&>(engine.review());
  }
  std::vector<std::string> eventNames() {
    std::vector<std::string> names;
    for (const auto& event : ads().events()) names.push_back(event.name);
    return names;
  }
  static bool shown(const platform::GameObject* o) { return o->activeInHierarchy(); }

 private:
  platform::GameObject& blank(const std::string& name) {
    platform::GameObject& t = engine.createTemplate(name);
    pack.templates[name] = &t;
    return t;
  }
  platform::GameObject& child(platform::GameObject& parent, const std::string& name) {
    return engine.create(name, &parent);
  }
  platform::GameObject& student(const std::string& name) {
    platform::GameObject& t = blank(name);
    t.addComponent<platform::Animator>().states = {"Base Layer.Idle", "Base Layer.Run"};
    t.addComponent<Vantorel::Managers::Character>();
    return t;
  }
  void door(platform::GameObject& parent) {
    child(parent, "Door").addComponent<platform::Animator>().states = {"DoorOpen"};
  }
  // A thin upright box across the way at x.
  platform::BoxCollider& wall(platform::GameObject& parent, const std::string& name, float x) {
    platform::GameObject& o = child(parent, name);
    o.transform().setPosition({x, 0, -0.5f});
    auto& box = o.addComponent<platform::BoxCollider>();
    box.size = {0.2f, 2, 3};
    box.center = {0, 1, 0};
    return box;
  }
};

}  // namespace testing_support
