/*
 * Checks how meshes that stand still are merged into batches, cell by cell, and which cells and
 * levels of detail a view then gets. A test hands a frame's meshes to update, which returns those
 * to draw alone, and then reads the merged cells. Boxes and planes sit in a cell's flat batches,
 * while round shapes sit in variants with fewer and fewer segments, which are made on demand. A
 * cell's version number shows whether it was rebuilt. Settling is counted in calls to update, so
 * tests that call it repeatedly depend on the exact number of calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/desktop/MeshBuilder.h"
#include "app/desktop/StaticBatches.h"

namespace {

using app::SceneMesh;
using app::StaticBatches;
using platform::Primitive;
using platform::Vec3;

// Ids that stand for the mesh renderers of a scene.
const int kIds[4] = {};

// The id is the address of one element of kIds, so which must be 0 to 3, and two meshes in one
// scene need different values. The scale applies about the box's own centre: at x 4 with scale 2
// it spans 3 to 5.
SceneMesh boxAt(int which, Vec3 at, Vec3 scale = Vec3(1)) {
  SceneMesh mesh;
  mesh.id = &kIds[which];
  mesh.model = glm::scale(glm::translate(platform::Mat4(1), at), scale);
  mesh.color = {0.5f, 0.6f, 0.7f, 1};
  return mesh;
}

// The meshes merged in the cells: their boxes and planes, and their round shapes at full
// detail.
std::size_t meshesIn(StaticBatches& batches) {
  std::size_t count = 0;
  for (const auto& [key, cell] : batches.cells()) {
    for (const auto& batch : cell.flat) count += batch.meshCount;
    // Each variant merges the same round meshes again at another detail, so only variant 0 is
    // counted; adding them all would count a mesh several times. Asking for a variant may build
    // it, which is why the batches are not passed as const.
    if (!cell.variants.empty())
      for (const auto& batch : batches.variantOf(key, 0).batches) count += batch.meshCount;
  }
  return count;
}

// A corridor's worth: three boxes in the cell at the origin and one far down the x axis.
struct Corridor {
  StaticBatches batches;
  std::vector<SceneMesh> meshes{boxAt(0, {1, 0, 1}), boxAt(1, {2, 0, 1}), boxAt(2, {3, 1, 1}),
                                boxAt(3, {45, 0, 1})};

  std::vector<const SceneMesh*> frame() { return batches.update(meshes); }
  std::uint64_t versionOfCellAtOrigin() const {
    // The lookup throws if the cell is gone, so tests that use it keep at least one mesh near the
    // origin.
    return batches.cells().at(StaticBatches::CellKey{0, 0, 0}).version;
  }
};

TEST(StaticBatches, AScenesFirstFrameIsMergedCellByCellAndStillFramesRebuildNothing) {
  Corridor corridor;
  EXPECT_TRUE(corridor.frame().empty()) << "no mesh is left to draw alone";
  ASSERT_EQ(corridor.batches.cells().size(), 2u);
  EXPECT_EQ(meshesIn(corridor.batches), 4u);
  const auto version = corridor.versionOfCellAtOrigin();
  // The same meshes again and again must leave the version alone; a rebuild on any of the hundred
  // frames would change it.
  for (int i = 0; i < 100; ++i) corridor.frame();
  EXPECT_EQ(corridor.versionOfCellAtOrigin(), version);
}

// One way to alter a mesh, with the words that name it in a failure message.
struct Change {
  const char* what;
  std::function<void(SceneMesh&)> apply;
};

TEST(StaticBatches, AMeshThatChangesLeavesItsCellWhichIsRebuiltAndComesBackOnceStill) {
  const Change changes[] = {
      {"moves", [](SceneMesh& m) { m.model = glm::translate(m.model, Vec3(0.1f, 0, 0)); }},
      {"turns", [](SceneMesh& m) { m.model = glm::rotate(m.model, 0.3f, Vec3(0, 1, 0)); }},
      {"takes another colour", [](SceneMesh& m) { m.color.r = 1; }},
      {"glows", [](SceneMesh& m) { m.emission = 0.5f; }},
      {"takes another shape", [](SceneMesh& m) { m.primitive = Primitive::Sphere; }},
      {"takes a picture", [](SceneMesh& m) { m.texture.id = "picture-banner"; }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(std::string("the mesh ") + change.what);
    // A fresh corridor for each change, so that one change cannot leave a mesh unsettled for the
    // next.
    Corridor corridor;
    corridor.frame();
    const auto version = corridor.versionOfCellAtOrigin();
    // The middle one of the three boxes near the origin, so its cell has to be rebuilt but does
    // not go away.
    change.apply(corridor.meshes[1]);
    const auto loose = corridor.frame();
    ASSERT_EQ(loose.size(), 1u);
    EXPECT_EQ(loose[0]->id, corridor.meshes[1].id);
    EXPECT_NE(corridor.versionOfCellAtOrigin(), version);
    // Still merged are its two neighbours and the box in the far cell.
    EXPECT_EQ(meshesIn(corridor.batches), 3u);

    // Starts at 1 because the frame of the change was the first one drawn alone. If kSettleFrames
    // were 3, the mesh would be alone on that frame and two more, then merged on the next.
    for (int i = 1; i < StaticBatches::kSettleFrames; ++i)
      ASSERT_EQ(corridor.frame().size(), 1u) << "still drawn alone after " << i << " frames";
    EXPECT_TRUE(corridor.frame().empty()) << "back in its cell once still";
    EXPECT_EQ(meshesIn(corridor.batches), 4u);
  }
}

TEST(StaticBatches, AMeshThatHidesOrGoesIsTakenOutOfItsCellAndAnEmptyCellGoes) {
  Corridor corridor;
  corridor.frame();
  const auto version = corridor.versionOfCellAtOrigin();
  // Erasing the first mesh shifts the others in the vector, but each keeps its id, so they stay
  // merged and none comes back to be drawn alone.
  corridor.meshes.erase(corridor.meshes.begin());
  EXPECT_TRUE(corridor.frame().empty());
  EXPECT_NE(corridor.versionOfCellAtOrigin(), version);
  EXPECT_EQ(meshesIn(corridor.batches), 3u);

  corridor.meshes.pop_back();  // the only mesh of the far cell
  corridor.frame();
  EXPECT_EQ(corridor.batches.cells().size(), 1u);
}

TEST(StaticBatches, MergedMeshesAreInWorldSpaceWithOneBatchPerPicturePlainFirst) {
  StaticBatches batches;
  // The picture goes on the first mesh, so the plain batch can only come first if the merge puts
  // it there.
  std::vector<SceneMesh> meshes{boxAt(0, {4, 1, 2}, {2, 2, 2}), boxAt(1, {5, 1, 2}),
                                boxAt(2, {6, 1, 2})};
  meshes[0].texture.id = "picture-gala";
  batches.update(meshes);
  const auto& cell = batches.cells().begin()->second;
  EXPECT_TRUE(cell.variants.empty()) << "boxes have no segments to vary";
  const auto& merged = cell.flat;
  ASSERT_EQ(merged.size(), 2u);
  EXPECT_TRUE(merged[0].texture.empty());
  EXPECT_EQ(merged[0].meshCount, 2u);
  EXPECT_EQ(merged[1].texture.id, "picture-gala");
  const auto& textured = merged[1].vertices;
  // Walks vertex by vertex; a vertex begins with its position. Every corner of the big box lies
  // exactly 1 from its centre at x 4 and y 1, which holds only if the model matrix was applied to
  // the vertices.
  for (std::size_t i = 0; i < textured.size(); i += StaticBatches::kFloatsPerVertex) {
    EXPECT_NEAR(std::abs(textured[i] - 4), 1, 1e-5f) << "the big box spans x from 3 to 5";
    EXPECT_NEAR(std::abs(textured[i + 1] - 1), 1, 1e-5f);
  }
  // The cell's bounds cover both batches: 3 is the near side of the big box, and 6.5 is the far
  // side of the small one centred at 6.
  EXPECT_NEAR(cell.lo.x, 3, 1e-5f);
  EXPECT_NEAR(cell.hi.x, 6.5f, 1e-5f);
}

// The signed turn of a triangle as seen from where its normal points: negative for the front
// of a counter-clockwise face in the view's handedness.
float turnOf(const StaticBatches::Batch& batch, std::size_t triangle) {
  // The cross product of two edges is compared with the normal, stored after the position. Corners
  // (0,0,0), (1,0,0) and (0,1,0) give a cross product of (0,0,1): the result is 1 for a normal
  // along +z and -1 for one along -z.
  const auto vertex = [&](std::size_t corner) {
    return &batch.vertices[batch.indices[triangle * 3 + corner] * StaticBatches::kFloatsPerVertex];
  };
  const auto position = [&](std::size_t corner) {
    const float* v = vertex(corner);
    return Vec3(v[0], v[1], v[2]);
  };
  const float* n = vertex(0) + 3;
  return glm::dot(glm::cross(position(1) - position(0), position(2) - position(0)),
                  Vec3(n[0], n[1], n[2]));
}

TEST(StaticBatches, EveryFaceIsWoundTheSameWayAndAPlaneIsMergedFromBothSides) {
  for (const Primitive shape : {Primitive::Box, Primitive::Sphere, Primitive::Capsule,
                                Primitive::Cylinder, Primitive::Cone})
    for (const Vec3 scale : {Vec3(1, 2, 1), Vec3(1, -2, 1)}) {  // placed as it is and mirrored
      // The negative y scale mirrors the shape, which reverses the order of its corners, so the
      // merge has to turn the triangles back for the sign to stay the same.
      StaticBatches batches;
      SceneMesh mesh = boxAt(0, {1, 1, 1}, scale);
      mesh.primitive = shape;
      batches.update({mesh});
      const auto& [key, cell] = *batches.cells().begin();
      const auto& batch =
          shape == Primitive::Box ? cell.flat.at(0) : batches.variantOf(key, 0).batches.at(0);
      // The small tolerance lets triangles with almost no area pass, whose sign is only rounding.
      for (std::size_t t = 0; t < batch.indices.size() / 3; ++t)
        ASSERT_LE(turnOf(batch, t), 1e-6f)
            << "shape " << static_cast<int>(shape) << ", scale y " << scale.y << ", triangle " << t;
    }
  StaticBatches batches;
  SceneMesh plane = boxAt(0, {1, 0, 1});
  plane.primitive = Primitive::Plane;
  batches.update({plane});
  const auto& batch = batches.cells().begin()->second.flat.at(0);
  ASSERT_EQ(batch.indices.size(), 12u) << "two triangles, each both ways round";
  // A negative product means that the first two triangles turn opposite ways.
  EXPECT_LT(turnOf(batch, 0) * turnOf(batch, 1), 0);
}

TEST(StaticBatches, TheCellsInViewAreKeptNearestFirstAndTheOthersLeftOut) {
  StaticBatches batches;
  // The eye at the origin looks down +x; a cell ahead, one farther ahead (a small ball), one
  // behind the eye, one beyond the fog, and one that reaches into the view from outside it.
  std::vector<SceneMesh> meshes{boxAt(0, {25, 1, 0}, Vec3(0.2f)), boxAt(1, {5, 1, 0}),
                                boxAt(2, {-15, 1, 0}), boxAt(3, {155, 1, 0})};
  meshes[0].primitive = Primitive::Sphere;
  // Centred at z 12, off to the side of the view, but 30 long, so it spans z from -3 to 27 and
  // crosses the line of sight. A test of centres alone would lose it.
  SceneMesh wall = boxAt(0, {14, 1, 12}, {1, 1, 30});
  // An id only has to be a different address, and the four in kIds are taken.
  wall.id = &meshes;  // another mesh
  meshes.push_back(wall);
  batches.update(meshes);
  const platform::Mat4 viewProjection =
      glm::perspectiveLH_NO(glm::radians(55.0f), 720.0f / 1280, 0.1f, 300.0f) *
      glm::lookAtLH(Vec3(0, 1, 0), Vec3(10, 1, 0), Vec3(0, 1, 0));
  // The projection itself reaches to 300, so it is the limit of 90 that drops the box at 155.
  const auto shown = batches.visibleCells(
      app::Frustum(viewProjection), app::ViewScale({0, 1, 0}, {1, 0, 0}, 55, {720, 1280}), 90);
  std::vector<int> xs;
  // The first part of a cell's key is its place along x, and the list keeps the order in which the
  // cells were returned.
  for (const auto& visible : shown) xs.push_back(visible.cell->key[0]);
  EXPECT_EQ(xs, (std::vector<int>{0, 1, 2})) << "the cells at x 5, 14 (the wall) and 25";
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].variant, 0u);
  EXPECT_GT(shown[2].variant, 0u) << "the ball 24 units off takes fewer segments";
}

// The segments of the sphere that is alone in a batch: with n of them it has n * n triangles,
// less the n at either pole that would be lines.
int sphereSegments(const StaticBatches::Batch& batch) {
  const auto triangles = static_cast<double>(batch.indices.size() / 3);
  // Solves n * n - 2n = triangles for n. 48 triangles give 1 + 7 = 8 segments and 120 give 1 + 11
  // = 12; rounding keeps a root just under a whole number from losing a segment.
  return static_cast<int>(std::lround(1 + std::sqrt(1 + triangles)));
}

TEST(StaticBatches, ACellsVariantsGiveItsRoundShapesTheFewestSegmentsTheirScaleNeeds) {
  StaticBatches batches;
  SceneMesh knob = boxAt(0, {1, 1, 1}, Vec3(0.05f));  // 2.5 cm round
  knob.primitive = Primitive::Sphere;
  batches.update({knob});
  std::vector<int> segments;
  const auto& [key, cell] = *batches.cells().begin();
  for (std::size_t k = 0; k < cell.variants.size(); ++k)
    segments.push_back(sphereSegments(batches.variantOf(key, k).batches.at(0)));
  // The knob's radius is 0.025, which is 20 pixels at 800 a unit and 10 at 400. In triangles the
  // three variants have 960, 120 and 48.
  EXPECT_EQ(segments, (std::vector<int>{32, 12, 8}))
      << "full for an eye upon it, then a knob 20 and 10 pixels round at the scales of 800 and "
         "400 pixels a unit; the scales between and after change nothing and are left out";

  // A ball a unit wide beside the knob: the knob's 8 segments at 400 pixels a unit would spare
  // under an eighth of the two's triangles; the ball takes 24 at 200, 16 at 100 and 12 at 50.
  SceneMesh ball = boxAt(1, {3, 1, 1});
  ball.primitive = Primitive::Sphere;
  StaticBatches both;
  both.update({knob, ball});
  std::vector<float> scales;
  for (const auto& variant : both.cells().begin()->second.variants) scales.push_back(variant.scale);
  // At 400 the knob would go from 120 triangles to 48, sparing 72 of the 1080 it has together with
  // the ball's 960. That is under an eighth, so this scale is missing from the list although the
  // knob alone has it.
  EXPECT_EQ(scales, (std::vector<float>{StaticBatches::kVariantScales[0], 800, 200, 100, 50}));
}

TEST(StaticBatches, AVariantIsMadeTheFirstTimeAViewTakesIt) {
  StaticBatches batches;
  SceneMesh knob = boxAt(0, {5, 1, 0}, Vec3(0.05f));
  knob.primitive = Primitive::Sphere;
  batches.update({knob});
  const auto made = [&] {
    std::vector<bool> flags;
    for (const auto& variant : batches.cells().begin()->second.variants)
      flags.push_back(variant.made);
    return flags;
  };
  // The update lists the variants with their scales but merges no vertices for them yet.
  EXPECT_EQ(made(), (std::vector<bool>{false, false, false}));
  const platform::Mat4 viewProjection =
      glm::perspectiveLH_NO(glm::radians(55.0f), 720.0f / 1280, 0.1f, 300.0f) *
      glm::lookAtLH(Vec3(0, 1, 0), Vec3(10, 1, 0), Vec3(0, 1, 0));
  const auto shown = batches.visibleCells(
      app::Frustum(viewProjection), app::ViewScale({0, 1, 0}, {1, 0, 0}, 55, {720, 1280}), 90);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].variant, 2u) << "the knob 5 units off, at 400 pixels a unit";
  // The view builds just the variant it takes; the two more detailed ones stay unmade.
  EXPECT_EQ(made(), (std::vector<bool>{false, false, true}));
}

TEST(StaticBatches, TheVariantDrawnIsTheLeastDetailedThatKeepsEveryRoundShapeWithinAPixel) {
  // A ball a unit wide and, in a batch of its own (another picture), a knob, in one cell.
  SceneMesh ball = boxAt(0, {4, 1, 4});
  SceneMesh knob = boxAt(1, {6, 1.5f, 4}, Vec3(0.05f));
  ball.primitive = knob.primitive = Primitive::Sphere;
  // A picture of its own puts the knob in a second batch, so each batch holds one sphere and its
  // segments can be worked out from its triangle count.
  knob.texture.id = "picture-knob";
  StaticBatches batches;
  batches.update({ball, knob});
  const auto& [key, cell] = *batches.cells().begin();
  std::size_t farthest = 0;
  // The eye starts at x 3.5, on the ball's surface, and backs away along x to 89.75. Steps of 0.25
  // are exact in floating point, so the distances do not drift.
  for (float away = 0; away < 90; away += 0.25f) {
    const Vec3 eye(3.5f - away, 1, 4);
    const app::ViewScale view(eye, {1, 0, 0}, 55, {720, 1280});
    const std::size_t chosen = cell.variantFor(view);
    farthest = std::max(farthest, chosen);
    const auto& merged = batches.variantOf(key, chosen).batches;
    ASSERT_EQ(merged.size(), 2u);
    // True only while a coarser variant exists; either sphere clears it if that variant would give
    // it too few segments. Still true after both, it means the choice was more detailed than
    // needed.
    bool fewerWouldDo = chosen + 1 < cell.variants.size();
    // The batches put the plain ball first; the variants' segments go smallest shape first.
    for (const auto& [k, batch, mesh] :
         {std::tuple(1, &merged[0], &ball), std::tuple(0, &merged[1], &knob)}) {
      // Neither sphere is turned, so the first element of its matrix is its width: radius 0.5 for
      // the ball and 0.025 for the knob.
      const float radius = 0.5f * mesh->model[0][0];
      // The radius times the view's pixels per unit is the radius on screen, and that decides the
      // segments the shape needs.
      const int needed =
          app::segmentsFor(radius * view.inBall(Vec3(mesh->model[3]), mesh->reach()));
      EXPECT_GE(sphereSegments(*batch), needed)
          << "the ball of radius " << radius << " from " << away << " units back";
      if (fewerWouldDo && cell.variants[chosen + 1].segments[static_cast<std::size_t>(k)] < needed)
        fewerWouldDo = false;
    }
    EXPECT_FALSE(fewerWouldDo) << "a less detailed variant would do from " << away << " units back";
  }
  // Shows that the sweep went far enough to reach the last variant.
  EXPECT_EQ(farthest, cell.variants.size() - 1) << "the fewest segments from afar";
}

}  // namespace

namespace {

// The triangles a cell of those boxes merges (its only batch).
std::size_t trianglesMerged(const std::vector<SceneMesh>& meshes) {
  // Reads the first batch of the first cell only, so the meshes passed must be boxes without
  // pictures that share one cell.
  StaticBatches batches;
  batches.update(meshes);
  const auto& cell = batches.cells().begin()->second;
  std::size_t vertices = cell.flat.at(0).vertices.size();
  EXPECT_EQ(vertices % StaticBatches::kFloatsPerVertex, 0u);
  vertices /= StaticBatches::kFloatsPerVertex;
  const std::size_t triangles = cell.flat.at(0).indices.size() / 3;
  // A face has four vertices and two triangles, so 20 triangles must come with 40 vertices. More
  // would mean that the corners of a hidden face were left behind.
  EXPECT_EQ(vertices, triangles * 2) << "four vertices for each face kept, none for the others";
  return triangles;
}

TEST(StaticBatches, AFaceOfABoxFlatAgainstAnotherBoxsFaceAndWithinItIsLeftOut) {
  // A turn about the point between the first two boxes, which keeps them in their cell.
  const platform::Mat4 turn = glm::translate(
      glm::rotate(glm::translate(platform::Mat4(1), Vec3(1.5f, 1, 1)), 0.6f, Vec3(0.3f, 1, 0.2f)),
      Vec3(-1.5f, -1, -1));
  const auto turned = [&](SceneMesh mesh) {
    // The turn is applied after the mesh's own placing, so both boxes swing about the same point
    // and still touch.
    mesh.model = turn * mesh.model;
    return mesh;
  };
  // Two whole boxes have 12 faces, or 24 triangles, and each hidden face takes away 2. The wall's
  // near face is at x 1.1, where the small box centred at 1 ends; centred at 0.99 it stops at 1.09
  // and leaves a gap. Raised to y 2.8 it reaches 3.05, past the wall's top at 3, so its back is
  // not wholly covered.
  const struct {
    const char* what;
    std::vector<SceneMesh> meshes;
    std::size_t triangles;
  } cases[] = {
      {"two like boxes side by side hide the faces between them",
       {boxAt(0, {1, 1, 1}), boxAt(1, {2, 1, 1})},
       20},
      {"the same turned together", {turned(boxAt(0, {1, 1, 1})), turned(boxAt(1, {2, 1, 1}))}, 20},
      {"a small box against a wall hides its back, not the wall's face",
       {boxAt(0, {1, 1, 1}, {0.2f, 0.5f, 0.5f}), boxAt(1, {2.1f, 1, 1}, {2, 4, 4})},
       22},
      {"a box reaching past the wall's edge hides nothing",
       {boxAt(0, {1, 2.8f, 1}, {0.2f, 0.5f, 0.5f}), boxAt(1, {2.1f, 1, 1}, {2, 4, 4})},
       24},
      {"a box a hair off the wall hides nothing",
       {boxAt(0, {0.99f, 1, 1}, {0.2f, 0.5f, 0.5f}), boxAt(1, {2.1f, 1, 1}, {2, 4, 4})},
       24},
      {"a box across another hides nothing", {boxAt(0, {1, 1, 1}), boxAt(1, {1.5f, 1, 1})}, 24},
  };
  for (const auto& c : cases) EXPECT_EQ(trianglesMerged(c.meshes), c.triangles) << c.what;
}

}  // namespace
