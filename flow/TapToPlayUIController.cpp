/*
 * Pulses the prompt by stepping both alphas each frame; it reads no input.
 */
#include "flow/TapToPlayUIController.h"

#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/ReferenceMap.h"
#include "platform/Text.h"

namespace Vantorel::Managers {

void TapToPlayUIController::onStart() {
  BackImage->color.a = 0.2f;
  Text->color.a = 0.2f;
}

void TapToPlayUIController::onUpdate() {
  // Between the limits the direction is kept. The test precedes the step, so alpha may pass a
  // limit by one frame's step: 0.71 is reached, then the next frame turns it down.
  if (BackImage->color.a > 0.7f) FadeIn = false;
  if (BackImage->color.a < 0.2f) FadeIn = true;
  const float step = FadeIn ? engine().deltaTime() : -engine().deltaTime();
  BackImage->color.a += step;
  Text->color.a += step;
}

void TapToPlayUIController::remapReferences(platform::ReferenceMap& map) {
  map(BackImage);
  map(Text);
}

}  // namespace Vantorel::Managers
