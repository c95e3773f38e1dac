#include "flow/SceneTable.h"

#include "data/ContentPack.h"
#include "data/SceneNames.h"
#include "flow/SceneBuilders.h"
#include "platform/SceneRegistry.h"

namespace flow {

namespace {

using SceneBuilder = void (*)(platform::Engine&, const data::ContentPack&);

struct SceneEntry {
  const char* name;
  SceneBuilder build;
};

// Scene name -> the function that builds it. A new scene is one line here and a builder in a
// file of its own beside its controller.
constexpr SceneEntry kSceneTable[] = {
    {data::kFirstScene, buildFirstScene},
    {data::kStartScene, buildStartScene},
    {data::kOnboardingScene, buildPlaceholderScene},
    {data::kGameScene, buildPlaceholderScene},
    {data::kHappyEndingScene, buildPlaceholderScene},
    {data::kSadEndingScene, buildPlaceholderScene},
};
// The outdoor scenes the catalog names, one per level index.
constexpr SceneBuilder kOutdoorScene = buildPlaceholderScene;

}  // namespace

void registerGameScenes(platform::SceneRegistry& scenes, const data::ContentPack& pack) {
  const data::ContentPack* p = &pack;
  auto add = [&](const std::string& name, SceneBuilder build) {
    if (!scenes.has(name)) scenes.add(name, [p, build](platform::Engine& e) { build(e, *p); });
  };
  for (const auto& entry : kSceneTable) add(entry.name, entry.build);
  for (const auto& outdoor : pack.catalog.OutdoorScenes) add(outdoor, kOutdoorScene);
}

std::vector<std::string> gameSceneNames() {
  std::vector<std::string> names;
  for (const auto& entry : kSceneTable) names.emplace_back(entry.name);
  return names;
}

}  // namespace flow
