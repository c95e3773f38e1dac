#include "flow/Scene0.h"

#include "flow/SceneNames.h"
#include "platform/Engine.h"

namespace Vantorel::Managers {

void Scene0::onStart() { engine().loadScene(flow::kStartScene); }

}  // namespace Vantorel::Managers
