#pragma once
// The game's scenes, built from the content pack: the first scene, the start scene, the
// onboarding, the corridor, the two endings and one outdoor scene per name the catalog
// lists. Each holds its settings catalog (tag "Settings") and its game data store (tag
// "GameData", with the debug panel's page). Scenes whose own parts are not built yet show a
// placeholder with the way back to the start.
namespace data {
class ContentPack;
}
namespace platform {
class SceneRegistry;
}

namespace flow {

void registerGameScenes(platform::SceneRegistry& scenes, const data::ContentPack& pack);

}  // namespace flow
