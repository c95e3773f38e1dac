#include "app/desktop/OutlineEdges.h"

namespace app {

void appendOutlines(const std::vector<float>& edges, int floatsPerVertex, platform::Vec3 eye,
                    std::vector<float>& out) {
  const auto perEdge = static_cast<std::size_t>(2 * floatsPerVertex);
  for (std::size_t i = 0; i + perEdge <= edges.size(); i += perEdge) {
    const float* e = &edges[i];
    // Towards the eye from the edge's middle; the normals need no unit length for the signs.
    const float x = eye.x - 0.5f * (e[0] + e[3]), y = eye.y - 0.5f * (e[1] + e[4]),
                z = eye.z - 0.5f * (e[2] + e[5]);
    const bool facing = e[6] * x + e[7] * y + e[8] * z > 0;
    const bool otherFacing = e[9] * x + e[10] * y + e[11] * z > 0;
    if (facing != otherFacing) out.insert(out.end(), e, e + perEdge);
  }
}

}  // namespace app
