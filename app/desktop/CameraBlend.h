#pragma once
#include <memory>

#include "platform/Math.h"

namespace platform {
class VirtualCamera;
}

namespace app {

// What the main view looks through: the live virtual camera, eased over from the previous
// view (0.5 s, smoothstep) whenever the live camera changes.
// The first frame takes its view as it is; with no live camera the view eases to a fixed
// default.
class CameraBlend {
 public:
  struct View {
    platform::Vec3 eye{0, 6, -10};
    platform::Vec3 target{0, 0, 0};
    float fieldOfView = 50;  // vertical, degrees
  };
  static constexpr float kBlendSeconds = 0.5f;

  // The view for this frame, frameTime seconds after the last one.
  View update(const platform::VirtualCamera* live, float frameTime);
  // A blend is under way: the next frames show the view moving.
  bool isBlending() const { return elapsed_ < kBlendSeconds; }

 private:
  const platform::VirtualCamera* camera_ = nullptr;
  std::weak_ptr<const void> cameraToken_;
  bool started_ = false;
  View from_;
  View shown_;
  float elapsed_ = kBlendSeconds;
};

}  // namespace app
