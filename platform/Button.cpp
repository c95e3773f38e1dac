#include "platform/Button.h"

namespace platform {

void Button::runActions() {
  const auto snapshot = actions_;
  for (auto& action : snapshot) action();
}

}  // namespace platform
