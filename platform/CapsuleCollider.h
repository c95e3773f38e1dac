#pragma once
#include <memory>

#include "platform/Collider.h"

namespace platform {

// A capsule standing along its object's y axis: height from end to end, caps included.
// With the object's lossy scale, the radius grows by the larger of x and z and the height by
// y; a height below twice the radius leaves a sphere.
class CapsuleCollider final : public ComponentOf<CapsuleCollider, Collider> {
 public:
  CapsuleCollider() = default;
  CapsuleCollider(const CapsuleCollider& other)
      : ComponentOf(other), radius(other.radius), height(other.height) {}

  float radius = 0.5f;
  float height = 2;

  WorldShape worldShape() const override;
};

}  // namespace platform
