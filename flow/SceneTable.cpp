#include "flow/SceneTable.h"

#include "data/ContentPack.h"
#include "data/SceneNames.h"
#include "flow/FeedbackController.h"
#include "flow/SceneBuilders.h"
#include "flow/TopBar.h"
#include "platform/Engine.h"
#include "platform/SceneRegistry.h"
#include "run/GameScene.h"

namespace flow {

namespace {

using SceneBuilder = void (*)(platform::Engine&, const data::ContentPack&);

enum class TopBar { No, Yes };

struct SceneEntry {
  const char* name;
  SceneBuilder build;
  TopBar topBar;  // the avatar, keys and gear over play (flow/TopBar.h)
};

// Scene name -> the function that builds it, and whether it carries the top bar. A new scene
// is one line here and a builder in a file of its own beside its controller.
constexpr SceneEntry kSceneTable[] = {
    {data::kFirstScene, buildFirstScene, TopBar::No},
    {data::kStartScene, buildStartScene, TopBar::No},
    {data::kOnboardingScene, buildOnboardingScene, TopBar::No},
    {data::kGameScene, run::buildGameScene, TopBar::Yes},
    {data::kHappyEndingScene, buildHappyEndingScene, TopBar::No},
    {data::kSadEndingScene, buildSadEndingScene, TopBar::No},
    {data::kEscapeScene, buildEscapeScene, TopBar::No},
};
// The outdoor scenes the catalog names, one per level index.
constexpr SceneEntry kOutdoorScene = {"", buildOutdoorScene, TopBar::Yes};

void buildScene(platform::Engine& engine, const data::ContentPack& pack, const SceneEntry& entry) {
  entry.build(engine, pack);
  if (entry.topBar == TopBar::Yes) addTopBar(engine);
  // Once the scene is live its catalog (the first one, kept across loads) can be found.
  engine.mainThread().post(
      [&engine] { Vantorel::Managers::keepCatalogFeedbackFollowingSettings(engine); });
}

}  // namespace

void registerGameScenes(platform::SceneRegistry& scenes, const data::ContentPack& pack) {
  const data::ContentPack* p = &pack;
  auto add = [&](const std::string& name, const SceneEntry& entry) {
    if (!scenes.has(name))
      scenes.add(name, [p, &entry](platform::Engine& e) { buildScene(e, *p, entry); });
  };
  for (const auto& entry : kSceneTable) add(entry.name, entry);
  for (const auto& outdoor : pack.catalog.OutdoorScenes) add(outdoor, kOutdoorScene);
}

std::vector<std::string> gameSceneNames() {
  std::vector<std::string> names;
  for (const auto& entry : kSceneTable) names.emplace_back(entry.name);
  return names;
}

}  // namespace flow
