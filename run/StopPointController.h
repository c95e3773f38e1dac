#pragma once
// Marks a stop point's object in the corridor. Enabled while the stop point is still to be
// handled; the level run disables it once it is.
#include "data/StopPoint.h"
#include "platform/Component.h"

namespace Vantorel::Managers {

class StopPointController : public platform::ComponentOf<StopPointController> {
 public:
  const Content::StopPoint* StopPoint = nullptr;
};

}  // namespace Vantorel::Managers
