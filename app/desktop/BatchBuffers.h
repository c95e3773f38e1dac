#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "app/desktop/Gl.h"
#include "app/desktop/StaticBatches.h"

namespace app {

// The merged meshes of StaticBatches on the GPU: one vertex array per batch of a cell's boxes
// and planes and of each variant of its round shapes, for the meshes and for their edges,
// uploaded again only when the cell was rebuilt.
class BatchBuffers {
 public:
  struct Gpu {
    platform::Picture texture;
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;
    const std::vector<float>* edges = nullptr;  // its batch's, kept on the CPU
  };

  BatchBuffers() = default;
  BatchBuffers(const BatchBuffers&) = delete;
  ~BatchBuffers();

  // Uploads the cells rebuilt and the variants made since the last call, and drops the cells
  // that went.
  void sync(const StaticBatches& batches);
  // The buffers of a cell as of the last sync, to draw in this order: its round shapes in a
  // variant (of its variants; the round shapes are mostly small things in front of the walls
  // and floors), then its boxes and planes.
  const std::vector<Gpu>& of(const StaticBatches::Cell& cell, std::size_t variant) const;

 private:
  struct Uploaded {
    std::uint64_t version = 0;
    std::vector<Gpu> flat;                // its boxes and planes
    std::vector<std::vector<Gpu>> round;  // each variant's round shapes, once made
    std::vector<std::vector<Gpu>> drawn;  // each variant's round shapes, then the flat
  };
  static void release(Uploaded& cell);
  static void release(std::vector<Gpu>& batches);

  std::map<StaticBatches::CellKey, Uploaded> cells_;
};

}  // namespace app
