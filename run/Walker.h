#pragma once
// A passer-by's walk: moves its object the way its figure faces (its own x axis) at Speed
// units per second, with a small bounce at every step, playing "Walk" on its animation
// controller; once it has gone Distance units it leaves the scene, so a corridor that keeps
// spawning passers-by does not fill up.
#include "platform/Component.h"

namespace Vantorel::Helpers {

class Walker : public platform::ComponentOf<Walker> {
 public:
  float Speed = 1.2f;
  float Distance = 120;

 protected:
  void onStart() override;
  void onUpdate() override;

 private:
  float walked_ = 0;
  float baseY_ = 0;
};

}  // namespace Vantorel::Helpers
