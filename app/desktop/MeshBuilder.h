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
// as many rings from pole to pole; fewer make a cheaper shape for one small on the screen.
inline constexpr int kFullSegments = 32;
MeshData buildPrimitive(platform::Primitive primitive, int segments = kFullSegments);
// Half the size of the box around a unit shape, which is centred on the origin.
platform::Vec3 primitiveHalfExtent(platform::Primitive primitive);

// The segment counts round shapes are made with, fewest first (a triangle costs a software
// renderer about as much as a few hundred pixels).
inline constexpr int kSegmentLevels[] = {8, 12, 16, 24, kFullSegments};
// The fewest segments of kSegmentLevels whose polygon stays within a pixel of the true outline
// of a round shape of that radius on the screen (radius * (1 - cos(pi / n)) < 1), or the most
// for one too large for any. The edge pass blends the outline over that pixel, and a polygon
// of 24 segments 100 pixels round looks as round as one of 32.
int segmentsFor(float radiusPixels);
// The most pixels a world unit one unit from the eye spans on a screen of that size (pixels)
// under that vertical field of view (degrees): at the view's corners, where the projection
// stretches a shape most (by 1 + the squared tangent of the angle off the view's axis).
float pixelsPerUnit(float fieldOfView, platform::Vec2 screen);
// How many pixels a world unit spans in a view, by where it lies: the projection stretches a
// shape seen at an angle off the view's axis by 1 / its squared cosine, up to pixelsPerUnit's
// at the corners.
class ViewScale {
 public:
  // A view from eye along forward (a unit vector) under that vertical field of view
  // (degrees), on a screen of that size (pixels).
  ViewScale(platform::Vec3 eye, platform::Vec3 forward, float fieldOfView, platform::Vec2 screen);
  platform::Vec3 eye() const { return eye_; }
  // The most pixels a world unit spans anywhere in that ball (at its point nearest the eye and
  // farthest off the axis); infinite with the eye inside it.
  float inBall(platform::Vec3 centre, float radius) const;

 private:
  platform::Vec3 eye_, forward_;
  float onAxis_, atCorners_;  // for a unit one unit from the eye
};
// The radius of the round part of a unit shape placed by that model matrix, in world units
// (the largest, when scaled unevenly); 0 for a box or a plane, which have no segments.
float roundRadius(platform::Primitive primitive, const platform::Mat4& model);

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
