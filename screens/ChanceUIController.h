#pragma once
// The chance card screen; it draws its own card.
// The level run sets the inputs below, then shows the screen's object; the screen answers
// through LevelRun (screens/LevelRun.h).
#include "platform/Component.h"

namespace Vantorel::Managers {

class ChanceUIController : public platform::ComponentOf<ChanceUIController> {
 public:
};

}  // namespace Vantorel::Managers
