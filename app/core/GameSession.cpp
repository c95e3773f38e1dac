#include "app/core/GameSession.h"

#include "app/core/GameSetup.h"
#include "data/ContentLoader.h"
#include "platform/Engine.h"

namespace app {

std::unique_ptr<platform::Engine> startGameSession(const Options& options, std::string& error) {
  platform::EngineConfig config;
  config.seed = options.seed;
  config.persistentDataPath = options.saveDir.empty() ? defaultSaveDir() : options.saveDir;
  config.developmentBuild = true;
  auto engine = std::make_unique<platform::Engine>(config);
  registerScenes(*engine);
  const std::string scene = options.scene.empty() ? firstSceneName() : options.scene;
  if (!engine->scenes().has(scene)) {
    error = "no scene is called \"" + scene + "\"; the scenes are:";
    for (const auto& name : engine->scenes().names()) error += " " + name;
    return nullptr;
  }
  engine->loadSceneNow(scene);
  return engine;
}

data::TemplateComponents templateComponents() { return data::TemplateComponents(); }

std::unique_ptr<data::ContentPack> loadSessionContent(platform::Engine& engine,
                                                      const Options& options) {
  if (options.contentDir.empty()) return nullptr;
  return data::loadContent(engine, options.contentDir, templateComponents());
}

}  // namespace app
