#pragma once
// The builders of the scenes flow/ owns, each in a file beside its controller; the scene
// table (SceneTable.cpp) names them. Every one starts with the scene shell (its catalog, its
// store and the store's debug page).
namespace data {
class ContentPack;
}
namespace platform {
class Engine;
}

namespace flow {

// The first scene, which only goes on to the start scene (FirstScene.cpp).
void buildFirstScene(platform::Engine& engine, const data::ContentPack& pack);
// The start routing under the title and the tap-to-play prompt (StartScene.cpp).
void buildStartScene(platform::Engine& engine, const data::ContentPack& pack);
// The gender and profile choice of the first play (OnboardingScene.cpp).
void buildOnboardingScene(platform::Engine& engine, const data::ContentPack& pack);
// An outdoor scene of the catalog: the school yard, whose door leads into the corridor
// (OutdoorScene.cpp).
void buildOutdoorScene(platform::Engine& engine, const data::ContentPack& pack);
// The escape run down the school's last hallway (EscapeScene.cpp).
void buildEscapeScene(platform::Engine& engine, const data::ContentPack& pack);
// The certificate room after a completed chapter (EndingHappyScene.cpp).
void buildHappyEndingScene(platform::Engine& engine, const data::ContentPack& pack);
// The detention room after a failed level (EndingSadScene.cpp).
void buildSadEndingScene(platform::Engine& engine, const data::ContentPack& pack);

}  // namespace flow
