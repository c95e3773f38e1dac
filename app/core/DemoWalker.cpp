/*
 * Moves its object along x while the press area is held, shows the progress on a slider and counts
 * button presses, doing without whichever widgets are not linked.
 */
#include "app/core/DemoWalker.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/PointerArea.h"
#include "platform/Slider.h"
#include "platform/Text.h"

namespace app {

void DemoWalker::countPress() {
  ++presses_;
  if (counterText) counterText->text = "Presses: " + std::to_string(presses_);
}

bool DemoWalker::isMoving() const { return pressArea && pressArea->isHeld(); }

void DemoWalker::onUpdate() {
  auto& t = gameObject().transform();
  if (pressArea && pressArea->isHeld()) {
    auto p = t.localPosition();
    // At speed 2.2 a 0.1 s frame adds 0.22; min stops the walk exactly at trackLength.
    p.x = std::min(trackLength, p.x + speed * engine().deltaTime());
    t.setLocalPosition(p);
  }
  if (progress) progress->setValue(t.localPosition().x / trackLength);
}

}  // namespace app
