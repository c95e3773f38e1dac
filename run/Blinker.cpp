/*
 * Switches Target on and off in a repeating cycle, judged from the total elapsed time, so a long
 * frame doesn't shift later blinks.
 */
#include "run/Blinker.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/FrameTime.h"
#include "platform/ReferenceMap.h"

namespace Vantorel::Helpers {

bool Blinker::isOnAt(double seconds) const {
  const double cycle = static_cast<double>(OnTime) + OffTime;
  if (!(cycle > 0)) return OnTime > 0;
  double into = std::fmod(seconds + Offset, cycle);
  // fmod keeps the sign: with OnTime 1, OffTime 2 and Offset -0.5, time 0 gives -0.5, wrapped to
  // 2.5, which is off.
  if (into < 0) into += cycle;
  return into < OnTime;
}

void Blinker::onStart() { Target->setActive(isOnAt(0)); }

void Blinker::onUpdate() {
  elapsed_ += platform::wholeFrameTime(engine().deltaTime());
  const bool on = isOnAt(elapsed_);
  if (Target->activeSelf() != on) Target->setActive(on);
}

void Blinker::remapReferences(platform::ReferenceMap& map) { map(Target); }

}  // namespace Vantorel::Helpers
