#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "app/desktop/Gl.h"
#include "app/desktop/StaticBatches.h"

namespace app {

// The merged meshes of StaticBatches on the GPU: one vertex array per batch of each variant of
// a cell, for the meshes and for their edges, uploaded again only when the cell was rebuilt.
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

  // Uploads the cells rebuilt since the last call and drops those that went.
  void sync(const StaticBatches& batches);
  // The buffers of a cell's variant (of its variants) as of the last sync.
  const std::vector<Gpu>& of(const StaticBatches::Cell& cell, std::size_t variant) const;

 private:
  struct Uploaded {
    std::uint64_t version = 0;
    std::vector<std::vector<Gpu>> variants;
  };
  static void release(Uploaded& cell);
  static void release(std::vector<Gpu>& batches);

  std::map<StaticBatches::CellKey, Uploaded> cells_;
};

}  // namespace app
