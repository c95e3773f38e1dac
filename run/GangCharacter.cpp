/*
 * Keeps a gang member behind the student and picks its animation from its own movement. onUpdate
 * measures before it moves, so it sees the step taken in the frame before.
 */
#include "run/GangCharacter.h"

#include <cmath>

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"
#include "run/Character.h"

namespace Vantorel::Managers {

namespace {
// Moves smaller than this on x count as standing still.
constexpr float kWalkThreshold = 0.01f;
}  // namespace

void GangCharacter::moveBehindCharacter() {
  if (!Character) return;
  platform::Vec3 position = gameObject().transform().position();
  position.x = Character->gameObject().transform().position().x - 1;
  gameObject().transform().setPosition(position);
}

void GangCharacter::onStart() {
  animator = gameObject().getComponent<platform::Animator>();
  lastPos = gameObject().transform().position();
}

void GangCharacter::onUpdate() {
  const platform::Vec3 position = gameObject().transform().position();
  walking = std::abs(position.x - lastPos.x) > kWalkThreshold;
  // The reference point stays put while standing, so slow movement adds up: at 0.004 a frame the
  // third frame reaches 0.012, passes the threshold and counts as walking.
  if (walking) lastPos = position;
  // Playing the state already playing would restart it.
  const char* state = walking ? "Walk" : "Idle";
  if (animator && animator->currentState() != state) animator->play(state);
  moveBehindCharacter();
}

void GangCharacter::remapReferences(platform::ReferenceMap& map) {
  map(Character);
  map(animator);
}

}  // namespace Vantorel::Managers
