/*
 * Goes straight on to the start scene as soon as it starts.
 */
#include "flow/Scene0.h"

#include "data/SceneNames.h"
#include "platform/Engine.h"

namespace Vantorel::Managers {

void Scene0::onStart() { engine().loadScene(data::kStartScene); }

}  // namespace Vantorel::Managers
