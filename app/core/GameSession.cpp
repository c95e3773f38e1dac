#include "app/core/GameSession.h"

#include "app/core/DemoScene.h"
#include "app/core/GameSetup.h"
#include "data/ContentError.h"
#include "data/ContentLoader.h"
#include "flow/SceneNames.h"

namespace app {

std::unique_ptr<GameSession> startGameSession(const Options& options, std::string& error) {
  platform::EngineConfig config;
  config.seed = options.seed;
  config.persistentDataPath = options.saveDir.empty() ? defaultSaveDir() : options.saveDir;
  config.developmentBuild = true;
  auto session = std::make_unique<GameSession>();
  session->engine = std::make_unique<platform::Engine>(config);
  const std::string contentDir =
      options.contentDir.empty() ? shippedContentDir() : options.contentDir;
  try {
    session->content = data::loadContent(*session->engine, contentDir, contentRules());
  } catch (const data::ContentError& fault) {
    error = "the content pack " + contentDir + " cannot be played:";
    for (const auto& message : fault.messages()) error += "\n  " + message;
    return nullptr;
  }
  registerScenes(*session->engine, *session->content);
  const std::string scene = options.scene.empty() ? firstSceneName() : options.scene;
  if (!session->engine->scenes().has(scene)) {
    error = "no scene is called \"" + scene + "\"; the scenes are:";
    for (const auto& name : session->engine->scenes().names()) error += " " + name;
    return nullptr;
  }
  session->engine->loadSceneNow(scene);
  return session;
}

data::ContentRules contentRules() {
  data::ContentRules rules;
  rules.gameScenes = {flow::kFirstScene, flow::kStartScene,       flow::kOnboardingScene,
                      flow::kGameScene,  flow::kHappyEndingScene, flow::kSadEndingScene,
                      kDemoSceneName};
  return rules;
}

}  // namespace app
