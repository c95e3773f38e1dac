#pragma once
#include <string>

namespace data {
class ContentPack;
}
namespace platform {
class Engine;
}

namespace app {

// Registers every scene of the game with the engine: the game's scenes built from the pack,
// and the demo scene.
void registerScenes(platform::Engine& engine, const data::ContentPack& pack);
// The scene the game starts in.
std::string firstSceneName();
// The per-user data folder: $XDG_DATA_HOME/hallpass, else ~/.local/share/hallpass.
std::string defaultSaveDir();

}  // namespace app
