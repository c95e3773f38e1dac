#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <utility>

#include "app/desktop/MeshBuilder.h"

namespace {

using app::kSegmentLevels;
using app::segmentsFor;
using platform::Primitive;

// How far the polygon of that many segments lies inside the outline of a round shape of that
// radius on the screen, in pixels.
float offOutline(float radiusPixels, int segments) {
  return radiusPixels * (1 - std::cos(3.14159265f / static_cast<float>(segments)));
}

TEST(SegmentRule, ARoundShapeTakesTheFewestSegmentsThatKeepItWithinAPixelOfItsOutline) {
  const struct {
    float radiusPixels;
    int segments;
  } cases[] = {{0, 8},      {6, 8},      {13, 8},      {13.3f, 12},  {29.2f, 12}, {29.5f, 16},
               {51.9f, 16}, {52.2f, 24}, {116.5f, 24}, {117.2f, 32}, {207, 32},   {4000, 32}};
  for (const auto& c : cases)
    EXPECT_EQ(segmentsFor(c.radiusPixels), c.segments) << c.radiusPixels << " pixels";
  for (float radius = 0; radius < 207.5f; radius += 0.25f) {
    const int segments = segmentsFor(radius);
    EXPECT_LT(offOutline(radius, segments), 1) << radius << " pixels";
    for (const int fewer : kSegmentLevels) {
      if (fewer >= segments) break;
      EXPECT_GE(offOutline(radius, fewer), 1) << radius << " pixels could take " << fewer;
    }
  }
}

TEST(SegmentRule, TheScaleOfTheViewIsTakenWhereItStretchesShapesMostAtTheCorners) {
  // A square view 90 degrees high: the axis shows 640 pixels a unit one unit off; a corner,
  // at a tangent of the square root of 2, three times that.
  EXPECT_NEAR(app::pixelsPerUnit(90, {1280, 1280}), 1920, 0.5f);
  // The corridor's view: the narrower the field, the larger the scale.
  EXPECT_NEAR(app::pixelsPerUnit(55, {720, 1280}), 1668, 2);
  EXPECT_GT(app::pixelsPerUnit(45, {720, 1280}), app::pixelsPerUnit(55, {720, 1280}));
}

TEST(SegmentRule, TheScaleAtABallGrowsOffTheViewsAxisUpToTheCornersAndNearerTheEye) {
  // The corridor's view from the origin along +z: 1,229 pixels a unit one unit off on the axis.
  const app::ViewScale view({0, 0, 0}, {0, 0, 1}, 55, {720, 1280});
  const float axis = 640 / std::tan(27.5f * 3.14159265f / 180);
  EXPECT_NEAR(view.inBall({0, 0, 10}, 0), axis / 10, 0.01f);
  EXPECT_NEAR(view.inBall({0, 0, 10}, 2), axis / (1 - 0.2f * 0.2f) / 8, 0.01f)
      << "at its nearest point, as far off the axis as it reaches (a sine of 0.2)";
  // 30 degrees off the axis, and as far again for a ball that reaches 30 degrees wide.
  const float cos30 = std::cos(3.14159265f / 6);
  EXPECT_NEAR(view.inBall({5, 0, 10 * cos30}, 0), axis / (cos30 * cos30) / 10, 0.01f);
  EXPECT_NEAR(view.inBall({0, 0, 10}, 5), axis / (cos30 * cos30) / 5, 0.01f);
  const float corners = app::pixelsPerUnit(55, {720, 1280});
  EXPECT_NEAR(view.inBall({10, 0, 0.1f}, 0), corners / 10, 0.01f) << "beside the eye";
  EXPECT_NEAR(view.inBall({0, 0, -10}, 0), corners / 10, 0.01f) << "behind it";
  EXPECT_TRUE(std::isinf(view.inBall({0, 0, 1}, 1.5f))) << "around the eye";
}

TEST(SegmentRule, TheRadiusOfARoundPartFollowsItsScaleAndTurnAndBoxesHaveNone) {
  const platform::Mat4 model = glm::scale(
      glm::rotate(glm::translate(platform::Mat4(1), {3, 1, 2}), 0.7f, {0, 1, 0}), {0.2f, 3, 0.4f});
  EXPECT_NEAR(app::roundRadius(Primitive::Sphere, model), 1.5f, 1e-5f);
  EXPECT_NEAR(app::roundRadius(Primitive::Capsule, model), 1.5f, 1e-5f) << "its caps, 3 tall";
  EXPECT_NEAR(app::roundRadius(Primitive::Cylinder, model), 0.2f, 1e-5f) << "its circle";
  EXPECT_NEAR(app::roundRadius(Primitive::Cone, model), 0.2f, 1e-5f);
  EXPECT_EQ(app::roundRadius(Primitive::Box, model), 0);
  EXPECT_EQ(app::roundRadius(Primitive::Plane, model), 0);
}

TEST(Primitives, EveryShapeAtEveryLevelIsClosedOfTrianglesThatCoverSomeArea) {
  for (const Primitive shape : {Primitive::Box, Primitive::Sphere, Primitive::Capsule,
                                Primitive::Cylinder, Primitive::Cone})
    for (const int segments : kSegmentLevels) {
      SCOPED_TRACE(testing::Message()
                   << "shape " << static_cast<int>(shape) << ", " << segments << " segments");
      const app::MeshData mesh = app::buildPrimitive(shape, segments);
      const auto place = [&](std::uint32_t index) {
        const float* v = &mesh.vertices[index * app::MeshData::kFloatsPerVertex];
        return std::array<long, 3>{std::lround(v[0] * 1e4f), std::lround(v[1] * 1e4f),
                                   std::lround(v[2] * 1e4f)};
      };
      std::map<std::pair<std::array<long, 3>, std::array<long, 3>>, int> sides;
      for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        std::array<long, 3> corner[3];
        for (int k = 0; k < 3; ++k) corner[k] = place(mesh.indices[t + k]);
        ASSERT_TRUE(corner[0] != corner[1] && corner[1] != corner[2] && corner[0] != corner[2])
            << "triangle " << t / 3 << " is a line";
        for (int k = 0; k < 3; ++k) ++sides[std::minmax(corner[k], corner[(k + 1) % 3])];
      }
      for (const auto& [side, count] : sides) ASSERT_EQ(count, 2) << "every side has two faces";
    }
}

TEST(Primitives, EveryTriangleShowsItsFrontFromOutsideSoBackFacesCanBeCulled) {
  // The views are left-handed: a triangle is seen counter-clockwise from the side where the
  // right-handed cross product of its sides points away. A plane is seen from both sides.
  for (const Primitive shape : {Primitive::Box, Primitive::Sphere, Primitive::Capsule,
                                Primitive::Cylinder, Primitive::Cone})
    for (const int segments : kSegmentLevels) {
      const app::MeshData mesh = app::buildPrimitive(shape, segments);
      const auto at = [&](std::uint32_t index, int offset) {
        const float* v = &mesh.vertices[index * app::MeshData::kFloatsPerVertex + offset];
        return platform::Vec3(v[0], v[1], v[2]);
      };
      for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        const platform::Vec3 turn = glm::cross(at(b, 0) - at(a, 0), at(c, 0) - at(a, 0));
        ASSERT_LT(glm::dot(turn, at(a, 3) + at(b, 3) + at(c, 3)), 0)
            << "shape " << static_cast<int>(shape) << ", " << segments << " segments: triangle "
            << t / 3 << " shows its back from outside";
      }
    }
}

}  // namespace
