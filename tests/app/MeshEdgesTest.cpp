#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/desktop/MeshBuilder.h"
#include "app/desktop/OutlineEdges.h"
#include "app/desktop/StaticBatches.h"

// The edges the edge pass draws outlines from: which way their faces turn, which are one
// smooth surface, on which side a plane's border has its face, and what merged meshes' edges
// carry.
namespace {

using app::EdgeData;
using platform::Primitive;
using platform::Vec3;

struct Edge {
  Vec3 from, to, normal, otherNormal;
  float end;
};

Edge edgeAt(const EdgeData& edges, std::size_t vertex) {
  const float* e = &edges.vertices[vertex * EdgeData::kFloatsPerVertex];
  return {{e[0], e[1], e[2]}, {e[3], e[4], e[5]}, {e[6], e[7], e[8]}, {e[9], e[10], e[11]}, e[12]};
}

std::size_t edgeCount(const EdgeData& edges) {
  return edges.vertices.size() / EdgeData::kFloatsPerVertex / 2;
}

bool isSmooth(const Edge& e) { return static_cast<int>(e.end) & 2; }

TEST(MeshEdges, EveryFaceNormalOfTheClosedShapesPointsOutwards) {
  for (const Primitive primitive : {Primitive::Box, Primitive::Sphere, Primitive::Capsule,
                                    Primitive::Cylinder, Primitive::Cone}) {
    SCOPED_TRACE("primitive " + std::to_string(static_cast<int>(primitive)));
    const EdgeData edges = app::buildEdges(app::buildPrimitive(primitive));
    ASSERT_GT(edgeCount(edges), 0u);
    for (std::size_t i = 0; i < edgeCount(edges) * 2; ++i) {
      const Edge e = edgeAt(edges, i);
      // The shapes are convex and centred on the origin: the middle of an edge lies on the
      // outer side of both its faces.
      const Vec3 middle = 0.5f * (e.from + e.to);
      ASSERT_GT(glm::dot(e.normal, middle), 0) << "edge " << i / 2;
      ASSERT_GT(glm::dot(e.otherNormal, middle), 0) << "edge " << i / 2;
    }
  }
}

TEST(MeshEdges, RoundSurfacesAreSmoothAndTheRimsOfFlatFacesAreNot) {
  const auto smoothShare = [](Primitive primitive) {
    const EdgeData edges = app::buildEdges(app::buildPrimitive(primitive));
    std::size_t smooth = 0;
    for (std::size_t i = 0; i < edgeCount(edges); ++i) smooth += isSmooth(edgeAt(edges, i * 2));
    return static_cast<float>(smooth) / static_cast<float>(edgeCount(edges));
  };
  EXPECT_EQ(smoothShare(Primitive::Box), 0);
  EXPECT_EQ(smoothShare(Primitive::Sphere), 1);
  EXPECT_EQ(smoothShare(Primitive::Capsule), 1);
  // The side of a cylinder is smooth, its two rims (a segment each of the three rings of
  // edges: bottom rim, side lines, top rim) are creases.
  EXPECT_NEAR(smoothShare(Primitive::Cylinder), 1.0f / 3, 1e-6f);
}

TEST(MeshEdges, APlanesBordersSayOnWhichSideTheirFaceLies) {
  const EdgeData edges = app::buildEdges(app::buildPrimitive(Primitive::Plane));
  ASSERT_EQ(edgeCount(edges), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const Edge e = edgeAt(edges, i * 2);
    EXPECT_EQ(e.otherNormal, -e.normal);
    const float side = static_cast<int>(e.end) & 4 ? 1.0f : -1.0f;
    // The plane's centre, the origin, is inside its face.
    EXPECT_GT(side * glm::dot(glm::cross(e.normal, e.to - e.from), -e.from), 0) << "edge " << i;
  }
}

TEST(MeshEdges, MergedEdgesAreInWorldSpaceWithTheirMeshsColourAndEmission) {
  app::SceneMesh box;
  const int id = 0;
  box.id = &id;
  box.model = glm::scale(glm::translate(platform::Mat4(1), Vec3(4, 1, 2)), Vec3(2));
  box.color = {0.2f, 0.4f, 0.6f, 1};
  box.emission = 0.25f;
  app::StaticBatches batches;
  batches.update({box});
  const auto& edges = batches.cells().begin()->second.flat.at(0).edges;
  constexpr int kStride = app::StaticBatches::kFloatsPerEdgeVertex;
  ASSERT_EQ(edges.size(), 12u * 2 * kStride) << "a box has twelve edges";
  for (std::size_t i = 0; i < edges.size(); i += kStride) {
    EXPECT_NEAR(std::abs(edges[i] - 4), 1, 1e-5f) << "the box spans x from 3 to 5";
    const std::vector<float> look(edges.begin() + static_cast<long>(i) + 13,
                                  edges.begin() + static_cast<long>(i) + kStride);
    EXPECT_EQ(look, (std::vector<float>{0.2f, 0.4f, 0.6f, 1, 0.25f}));
  }
}

}  // namespace

namespace {

using app::EdgeData;
using platform::Primitive;
using platform::Vec3;

// The middles of the outline edges of a unit shape seen from eye.
std::vector<Vec3> outlineMiddles(Primitive primitive, Vec3 eye) {
  const EdgeData edges = app::buildEdges(app::buildPrimitive(primitive));
  std::vector<float> outline;
  app::appendOutlines(edges.vertices, EdgeData::kFloatsPerVertex, eye, outline);
  std::vector<Vec3> middles;
  for (std::size_t i = 0; i < outline.size(); i += 2 * EdgeData::kFloatsPerVertex) {
    const float* e = &outline[i];
    middles.push_back(0.5f * (Vec3(e[0], e[1], e[2]) + Vec3(e[3], e[4], e[5])));
  }
  return middles;
}

TEST(OutlineEdges, ABoxSeenFaceOnShowsTheRimOfThatFaceAndFromACornerAHexagon) {
  const std::vector<Vec3> faceOn = outlineMiddles(Primitive::Box, {10, 0, 0});
  ASSERT_EQ(faceOn.size(), 4u);
  for (const Vec3& m : faceOn) EXPECT_FLOAT_EQ(m.x, 0.5f) << "on the face towards the eye";
  const std::vector<Vec3> corner = outlineMiddles(Primitive::Box, {10, 10, 10});
  ASSERT_EQ(corner.size(), 6u);
  for (const Vec3& m : corner)
    EXPECT_FALSE(m.x > 0 && m.y > 0 && m.z > 0) << "no edge of the corner towards the eye";
}

TEST(OutlineEdges, ASphereShowsOnlyTheRingAroundItAsSeenAndEveryEdgeCarriesOver) {
  const Vec3 eye(0, 0, -20);
  const std::vector<Vec3> ring = outlineMiddles(Primitive::Sphere, eye);
  const EdgeData all = app::buildEdges(app::buildPrimitive(Primitive::Sphere));
  EXPECT_LT(ring.size() * 10, all.vertices.size() / EdgeData::kFloatsPerVertex / 2)
      << "a small share of the edges";
  ASSERT_GE(ring.size(), 32u) << "at least one edge for each segment around";
  for (const Vec3& m : ring)
    EXPECT_LT(std::abs(glm::dot(glm::normalize(m), glm::normalize(-eye))), 0.2f)
        << "near the plane facing the eye";
  // An edge is copied whole, whatever the layout carries after EdgeData's floats.
  std::vector<float> wide;
  for (std::size_t v = 0; v < all.vertices.size(); v += EdgeData::kFloatsPerVertex) {
    wide.insert(wide.end(), all.vertices.begin() + static_cast<long>(v),
                all.vertices.begin() + static_cast<long>(v) + EdgeData::kFloatsPerVertex);
    wide.insert(wide.end(), {0.1f, 0.2f, 0.3f, 1, 0.5f});
  }
  std::vector<float> outline;
  app::appendOutlines(wide, EdgeData::kFloatsPerVertex + 5, eye, outline);
  ASSERT_EQ(outline.size(), ring.size() * 2 * (EdgeData::kFloatsPerVertex + 5));
  EXPECT_EQ(outline[EdgeData::kFloatsPerVertex + 4], 0.5f);
}

}  // namespace
