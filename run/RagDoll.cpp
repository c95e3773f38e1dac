#include "run/RagDoll.h"

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace Vantorel::Managers {

void RagDoll::onStart() { time = engine().random().range(1.0f, 4.0f); }

void RagDoll::onUpdate() {
  counter += engine().deltaTime();
  if (counter <= time) return;
  // Every frame from then on, so that nothing switches it back on.
  if (auto* animator = gameObject().getComponent<platform::Animator>()) animator->setEnabled(false);
}

}  // namespace Vantorel::Managers
