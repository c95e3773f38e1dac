#include "screens/PreviewCamera.h"

#include "platform/GameObject.h"
#include "platform/RawImage.h"
#include "platform/RectTransform.h"
#include "platform/SceneKit.h"

namespace screens {

PreviewCamera& previewPicture(platform::SceneKit& kit, platform::GameObject& parent) {
  auto& picture = kit.rawImage(parent, "Preview", {kPreviewTexture}, {0.5f, 0.5f}, {0, 0});
  picture.gameObject().getComponent<platform::RectTransform>()->setStretched();
  picture.color = platform::Color::clear();  // the stage shows through where nothing is drawn
  return picture.gameObject().addComponent<PreviewCamera>();
}

}  // namespace screens
