#pragma once
#include <memory>
#include <string>

#include "app/core/Options.h"

namespace platform {
class Engine;
}

namespace app {

// An engine set up for a run, the same for the window, the screenshot renderer and the
// headless driver: seeded with options.seed, saving under options.saveDir (else
// defaultSaveDir()), a development build, every scene registered and the start scene
// (options.scene, else firstSceneName()) loaded. Returns nullptr and sets error when the
// start scene is not registered.
std::unique_ptr<platform::Engine> startGameSession(const Options& options, std::string& error);

}  // namespace app
