#include "platform/BoxCollider.h"

#include "platform/GameObject.h"

namespace platform {

WorldShape BoxCollider::worldShape() const {
  const Mat4 m = gameObject().transform().worldMatrix();
  const Vec3 mid(m * glm::vec4(center, 1));
  const Vec3 half = glm::abs(size) * 0.5f;
  // How far the turned corners reach along each world axis.
  const Vec3 reach =
      glm::abs(Vec3(m[0])) * half.x + glm::abs(Vec3(m[1])) * half.y + glm::abs(Vec3(m[2])) * half.z;
  return WorldBox{mid - reach, mid + reach};
}

}  // namespace platform
