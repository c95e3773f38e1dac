#pragma once
#include <glm/gtc/matrix_access.hpp>

#include "platform/Math.h"

namespace app {

// The six planes of a view, to leave out what cannot show.
class Frustum {
 public:
  explicit Frustum(const platform::Mat4& viewProjection) {
    const glm::vec4 row[4] = {glm::row(viewProjection, 0), glm::row(viewProjection, 1),
                              glm::row(viewProjection, 2), glm::row(viewProjection, 3)};
    for (int i = 0; i < 3; ++i) {
      planes_[2 * i] = row[3] + row[i];
      planes_[2 * i + 1] = row[3] - row[i];
    }
    for (auto& p : planes_) p /= glm::length(glm::vec3(p));
  }
  // False only when the ball lies wholly outside one of the planes.
  bool mayShow(platform::Vec3 centre, float radius) const {
    for (const auto& p : planes_)
      if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    return true;
  }

 private:
  glm::vec4 planes_[6];
};

}  // namespace app
