/*
 * Registers the game's and the demo's scenes with an engine, and answers which scene comes first
 * and where saves go by default.
 */
#include "app/core/GameSetup.h"

#include <cstdlib>

#include "app/core/DemoScene.h"
#include "data/SceneNames.h"
#include "flow/SceneTable.h"
#include "platform/Engine.h"

namespace app {

void registerScenes(platform::Engine& engine, const data::ContentPack& pack) {
  flow::registerGameScenes(engine.scenes(), pack);
  registerDemoScene(engine.scenes());
}

std::string firstSceneName() { return data::kFirstScene; }

std::string defaultSaveDir() {
  // An empty variable counts as unset; with neither variable the result is a folder relative to
  // the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::string(xdg) + "/hallpass";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/hallpass";
  return "hallpass-data";
}

}  // namespace app
