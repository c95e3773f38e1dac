#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/desktop/Frustum.h"
#include "app/desktop/MeshBuilder.h"
#include "platform/Color.h"
#include "platform/Math.h"
#include "platform/MeshRenderer.h"
#include "platform/Picture.h"

namespace app {

// A mesh as the renderer finds it in a frame.
struct SceneMesh {
  const void* id = nullptr;  // its MeshRenderer: the same mesh from frame to frame
  platform::Mat4 model{1};
  platform::Primitive primitive = platform::Primitive::Box;
  platform::Color color;
  float emission = 0;
  platform::Picture texture;

  // Whether it is drawn the same as other (its id aside).
  bool looksLike(const SceneMesh& other) const;
  // The radius of the ball around it, which is centred on its object.
  float reach() const;
};

// The meshes that keep still, merged in world space into one vertex buffer per cell of the
// world and picture, so that a corridor of thousands of boxes is a few dozen draws. A mesh
// joins its cell when first seen and whenever it has kept still for kSettleFrames; a mesh
// that changes (moves, turns, takes another colour, shape or picture), hides or goes leaves
// it, and its cell is rebuilt. What is not in a cell is drawn one by one. The merged
// geometry is that of the meshes drawn alone, lit by the same shader, so which way a mesh is
// drawn does not show; only the segments of round shapes differ, each made for the most its
// cell's variant can show it at (segmentsFor), as a mesh drawn alone is for its own size, and
// a box leaves out its faces that lie flat against another box's face, within it: the other
// box fills the space they face, so they can never be seen.
class StaticBatches {
 public:
  static constexpr int kSettleFrames = 30;
  static constexpr float kCellSize = 10;  // world units along each axis
  // The variants a cell may have, most detailed first: the round shapes of variant k are made
  // for a view that shows a world unit at up to kVariantScales[k] pixels where any of the
  // cell's round shapes is (ViewScale::inBall), each step a factor of about the square root of
  // 2. In the corridor's view a unit one unit off spans about 1,230 pixels on the axis and
  // 1,700 at the corners: a ball a unit wide on the axis needs 32 segments until about 5 units
  // off, 24 until 12 and 16 until 21.
  static constexpr float kVariantScales[] = {
      std::numeric_limits<float>::infinity(), 800, 560, 400, 280, 200, 140, 100, 70, 50};
  // Per vertex: world position (3), world normal (3), texture coordinate (2), colour (4) and
  // emission (1).
  static constexpr int kFloatsPerVertex = 13;
  static constexpr int kFloatsPerEdgeVertex = EdgeData::kFloatsPerVertex + 5;

  using CellKey = std::array<int, 3>;
  struct Batch {
    platform::Picture texture;
    std::vector<float> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<float> edges;  // EdgeData's layout in world space, then colour (4), emission (1)
    std::size_t meshCount = 0;
  };
  struct Variant {
    float scale = 0;             // of kVariantScales
    std::vector<int> segments;   // of each of the cell's round shapes
    bool made = false;           // whether its batches are made (the first time it is drawn)
    std::vector<Batch> batches;  // one per picture, the plain meshes first
  };
  struct Cell {
    CellKey key{};
    std::vector<Batch> flat;  // its boxes and planes, one batch per picture, the plain first
    // Its round shapes, the most detailed first (none without round shapes); a scale that
    // would spare under an eighth of the triangles of the variant before it is left out.
    std::vector<Variant> variants;
    std::vector<SceneMesh> roundShapes;  // for the variants yet to be made
    std::vector<glm::vec4> roundBalls;   // the ball around each round shape: centre, radius
    std::vector<float> roundRadii;       // and the radius of its round part (roundRadius)
    platform::Vec3 lo{0}, hi{0};         // the world box around its meshes
    std::uint64_t version = 0;           // new whenever the cell was rebuilt

    // The least detailed variant that gives each of its round shapes as many segments as a
    // mesh drawn alone would have where it lies in that view (0 without variants).
    std::size_t variantFor(const ViewScale& view) const;
  };
  struct Visible {
    const Cell* cell;
    std::size_t variant;  // of its variants, if it has any
  };

  // Takes the meshes of this frame; returns those to draw one by one, in the order given.
  // Cells whose meshes changed are rebuilt; cells left empty go.
  std::vector<const SceneMesh*> update(const std::vector<SceneMesh>& meshes);
  const std::map<CellKey, Cell>& cells() const { return cells_; }
  // The cells that may show in the view (inside the frustum, no farther than farthest from
  // the eye), nearest first, each with its variant for the view's scale, made now if it was
  // not yet.
  std::vector<Visible> visibleCells(const Frustum& frustum, const ViewScale& view, float farthest);
  // A variant (of its variants) of the round shapes of the cell at key, made now if it was
  // not yet.
  const Variant& variantOf(const CellKey& key, std::size_t variant);

 private:
  struct Track {
    SceneMesh mesh;
    int stillFrames = 0;
    bool inCell = false;
    CellKey cell{};
    std::uint64_t seenFrame = 0;
  };
  struct Shape {
    MeshData mesh;
    EdgeData edges;
  };
  const Shape& shape(platform::Primitive primitive, int segments);
  void rebuild(const CellKey& key, std::vector<const SceneMesh*> members);
  // hiddenFaces: the faces of a box left out (bit k for the face along axis k / 2, negative
  // for odd k).
  static void appendTo(std::vector<Batch>& batches, const SceneMesh& mesh, const Shape& unit,
                       unsigned hiddenFaces);

  std::unordered_map<const void*, Track> tracks_;
  std::map<CellKey, Cell> cells_;
  std::map<std::pair<platform::Primitive, int>, Shape> shapes_;
  std::uint64_t frame_ = 0;
  std::uint64_t versions_ = 0;
};

}  // namespace app
