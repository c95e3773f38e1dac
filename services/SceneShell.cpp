/*
 * Gives a scene its settings catalog first, then one tagged object carrying both the game data
 * store and its debug page, so the two share a lifetime.
 */
#include "services/SceneShell.h"

#include "data/CatalogObject.h"
#include "data/GameDataController.h"
#include "data/SceneNames.h"
#include "platform/Engine.h"
#include "services/GameDataDebugPage.h"

namespace services {

void createSceneShell(platform::Engine& engine, const data::ContentPack& pack) {
  data::createCatalogObject(engine, pack);
  auto& store = engine.create("GameData");
  store.setTag(data::kGameDataTag);
  store.addComponent<Vantorel::Managers::GameDataController>();
  store.addComponent<Vantorel::Managers::GameDataDebugPage>();
}

}  // namespace services
