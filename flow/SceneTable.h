#pragma once
// The game's scenes by name: read flow/SceneTable.cpp first to find where a scene is built.
#include <string>
#include <vector>

namespace data {
class ContentPack;
}
namespace platform {
class SceneRegistry;
}

namespace flow {

// Registers every game scene, built from the pack: the table's scenes and one outdoor scene
// per name the catalog lists.
void registerGameScenes(platform::SceneRegistry& scenes, const data::ContentPack& pack);

// The names of the table's scenes, which a pack's outdoor scenes may not take.
std::vector<std::string> gameSceneNames();

}  // namespace flow
