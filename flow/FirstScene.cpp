/*
 * Sets up the scene shell first, then adds a single object that carries the Scene0 component.
 */
#include "flow/Scene0.h"
#include "flow/SceneBuilders.h"
#include "platform/Engine.h"
#include "services/SceneShell.h"

namespace flow {

void buildFirstScene(platform::Engine& engine, const data::ContentPack& pack) {
  services::createSceneShell(engine, pack);
  engine.create("Scene0").addComponent<Vantorel::Managers::Scene0>();
}

}  // namespace flow
