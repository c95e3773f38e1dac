#pragma once
// Marks a stop point's object in the corridor. Enabled while the stop point is still to be
// handled; the level run disables it once it is.
#include "data/StopPoint.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Input.h"

namespace Vantorel::Managers {

class StopPointController : public platform::ComponentOf<StopPointController> {
 public:
  const Content::StopPoint* StopPoint = nullptr;

 protected:
  // A stop point being handled ends a latched walk, so the student never walks on by itself
  // once its screen closes.
  void onDisable() override { engine().input().releaseLatch(); }
};

}  // namespace Vantorel::Managers
