#pragma once
#include <cstdint>
#include <vector>

#include "platform/Math.h"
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
// facing up. Round shapes have segments around the y axis (a multiple of 4) and a sphere half
// as many rings from pole to pole; fewer make a cheaper shape for one seen from afar.
inline constexpr int kFullSegments = 32;
inline constexpr int kDistantSegments = 16;
MeshData buildPrimitive(platform::Primitive primitive, int segments = kFullSegments);
// Half the size of the box around a unit shape, which is centred on the origin.
platform::Vec3 primitiveHalfExtent(platform::Primitive primitive);

// The edges of a mesh that can show as an outline or a crease, as line vertices for the
// edge pass (Shaders.h): per vertex both ends (3 + 3), the outward normals of the faces on
// either side (3 + 3; a border's other normal is its face's negated) and which end it is (0
// or 1) plus its flags (1). Vertices at the same place count as one, so seams of texture
// coordinates are no edges; edges between faces of one plane are left out.
struct EdgeData {
  static constexpr int kFloatsPerVertex = 13;
  // Flags added to the end: the faces are shaded as one smooth surface (the shading normals
  // agree at both ends), so the edge is never a crease; the first face lies on the side of
  // cross(its normal, second end - first end), which places a border's face.
  static constexpr float kSmooth = 2, kFaceOnCrossSide = 4;
  std::vector<float> vertices;
};
EdgeData buildEdges(const MeshData& mesh);

}  // namespace app
