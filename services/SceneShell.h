#pragma once
// What every game scene carries, whatever else it holds: the settings catalog built from the
// content pack (tag "Settings"), and the scene's game data store (tag "GameData") with the
// debug panel's "Game Data" page beside it.
namespace data {
class ContentPack;
}
namespace platform {
class Engine;
}

namespace services {

void createSceneShell(platform::Engine& engine, const data::ContentPack& pack);

}  // namespace services
