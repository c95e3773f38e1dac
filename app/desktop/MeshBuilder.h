#pragma once
#include <cstdint>
#include <vector>

#include "platform/MeshRenderer.h"

namespace app {

// A triangle mesh: per vertex position (3), outward normal (3) and texture coordinate (2).
struct MeshData {
  static constexpr int kFloatsPerVertex = 8;
  std::vector<float> vertices;
  std::vector<std::uint32_t> indices;
};

// The unit shapes of MeshRenderer, centred on the origin: box 1x1x1; capsule, cylinder and
// cone 1 wide and 2 tall along y (the cone's tip at the top); sphere 1 wide; plane 10x10 in xz
// facing up.
MeshData buildPrimitive(platform::Primitive primitive);

}  // namespace app
