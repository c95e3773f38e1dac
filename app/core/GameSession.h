#pragma once
#include <memory>
#include <string>

#include "app/core/Options.h"
#include "data/ContentPack.h"
#include "data/ContentRules.h"
#include "platform/Engine.h"

namespace app {

// One run of the game, the same for the window, the screenshot renderer and the headless
// driver: the engine and the content pack its scenes are built from. The engine goes first
// (its scenes refer to the pack's records), then the pack.
struct GameSession {
  std::unique_ptr<data::ContentPack> content;
  std::unique_ptr<platform::Engine> engine;
};

// Seeded with options.seed, saving under options.saveDir (else defaultSaveDir()), a
// development build, the input's screen options.width x options.height, the content pack at
// options.contentDir (else the shipped one) loaded and its string table made the engine's
// localization, every scene registered and the start scene (options.scene, else
// firstSceneName()) loaded.
// Returns nullptr and sets error when the pack cannot be played (every problem, one per
// line) or the start scene is unknown.
std::unique_ptr<GameSession> startGameSession(const Options& options, std::string& error);

// What the game brings to a content pack: the component types templates may use (the
// platform's and every layer's; a layer with its own types registers them here) and the
// scene names the game keeps for itself.
data::ContentRules contentRules();

}  // namespace app
