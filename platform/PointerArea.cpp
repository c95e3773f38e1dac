/*
 * An up is reported only after an accepted down; held_ changes before the callback, so one that
 * hides the area still gets its up.
 */
#include "platform/PointerArea.h"

#include "platform/Engine.h"
#include "platform/Guarded.h"

namespace platform {

void PointerArea::deliverDown() {
  if (!isActiveAndEnabled()) return;
  held_ = true;
  if (onDown) guardCall(engine().log(), this, "onDown", onDown);
}

void PointerArea::deliverUp() {
  if (!held_) return;
  held_ = false;
  if (onUp) guardCall(engine().log(), this, "onUp", onUp);
}

}  // namespace platform
