/*
 * Works out the capsule in world space from the object's scale, rotation and position.
 */
#include "platform/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"

namespace platform {

WorldShape CapsuleCollider::worldShape() const {
  const Transform& t = gameObject().transform();
  const Vec3 scale = glm::abs(t.lossyScale());
  const float r = std::abs(radius) * std::max(scale.x, scale.z);
  // Half the height less one cap: height 2 and radius 0.5 at scale 1 give 0.5 each way from the
  // middle. Height 0.8 would give -0.1, so it is held at 0.
  const float halfSegment = std::max(0.0f, std::abs(height) * scale.y * 0.5f - r);
  const Vec3 mid(t.worldMatrix() * glm::vec4(center, 1));
  const Vec3 axis = t.rotation() * Vec3(0, 1, 0);
  return WorldCapsule{mid - axis * halfSegment, mid + axis * halfSegment, r};
}

}  // namespace platform
