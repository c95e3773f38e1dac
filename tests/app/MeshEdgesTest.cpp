#include <gtest/gtest.h>

#include <string>

#include "app/desktop/MeshBuilder.h"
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
