#pragma once
#include <string>

namespace platform {
class Engine;
}

namespace app {

// Registers every scene of the game with the engine.
void registerScenes(platform::Engine& engine);
// The scene the game starts in.
std::string firstSceneName();
// The per-user data folder: $XDG_DATA_HOME/hallpass, else ~/.local/share/hallpass.
std::string defaultSaveDir();

}  // namespace app
