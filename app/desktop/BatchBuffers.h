#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "app/desktop/Gl.h"
#include "app/desktop/StaticBatches.h"

namespace app {

// The merged meshes of StaticBatches on the GPU: one vertex array per batch of a cell, for
// the meshes and for their edges, uploaded again only when the cell was rebuilt.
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
  // The buffers of a cell as of the last sync: its distant batches or its full ones.
  const std::vector<Gpu>& of(const StaticBatches::Cell& cell, bool distant) const;

 private:
  struct Uploaded {
    std::uint64_t version = 0;
    std::vector<Gpu> batches, distant;
  };
  static void release(std::vector<Gpu>& batches);

  std::map<StaticBatches::CellKey, Uploaded> cells_;
};

}  // namespace app
