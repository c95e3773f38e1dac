#pragma once
// Where a screen's picture views its 3D preview from. A preview (the item on its pedestal,
// the bully, the award, the cheering student) stands in the world on the preview layer, which
// the main view leaves out; the front end draws what lies on `layer`, seen from eye towards
// target, into the rectangle of the RawImage on this component's object. That RawImage's
// texture id is kPreviewTexture, so the driver's state shows where a preview is drawn.
#include "platform/Component.h"
#include "platform/Math.h"
#include "screens/ScreenEffects.h"

namespace platform {
class GameObject;
class SceneKit;
}  // namespace platform

namespace screens {

inline constexpr const char* kPreviewTexture = "preview";

class PreviewCamera : public platform::ComponentOf<PreviewCamera> {
 public:
  int layer = kPreviewLayer;
  platform::Vec3 eye{0, 1, -3};
  platform::Vec3 target{0, 1, 0};
  float fieldOfView = 40;  // vertical, in degrees

  // Looks at target from offset away, with that vertical field of view.
  void lookAt(platform::Vec3 at, platform::Vec3 offset, float degrees) {
    target = at;
    eye = at + offset;
    fieldOfView = degrees;
  }
};

// The picture a preview is drawn in: a clear "Preview" RawImage over the whole of parent (a
// preview stage), seen through its camera.
PreviewCamera& previewPicture(platform::SceneKit& kit, platform::GameObject& parent);

}  // namespace screens
