#pragma once
#include <array>
#include <cstdint>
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
};

// The meshes that keep still, merged in world space into one vertex buffer per cell of the
// world and picture, so that a corridor of thousands of boxes is a few dozen draws. A mesh
// joins its cell when first seen and whenever it has kept still for kSettleFrames; a mesh
// that changes (moves, turns, takes another colour, shape or picture), hides or goes leaves
// it, and its cell is rebuilt. What is not in a cell is drawn one by one. The merged
// geometry is that of the meshes drawn alone (far cells aside, whose round shapes have fewer
// segments), lit by the same shader, so which way a mesh is drawn does not show.
class StaticBatches {
 public:
  static constexpr int kSettleFrames = 30;
  static constexpr float kCellSize = 10;  // world units along each axis
  // A cell farther than this from the eye is drawn with its round shapes of
  // kDistantSegments: a 60 pixel ball there is off its outline by under a pixel.
  static constexpr float kFullDetailDistance = 12;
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
  struct Cell {
    CellKey key{};
    std::vector<Batch> batches;   // one per picture, the plain meshes first
    std::vector<Batch> distant;   // the same with fewer segments in round shapes
    platform::Vec3 lo{0}, hi{0};  // the world box around its meshes
    std::uint64_t version = 0;    // new whenever the cell was rebuilt
  };
  struct Visible {
    const Cell* cell;
    bool distant;  // drawn with its distant batches
  };

  // Takes the meshes of this frame; returns those to draw one by one, in the order given.
  // Cells whose meshes changed are rebuilt; cells left empty go.
  std::vector<const SceneMesh*> update(const std::vector<SceneMesh>& meshes);
  const std::map<CellKey, Cell>& cells() const { return cells_; }
  // The cells that may show in the view (inside the frustum, no farther than farthest from
  // the eye), nearest first.
  std::vector<Visible> visibleCells(const Frustum& frustum, platform::Vec3 eye,
                                    float farthest) const;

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
  void appendTo(std::vector<Batch>& batches, const SceneMesh& mesh, int segments);

  std::unordered_map<const void*, Track> tracks_;
  std::map<CellKey, Cell> cells_;
  std::map<std::pair<platform::Primitive, int>, Shape> shapes_;
  std::uint64_t frame_ = 0;
  std::uint64_t versions_ = 0;
};

}  // namespace app
