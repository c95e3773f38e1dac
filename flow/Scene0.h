#pragma once
#include "platform/Component.h"

namespace Vantorel::Managers {

// The game's first scene does nothing but load "Scenes/Start".
class Scene0 : public platform::ComponentOf<Scene0> {
 protected:
  void onStart() override;
};

}  // namespace Vantorel::Managers
