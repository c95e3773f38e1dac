/*
 * Sets up an engine with the shipped content and takes a test from a saved profile to a running
 * level. The constructor registers the scenes; startNerdAt goes through the set-up scene to save
 * the profile and then loads the game scene, which starts from it. The lookups are made afresh on
 * each call, because a new start replaces the scene, and time passes only in fixed frames.
 */
#include "ShippedGameScene.h"

#include <utility>

#include "data/ContentLoader.h"
#include "data/ContentRules.h"
#include "data/GameDataController.h"
#include "data/SceneNames.h"
#include "run/GameScene.h"
#include "run/RunTemplateComponents.h"
#include "screens/LevelRun.h"
#include "services/SceneShell.h"

namespace testing_support {

using Vantorel::Helpers::ProfileType;
using Vantorel::Managers::GameDataController;

ShippedGameScene::ShippedGameScene() : engine(platform::EngineConfig{1, dir.path(), true}) {
  data::ContentRules rules;
  // The component types have to be known before loadContent reads the templates that name them.
  run::registerTemplateComponents(rules.components);
  pack = data::loadContent(engine, HALLPASS_CONTENT_DIR, rules);
  // The builders run later, when a scene is loaded, and reach the pack through this.
  engine.scenes().add(kSetupScene,
                      [this](platform::Engine& e) { services::createSceneShell(e, *pack); });
  engine.scenes().add(data::kGameScene,
                      [this](platform::Engine& e) { run::buildGameScene(e, *pack); });
}

void ShippedGameScene::startNerdAt(
    int levelIndex, int activeStep,
    std::optional<std::vector<Vantorel::Models::PersonalityScore>> scores) {
  engine.loadSceneNow(kSetupScene);
  auto& store = *engine.findComponentWithTag<GameDataController>(data::kGameDataTag);
  auto profile = store.GetUserProfile(ProfileType::Nerd, false);
  profile->LevelIndex = levelIndex;
  profile->ActiveStep = activeStep;
  if (scores) profile->PersonalityScores = std::move(*scores);
  // Saved before the game scene loads, as the run starts from the saved profile.
  store.SetSelectedProfile(profile);
  engine.loadSceneNow(data::kGameScene);
  frames(2);
}

Vantorel::Managers::LevelAndCharacterController& ShippedGameScene::run() {
  auto* found = engine.findComponentWithTag<Vantorel::Managers::LevelAndCharacterController>(
      screens::kGameManagerTag);
  if (!found) throw std::logic_error("no level run on the object tagged GameManager");
  return *found;
}

Vantorel::Models::UserProfile ShippedGameScene::saved() {
  auto& store = *engine.findComponentWithTag<GameDataController>(data::kGameDataTag);
  return *store.GetUserProfile(ProfileType::Nerd, false);
}

platform::HeadlessAdsKit& ShippedGameScene::ads() {
  // The cast is unchecked and relies on the engine having been made with the headless kit.
  return static_cast<platform::HeadlessAdsKit&>(engine.ads());
}

void ShippedGameScene::frames(int n) {
  for (int i = 0; i < n; ++i) engine.step(kFrame);
}

bool ShippedGameScene::framesUntil(const std::function<bool()>& condition, const char* what,
                                   int most) {
  // The condition is tried before each frame, so one that already holds runs none; the check after
  // the loop covers the last frame.
  for (int i = 0; i < most && !condition(); ++i) engine.step(kFrame);
  if (condition()) return true;
  ADD_FAILURE() << what << ": not within " << most << " frames";
  return false;
}

}  // namespace testing_support
