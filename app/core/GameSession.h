#pragma once
#include <memory>
#include <string>

#include "app/core/Options.h"
#include "data/ContentPack.h"
#include "data/TemplateComponents.h"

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

// The component types content templates may use: the platform's and every layer's. A layer
// with its own types registers them here.
data::TemplateComponents templateComponents();

// The content pack of the run, built into engine: the pack at options.contentDir; none
// (nullptr) when no folder is given, until the shipped pack becomes the default. Throws
// data::ContentError with every problem of a pack that cannot be played.
std::unique_ptr<data::ContentPack> loadSessionContent(platform::Engine& engine,
                                                      const Options& options);

}  // namespace app
