/*
 * Turns parsed options into a running game, in an order where each step needs the one before:
 * engine, content pack, texts, kits, scenes, then the start scene. A pack or scene that cannot be
 * used ends the start with a message and no session. The rules a pack is checked against are put
 * together here as well, from the run layer's components and the scene names in use.
 */
#include "app/core/GameSession.h"

#include "app/core/ContentFolder.h"
#include "app/core/DemoScene.h"
#include "app/core/GameKits.h"
#include "app/core/GameSetup.h"
#include "data/ContentError.h"
#include "data/ContentLoader.h"
#include "flow/SceneTable.h"
#include "platform/Input.h"
#include "platform/StringTable.h"
#include "run/RunTemplateComponents.h"

namespace app {

std::unique_ptr<GameSession> startGameSession(const Options& options, std::string& error) {
  platform::EngineConfig config;
  config.seed = options.seed;
  config.persistentDataPath = options.saveDir.empty() ? defaultSaveDir() : options.saveDir;
  config.developmentBuild = true;
  auto session = std::make_unique<GameSession>();
  session->engine = std::make_unique<platform::Engine>(config);
  // The window's size: the driver presses on it, and a window reports its own once it draws.
  session->engine->input().setScreenSize(
      {static_cast<float>(options.width), static_cast<float>(options.height)});
  const std::string contentDir = contentDirFor(options);
  try {
    // Loading throws one ContentError that carries the messages, which are joined below, each on
    // its own indented line. Returning null then also destroys the engine made so far.
    session->content = data::loadContent(*session->engine, contentDir, contentRules());
  } catch (const data::ContentError& fault) {
    error = "the content pack " + contentDir + " cannot be played:";
    for (const auto& message : fault.messages()) error += "\n  " + message;
    return nullptr;
  }
  // The screens' texts, from the string table the pack was just read and checked with.
  auto texts = std::make_unique<platform::StringTable>(session->engine->log());
  texts->loadFile(contentDir + "/localization/en.json");
  session->engine->setLocalization(std::move(texts));
  // Only a window may take the region from the machine's locale; the other modes use the saved
  // preference alone.
  setUpGameKits(*session->engine, options.mode == Options::Mode::Window);
  registerScenes(*session->engine, *session->content);
  const std::string scene = options.scene.empty() ? firstSceneName() : options.scene;
  // Checked after registerScenes, since before it no name would be known, and before loading, so
  // that a mistyped name gets the list of valid ones.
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
  run::registerTemplateComponents(rules.components);
  rules.gameScenes = flow::gameSceneNames();
  // The demo is registered apart from the flow table, so its name has to be added by hand to the
  // names the game keeps.
  rules.gameScenes.push_back(kDemoSceneName);
  return rules;
}

}  // namespace app
