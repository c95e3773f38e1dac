#include "screens/PreviewCamera.h"

#include "platform/GameObject.h"
#include "platform/RawImage.h"
#include "platform/RectTransform.h"
#include "platform/ReferenceMap.h"
#include "platform/SceneKit.h"

namespace screens {

void PreviewCamera::lookAt(platform::Vec3 at, platform::Vec3 offset, float degrees) {
  target = at;
  eye = at + offset;
  fieldOfView = degrees;
  framing_ = true;
  showSign(false);
}

void PreviewCamera::onDisable() {
  // The next opening frames its own preview, or shows the sign when it has none.
  framing_ = false;
  showSign(true);
}

void PreviewCamera::showSign(bool shown) {
  if (Sign && !Sign->isPendingDestroy()) Sign->setActive(shown);
}

void PreviewCamera::remapReferences(platform::ReferenceMap& map) { map(Sign); }

PreviewCamera& previewPicture(platform::SceneKit& kit, platform::GameObject& parent) {
  auto& picture = kit.rawImage(parent, "Preview", {kPreviewTexture}, {0.5f, 0.5f}, {0, 0});
  picture.gameObject().getComponent<platform::RectTransform>()->setStretched();
  // As drawn: the picture is clear where nothing stands, so the stage shows through.
  picture.color = platform::Color::white();
  auto& camera = picture.gameObject().addComponent<PreviewCamera>();
  camera.Sign = parent.findChild("Sign");
  return camera;
}

}  // namespace screens
