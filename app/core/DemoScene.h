#pragma once
// A small scene that shows what the engine and the front ends can do, until the game's own
// scenes exist: a student who walks while the screen is held, crates, a trigger goal, a
// press counter button and a progress slider.
namespace platform {
class SceneRegistry;
}

namespace app {

inline constexpr const char* kDemoSceneName = "Demo";

void registerDemoScene(platform::SceneRegistry& scenes);

}  // namespace app
