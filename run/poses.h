#pragma once
// Holds a figure in one of the pose animations: sets the integer animation parameter "pose"
// at start. A value outside 1 to 12 picks one of poses 1 to 11 at random.
#include <cstdint>

#include "platform/Component.h"

namespace Vantorel::Managers {

class poses : public platform::ComponentOf<poses> {
 public:
  std::int32_t pose = 0;

 protected:
  void onStart() override;
};

}  // namespace Vantorel::Managers
