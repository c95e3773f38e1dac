#pragma once
// Where a screen's picture views its 3D preview from. A preview (the item on its pedestal,
// the bully, the award, the cheering student) stands in the world on the preview layer, which
// the main view leaves out; the front end draws what lies on `layer`, seen from eye towards
// target, into the rectangle of the RawImage on this component's object, while the picture
// frames something. That RawImage's texture id is kPreviewTexture, so the driver's state shows
// where a preview is drawn.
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
  // What the stage shows while the picture frames nothing (its emoji sign); hidden meanwhile.
  platform::GameObject* Sign = nullptr;

  // Frames what stands at `at`, seen from offset away with that vertical field of view, until
  // the picture is hidden: a screen calls it at each opening that has a preview to show.
  void lookAt(platform::Vec3 at, platform::Vec3 offset, float degrees);
  // Whether the front end draws the preview: lookAt was called since the picture last hid.
  bool isFraming() const { return framing_; }

  void remapReferences(platform::ReferenceMap& map) override;

 protected:
  void onDisable() override;

 private:
  void showSign(bool shown);

  bool framing_ = false;
};

// The picture a preview is drawn in: a "Preview" RawImage over the whole of parent (a preview
// stage, whose "Sign" it stands in for), seen through its camera.
PreviewCamera& previewPicture(platform::SceneKit& kit, platform::GameObject& parent);

}  // namespace screens
