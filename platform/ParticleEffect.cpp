/*
 * Adds up frame time from each play() and ends a non-looping run once duration is reached.
 */
#include "platform/ParticleEffect.h"

#include "platform/Engine.h"

namespace platform {

void ParticleEffect::play() {
  playing_ = true;
  playTime_ = 0;
  ++plays_;
}

void ParticleEffect::onUpdate() {
  if (!playing_) return;
  playTime_ += engine().deltaTime();
  if (!looping && playTime_ >= duration) playing_ = false;
}

}  // namespace platform
