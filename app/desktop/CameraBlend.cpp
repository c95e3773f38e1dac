/*
 * Gives the main view for each frame by easing from the view last shown to the live camera's
 * current one.
 */
#include "app/desktop/CameraBlend.h"

#include <algorithm>

#include "platform/VirtualCamera.h"

namespace app {

CameraBlend::View CameraBlend::update(const platform::VirtualCamera* live, float frameTime) {
  View wanted;
  if (live) wanted = {live->eyePosition(), live->targetPosition(), live->fieldOfView};
  // The token tells a new camera from a destroyed one that had the same address.
  const bool same = live == camera_ && (!live || !cameraToken_.expired());
  if (!same) {
    camera_ = live;
    cameraToken_ = live ? live->lifetimeToken() : std::weak_ptr<const void>{};
    // Starting from what is on screen avoids a jump when a blend is interrupted.
    from_ = shown_;
    elapsed_ = started_ ? 0 : kBlendSeconds;
  } else {
    elapsed_ = std::min(kBlendSeconds, elapsed_ + frameTime);
  }
  started_ = true;
  const float t = elapsed_ / kBlendSeconds;
  // A quarter of the way in time gives 0.15625.
  const float s = t * t * (3 - 2 * t);
  shown_.eye = glm::mix(from_.eye, wanted.eye, s);
  shown_.target = glm::mix(from_.target, wanted.target, s);
  shown_.fieldOfView = from_.fieldOfView + (wanted.fieldOfView - from_.fieldOfView) * s;
  return shown_;
}

}  // namespace app
