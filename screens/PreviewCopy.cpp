/*
 * Keeps hold of at most one copy of a model: making a new one first destroys the old.
 */
#include "screens/PreviewCopy.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "screens/ScreenEffects.h"

namespace screens {

platform::GameObject& PreviewCopy::make(platform::Engine& engine, const platform::GameObject& model,
                                        platform::Vec3 at, platform::Quat rotation) {
  destroy(engine);
  platform::GameObject& copy = engine.instantiate(model, at, rotation);
  copy.setActive(true);
  copy.setLayerRecursively(kPreviewLayer);
  copy_ = &copy;
  return copy;
}

void PreviewCopy::destroy(platform::Engine& engine) {
  // The weak reference yields null if the copy was already destroyed elsewhere, and then there is
  // nothing to do.
  if (auto* copy = copy_.get()) engine.destroy(*copy);
  copy_ = {};
}

}  // namespace screens
