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
    GLuint edgeVao = 0, edgeVbo = 0;
    GLsizei edgeVertexCount = 0;
  };

  BatchBuffers() = default;
  BatchBuffers(const BatchBuffers&) = delete;
  ~BatchBuffers();

  // Uploads the cells rebuilt and the variants made since the last call, and drops the cells
  // that went.
  void sync(const StaticBatches& batches);
  // The buffers of a cell as of the last sync: of its boxes and planes, and of a variant (of
  // its variants) of its round shapes (none for a cell without).
  const std::vector<Gpu>& flatOf(const StaticBatches::Cell& cell) const;
  const std::vector<Gpu>& roundOf(const StaticBatches::Cell& cell, std::size_t variant) const;

 private:
  struct Uploaded {
    std::uint64_t version = 0;
    std::vector<Gpu> flat;
    std::vector<std::vector<Gpu>> variants;
  };
  const Uploaded& uploaded(const StaticBatches::Cell& cell) const;
  static void release(Uploaded& cell);
  static void release(std::vector<Gpu>& batches);

  std::map<StaticBatches::CellKey, Uploaded> cells_;
};

}  // namespace app
