#pragma once
#include "platform/Color.h"
#include "platform/Component.h"

namespace platform {

// A particle effect. A looping effect plays until stopped; a one-shot stops by itself after
// its duration.
class ParticleEffect : public ComponentOf<ParticleEffect> {
 public:
  bool looping = false;
  float duration = 1;
  Color color{1, 1, 1, 1};

  void play();
  void stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  // Seconds since the last play.
  float playTime() const { return playTime_; }
  int playCount() const { return plays_; }
  bool isMoving() const override { return playing_; }

 protected:
  void onUpdate() override;
  void onDisable() override { playing_ = false; }

 private:
  bool playing_ = false;
  float playTime_ = 0;
  int plays_ = 0;
};

}  // namespace platform
