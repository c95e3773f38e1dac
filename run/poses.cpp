#include "run/poses.h"

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace Vantorel::Managers {

namespace {
constexpr std::int32_t kLastPose = 12;
// Pose 12 is used only where it is set on purpose.
constexpr std::int32_t kLastRandomPose = 11;
}  // namespace

void poses::onStart() {
  if (pose <= 0 || pose > kLastPose) pose = engine().random().range(1, kLastRandomPose + 1);
  if (auto* animator = gameObject().getComponent<platform::Animator>())
    animator->setInteger("pose", pose);
}

}  // namespace Vantorel::Managers
