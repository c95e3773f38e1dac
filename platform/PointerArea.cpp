#include "platform/PointerArea.h"

namespace platform {

void PointerArea::deliverDown() {
  if (!isActiveAndEnabled()) return;
  held_ = true;
  if (onDown) onDown();
}

void PointerArea::deliverUp() {
  if (!held_) return;
  held_ = false;
  if (onUp) onUp();
}

}  // namespace platform
