#pragma once
// The copy of a model that a screen shows in its picture for one opening: made where the
// picture's camera will look, shown, with all its parts on the preview layer, and destroyed
// when the screen closes. A member of the screen's component.
#include "platform/Math.h"
#include "platform/Weak.h"

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace screens {

class PreviewCopy {
 public:
  // Copies model to stand at `at`, turned by rotation; the copy made before it goes first.
  platform::GameObject& make(platform::Engine& engine, const platform::GameObject& model,
                             platform::Vec3 at, platform::Quat rotation);
  // Destroys this opening's copy, if there is one.
  void destroy(platform::Engine& engine);
  // This opening's copy; null while closed.
  platform::GameObject* get() const { return copy_.get(); }

 private:
  platform::Weak<platform::GameObject> copy_;
};

}  // namespace screens
