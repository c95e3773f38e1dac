// The `state` fields of a scene that holds a game data store.
#include "app/driver/DriverCommands.h"
#include "app/driver/StateSnapshot.h"
#include "data/GameDataController.h"
#include "data/RecordJson.h"
#include "data/SceneNames.h"
#include "platform/Engine.h"

namespace app {

void addStoreState(platform::Engine& engine, Json& state) {
  auto* store =
      engine.findComponentWithTag<Vantorel::Managers::GameDataController>(data::kGameDataTag);
  if (!store) return;
  state["firstPlay"] = store->FirstPlay;
  state["userData"] = store->UserData ? Json(data::toJson(*store->UserData)) : Json(nullptr);
  state["selectedProfile"] = Json(data::toJson(*store->SelectedProfile));
}

}  // namespace app
