#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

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

TEST(SegmentRule, ARoundShapeTakesTheFewestSegmentsThatKeepItWithinHalfAPixelOfItsOutline) {
  const struct {
    float radiusPixels;
    int segments;
  } cases[] = {{0, 8},      {3, 8},      {6.5f, 8}, {6.7f, 12},  {14.5f, 12}, {14.8f, 16},
               {25.9f, 16}, {26.1f, 24}, {58, 24},  {58.6f, 32}, {103, 32},   {4000, 32}};
  for (const auto& c : cases)
    EXPECT_EQ(segmentsFor(c.radiusPixels), c.segments) << c.radiusPixels << " pixels";
  for (float radius = 0; radius < 104; radius += 0.25f) {
    const int segments = segmentsFor(radius);
    EXPECT_LT(offOutline(radius, segments), 0.5f) << radius << " pixels";
    for (const int fewer : kSegmentLevels) {
      if (fewer >= segments) break;
      EXPECT_GE(offOutline(radius, fewer), 0.5f) << radius << " pixels could take " << fewer;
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

}  // namespace
