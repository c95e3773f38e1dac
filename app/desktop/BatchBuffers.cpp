/*
 * Keeps GPU copies of the merged meshes in step with the cells of StaticBatches. A version number
 * per cell tells whether its copy is still current, and the round variants are uploaded one by one
 * as they are made. Drawing then only looks up a ready list. sync has to run after each update of
 * the batches and before of(), which throws when it finds a stale or absent copy.
 */
#include "app/desktop/BatchBuffers.h"

#include <stdexcept>

#include "app/desktop/GlAttributes.h"

namespace app {

namespace {

// Each vertex is 13 floats, 3 + 3 + 2 + 4 + 1, in the order of the attributes listed below.
BatchBuffers::Gpu upload(const StaticBatches::Batch& batch) {
  BatchBuffers::Gpu gpu;
  gpu.texture = batch.texture;
  // position, normal, texture coordinate, colour, emission
  const GlArray mesh =
      uploadArray(batch.vertices, batch.indices, {{0, 3}, {1, 3}, {2, 2}, {3, 4}, {4, 1}});
  gpu.vao = mesh.vao;
  gpu.vbo = mesh.vbo;
  gpu.ebo = mesh.ebo;
  gpu.indexCount = static_cast<GLsizei>(batch.indices.size());
  // Points into the batch, which StaticBatches owns, so it is good only as long as that batch
  // stays in place.
  gpu.edges = &batch.edges;
  return gpu;
}

}  // namespace

// Deleting buffers needs the OpenGL context they were made in, so this object must go before the
// context does.
BatchBuffers::~BatchBuffers() {
  for (auto& [key, cell] : cells_) release(cell);
}

void BatchBuffers::release(Uploaded& cell) {
  release(cell.flat);
  for (auto& batches : cell.round) release(batches);
  cell.round.clear();
  cell.drawn.clear();  // the same buffers
}

void BatchBuffers::release(std::vector<Gpu>& batches) {
  for (Gpu& gpu : batches) {
    for (GLuint* buffer : {&gpu.vbo, &gpu.ebo}) glDeleteBuffers(1, buffer);
    glDeleteVertexArrays(1, &gpu.vao);
  }
  batches.clear();
}

void BatchBuffers::sync(const StaticBatches& batches) {
  const auto& cells = batches.cells();
  for (auto at = cells_.begin(); at != cells_.end();) {
    if (cells.count(at->first)) {
      ++at;
      continue;
    }
    release(at->second);
    // erase returns the next entry; the iterator to the erased one may no longer be advanced.
    at = cells_.erase(at);
  }
  for (const auto& [key, cell] : cells) {
    Uploaded& uploaded = cells_[key];
    // A cell seen for the first time gets a new entry with version 0, which differs from a built
    // cell's version and so leads to its upload.
    if (uploaded.version != cell.version) {
      release(uploaded);
      for (const auto& batch : cell.flat) uploaded.flat.push_back(upload(batch));
      uploaded.round.resize(cell.variants.size());
      uploaded.drawn.resize(cell.variants.size());
      uploaded.version = cell.version;
    }
    // A variant's batches, once made, stay as they are until the cell is rebuilt.
    for (std::size_t k = 0; k < cell.variants.size(); ++k) {
      if (!cell.variants[k].made || !uploaded.round[k].empty()) continue;
      for (const auto& batch : cell.variants[k].batches) uploaded.round[k].push_back(upload(batch));
      uploaded.drawn[k] = uploaded.round[k];
      // Copies the handles, not the buffers, so the flat meshes are shared by all variants and
      // must be deleted only once, through flat.
      uploaded.drawn[k].insert(uploaded.drawn[k].end(), uploaded.flat.begin(), uploaded.flat.end());
    }
  }
}

const std::vector<BatchBuffers::Gpu>& BatchBuffers::of(const StaticBatches::Cell& cell,
                                                       std::size_t variant) const {
  const auto at = cells_.find(cell.key);
  if (at == cells_.end() || at->second.version != cell.version)
    throw std::logic_error(
        "a cell of the static batches is drawn before BatchBuffers::sync "
        "uploaded it; sync after every StaticBatches::update");
  const Uploaded& gpu = at->second;
  // A cell without round shapes has no variants, so the variant index is not used.
  if (gpu.round.empty()) return gpu.flat;
  if (gpu.round.at(variant).empty())
    throw std::logic_error(
        "a variant of a cell's round shapes is drawn before it was made and uploaded; take "
        "the cells from StaticBatches::visibleCells, then sync");
  return gpu.drawn[variant];
}

}  // namespace app
