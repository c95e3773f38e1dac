#pragma once
#include <memory>

#include "platform/Collider.h"

namespace platform {

// A box of the given size around center, turned and scaled with its object. In world space
// it counts as the axis-aligned box around its turned corners.
class BoxCollider final : public ComponentOf<BoxCollider, Collider> {
 public:
  BoxCollider() = default;
  BoxCollider(const BoxCollider& other) : ComponentOf(other), size(other.size) {}

  Vec3 size{1, 1, 1};

  WorldShape worldShape() const override;
};

}  // namespace platform
