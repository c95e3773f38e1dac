#pragma once
// Spins its object about the world's vertical axis at 10 x Speed degrees per second,
// the other way round when Reverse is set.
#include <cstdint>

#include "platform/Component.h"

namespace Vantorel::Helpers {

class Rotator : public platform::ComponentOf<Rotator> {
 public:
  std::int32_t Speed = 0;
  bool Reverse = false;

 protected:
  void onUpdate() override;
};

}  // namespace Vantorel::Helpers
