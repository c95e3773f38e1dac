#pragma once
#include <memory>

#include "platform/Collider.h"

namespace platform {

// A capsule standing along its object's y axis: height from end to end, caps included.
// With the object's lossy scale, the radius grows by the larger of x and z and the height by
// y; a height below twice the radius leaves a sphere.
class CapsuleCollider final : public Collider {
 public:
  CapsuleCollider() = default;
  CapsuleCollider(const CapsuleCollider& other)
      : Collider(other), radius(other.radius), height(other.height) {}

  float radius = 0.5f;
  float height = 2;

  WorldShape worldShape() const override;
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<CapsuleCollider>(*this);
  }
};

}  // namespace platform
