/*
 * Runs a button's press actions, each under its own guard.
 */
#include "platform/Button.h"

#include "platform/Engine.h"
#include "platform/Guarded.h"

namespace platform {

void Button::runActions() {
  // Looping over a copy stays valid when an action changes the list.
  const auto snapshot = actions_;
  for (auto& action : snapshot) guardCall(engine().log(), this, "a button action", action);
}

}  // namespace platform
