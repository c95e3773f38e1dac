#include "app/desktop/StaticBatches.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string_view>
#include <tuple>

namespace app {

using platform::Vec3;

namespace {

Vec3 centreOf(const SceneMesh& mesh) { return Vec3(mesh.model[3]); }

StaticBatches::CellKey cellOf(const SceneMesh& mesh) {
  const Vec3 c = glm::floor(centreOf(mesh) / StaticBatches::kCellSize);
  return {static_cast<int>(c.x), static_cast<int>(c.y), static_cast<int>(c.z)};
}

// A face of a box in world space: its centre, outward normal and half sides.
struct Face {
  Vec3 centre, normal, u, v;
};

// Face k of a box: its unit normal along axis k / 2, negative for odd k.
Face faceOf(const platform::Mat4& model, int k) {
  const int axis = k / 2;
  Vec3 n(0), u(0), v(0);
  n[axis] = k % 2 ? -1.0f : 1.0f;
  u[(axis + 1) % 3] = 0.5f;
  v[(axis + 2) % 3] = 0.5f;
  const glm::mat3 turn(model);
  return {Vec3(model * glm::vec4(0.5f * n, 1)),
          glm::normalize(glm::transpose(glm::inverse(turn)) * n), turn * u, turn * v};
}

// Which face of a box that unit normal belongs to (faceOf's k).
int faceAlong(Vec3 n) {
  const Vec3 a = glm::abs(n);
  const int axis = a.x >= a.y && a.x >= a.z ? 0 : a.y >= a.z ? 1 : 2;
  return axis * 2 + (n[axis] < 0 ? 1 : 0);
}

// Whether face a lies in the plane of face b, against it, within b's rectangle: the box of b
// then fills the space in front of a, so a can never be seen from outside the boxes.
bool coveredBy(const Face& a, const Face& b) {
  constexpr float kEps = 1e-4f;
  if (glm::dot(a.normal, b.normal) > -0.9999f) return false;
  if (std::abs(glm::dot(a.centre - b.centre, b.normal)) > kEps) return false;
  const float bu = glm::length(b.u), bv = glm::length(b.v);
  if (std::abs(glm::dot(b.u, b.v)) > kEps * bu * bv) return false;  // sheared: no rectangle
  for (const float su : {-1.0f, 1.0f})
    for (const float sv : {-1.0f, 1.0f}) {
      const Vec3 corner = a.centre + su * a.u + sv * a.v - b.centre;
      if (std::abs(glm::dot(corner, b.u)) > bu * (bu + kEps) ||
          std::abs(glm::dot(corner, b.v)) > bv * (bv + kEps))
        return false;
    }
  return true;
}

// The faces of each box among the meshes (bit k for faceOf's k) that lie flat against another
// box's face and within it; 0 for other shapes.
std::vector<unsigned> hiddenFaces(const std::vector<const SceneMesh*>& meshes,
                                  const std::vector<std::pair<Vec3, Vec3>>& bounds) {
  std::vector<std::array<Face, 6>> faces(meshes.size());
  for (std::size_t i = 0; i < meshes.size(); ++i)
    if (meshes[i]->primitive == platform::Primitive::Box)
      for (int k = 0; k < 6; ++k) faces[i][k] = faceOf(meshes[i]->model, k);
  std::vector<unsigned> hidden(meshes.size(), 0);
  for (std::size_t i = 0; i < meshes.size(); ++i) {
    if (meshes[i]->primitive != platform::Primitive::Box) continue;
    for (std::size_t j = 0; j < meshes.size(); ++j) {
      if (j == i || meshes[j]->primitive != platform::Primitive::Box) continue;
      const auto& [lo, hi] = bounds[i];
      const auto& [otherLo, otherHi] = bounds[j];
      if (glm::any(glm::greaterThan(lo, otherHi + 1e-3f)) ||
          glm::any(glm::lessThan(hi, otherLo - 1e-3f)))
        continue;
      for (int k = 0; k < 6; ++k)
        for (int l = 0; l < 6 && !(hidden[i] & (1u << k)); ++l)
          if (coveredBy(faces[i][k], faces[j][l])) hidden[i] |= 1u << k;
    }
  }
  return hidden;
}

// Puts the batches without a picture first, each side in the order it had.
void plainFirst(std::vector<StaticBatches::Batch>& batches) {
  std::stable_partition(batches.begin(), batches.end(),
                        [](const StaticBatches::Batch& b) { return b.texture.empty(); });
}

}  // namespace

float SceneMesh::reach() const {
  return glm::length(primitiveHalfExtent(primitive)) *
         std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])),
                   glm::length(Vec3(model[2]))});
}

bool SceneMesh::looksLike(const SceneMesh& other) const {
  return model == other.model && primitive == other.primitive && color == other.color &&
         emission == other.emission && texture == other.texture;
}

std::vector<const SceneMesh*> StaticBatches::update(const std::vector<SceneMesh>& meshes) {
  ++frame_;
  std::set<CellKey> dirty;
  std::vector<const SceneMesh*> loose;
  for (const SceneMesh& mesh : meshes) {
    auto [at, fresh] = tracks_.try_emplace(mesh.id);
    Track& track = at->second;
    if (fresh) {
      // What is there when first seen is taken as still: a scene's first frame is batched.
      track.mesh = mesh;
      track.stillFrames = kSettleFrames;
    } else if (!track.mesh.looksLike(mesh)) {
      if (track.inCell) dirty.insert(track.cell);
      track.inCell = false;
      track.mesh = mesh;
      track.stillFrames = 0;
    } else if (track.stillFrames < kSettleFrames) {
      ++track.stillFrames;
    }
    if (!track.inCell && track.stillFrames >= kSettleFrames) {
      track.inCell = true;
      track.cell = cellOf(mesh);
      dirty.insert(track.cell);
    }
    track.seenFrame = frame_;
    if (!track.inCell) loose.push_back(&mesh);
  }
  for (auto at = tracks_.begin(); at != tracks_.end();) {
    if (at->second.seenFrame == frame_) {
      ++at;
      continue;
    }
    if (at->second.inCell) dirty.insert(at->second.cell);
    at = tracks_.erase(at);
  }
  if (dirty.empty()) return loose;
  std::map<CellKey, std::vector<const SceneMesh*>> members;
  for (const CellKey& key : dirty) members[key];
  for (const auto& [id, track] : tracks_)
    if (track.inCell && dirty.count(track.cell)) members[track.cell].push_back(&track.mesh);
  for (auto& [key, list] : members) rebuild(key, std::move(list));
  return loose;
}

const StaticBatches::Shape& StaticBatches::shape(platform::Primitive primitive, int segments) {
  auto at = shapes_.find({primitive, segments});
  if (at != shapes_.end()) return at->second;
  MeshData mesh = buildPrimitive(primitive, segments);
  EdgeData edges = buildEdges(mesh);
  return shapes_.emplace(std::pair(primitive, segments), Shape{std::move(mesh), std::move(edges)})
      .first->second;
}

void StaticBatches::rebuild(const CellKey& key, std::vector<const SceneMesh*> members) {
  if (members.empty()) {
    cells_.erase(key);
    return;
  }
  // Small meshes first: they stand in front of the walls and floors they sit on, so the depth
  // test spares the pixels of those behind. Ties go by place, so the order never depends on
  // where the meshes happen to be in memory.
  const auto order = [](const SceneMesh* m) {
    const Vec3 c = centreOf(*m);
    return std::tuple(m->reach(), c.x, c.y, c.z, static_cast<int>(m->primitive),
                      std::string_view(m->texture.id), m->color.r, m->color.g, m->color.b,
                      m->emission);
  };
  std::sort(members.begin(), members.end(),
            [&](const SceneMesh* a, const SceneMesh* b) { return order(a) < order(b); });
  Cell& cell = cells_[key];
  cell.key = key;
  cell.flat.clear();
  cell.variants.clear();
  cell.roundShapes.clear();
  cell.roundBalls.clear();
  cell.roundRadii.clear();
  cell.version = ++versions_;
  cell.lo = Vec3(1e30f);
  cell.hi = Vec3(-1e30f);
  std::vector<float> radii;                   // of the members' round parts
  std::vector<std::pair<Vec3, Vec3>> bounds;  // the world box around each member
  for (const SceneMesh* mesh : members) {
    radii.push_back(roundRadius(mesh->primitive, mesh->model));
    if (radii.back() > 0) cell.roundBalls.emplace_back(centreOf(*mesh), mesh->reach());
    const Vec3 half = primitiveHalfExtent(mesh->primitive);
    auto& [lo, hi] = bounds.emplace_back(Vec3(1e30f), Vec3(-1e30f));
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 p(mesh->model * glm::vec4(corner & 1 ? half.x : -half.x,
                                           corner & 2 ? half.y : -half.y,
                                           corner & 4 ? half.z : -half.z, 1));
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    cell.lo = glm::min(cell.lo, lo);
    cell.hi = glm::max(cell.hi, hi);
  }
  const std::vector<unsigned> hidden = hiddenFaces(members, bounds);
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (radii[i] > 0) {
      cell.roundShapes.push_back(*members[i]);
      cell.roundRadii.push_back(radii[i]);
    } else {
      appendTo(cell.flat, *members[i], shape(members[i]->primitive, kFullSegments), hidden[i]);
    }
  }
  plainFirst(cell.flat);
  // A variant is kept only where it spares at least an eighth of the triangles of the one
  // before it: one that spares less costs more to make and upload than it saves.
  std::size_t keptIndices = 0;
  for (const float scale : kVariantScales) {
    if (cell.roundShapes.empty()) break;
    Variant variant{scale, {}, false, {}};
    std::size_t indices = 0;
    for (std::size_t k = 0; k < cell.roundShapes.size(); ++k) {
      variant.segments.push_back(segmentsFor(cell.roundRadii[k] * scale));
      indices += shape(cell.roundShapes[k].primitive, variant.segments.back()).mesh.indices.size();
    }
    if (!cell.variants.empty() && indices * 8 > keptIndices * 7) continue;
    cell.variants.push_back(std::move(variant));
    keptIndices = indices;
  }
}

const StaticBatches::Variant& StaticBatches::variantOf(const CellKey& key, std::size_t index) {
  Cell& cell = cells_.at(key);
  Variant& variant = cell.variants.at(index);
  if (variant.made) return variant;
  for (std::size_t k = 0; k < cell.roundShapes.size(); ++k)
    appendTo(variant.batches, cell.roundShapes[k],
             shape(cell.roundShapes[k].primitive, variant.segments[k]), 0);
  plainFirst(variant.batches);
  variant.made = true;
  return variant;
}

void StaticBatches::appendTo(std::vector<Batch>& batches, const SceneMesh& mesh, const Shape& unit,
                             unsigned hiddenFaces) {
  auto at = std::find_if(batches.begin(), batches.end(),
                         [&](const Batch& b) { return b.texture == mesh.texture; });
  if (at == batches.end()) {
    batches.push_back({mesh.texture, {}, {}, {}, 0});
    at = batches.end() - 1;
  }
  Batch& batch = *at;
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(mesh.model)));
  const auto first = static_cast<std::uint32_t>(batch.vertices.size() / kFloatsPerVertex);
  const platform::Color c = mesh.color;
  // A box's vertices each belong to one face, the one their normal points out of; those of
  // hidden faces are left out, and the others numbered anew.
  const auto kept = [&](std::size_t vertex) {
    const float* n = &unit.mesh.vertices[vertex * MeshData::kFloatsPerVertex + 3];
    return hiddenFaces == 0 || !((hiddenFaces >> faceAlong({n[0], n[1], n[2]})) & 1u);
  };
  std::vector<std::uint32_t> renumbered(unit.mesh.vertices.size() / MeshData::kFloatsPerVertex);
  std::uint32_t count = 0;
  for (std::size_t i = 0; i < renumbered.size(); ++i) {
    if (!kept(i)) continue;
    renumbered[i] = count++;
    const float* v = &unit.mesh.vertices[i * MeshData::kFloatsPerVertex];
    const Vec3 p(mesh.model * glm::vec4(v[0], v[1], v[2], 1));
    const Vec3 n = glm::normalize(normalMatrix * Vec3(v[3], v[4], v[5]));
    batch.vertices.insert(batch.vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, v[6], v[7], c.r, c.g,
                                                 c.b, c.a, mesh.emission});
  }
  // The shapes show their outside as the front (counter-clockwise on the screen), and the
  // batches are drawn with back faces culled; a mirroring placement turns a shape inside out,
  // so its triangles are turned back. A plane is seen from both sides, so it gets its
  // triangles twice, once each way round.
  const bool mirrored = glm::determinant(glm::mat3(mesh.model)) < 0;
  const bool twoSided = mesh.primitive == platform::Primitive::Plane;
  for (std::size_t i = 0; i + 2 < unit.mesh.indices.size(); i += 3) {
    if (!kept(unit.mesh.indices[i])) continue;
    std::uint32_t a = renumbered[unit.mesh.indices[i]], b = renumbered[unit.mesh.indices[i + 1]],
                  c = renumbered[unit.mesh.indices[i + 2]];
    if (mirrored) std::swap(b, c);
    batch.indices.insert(batch.indices.end(), {first + a, first + b, first + c});
    if (twoSided) batch.indices.insert(batch.indices.end(), {first + a, first + c, first + b});
  }
  for (std::size_t i = 0; i < unit.edges.vertices.size(); i += EdgeData::kFloatsPerVertex) {
    const float* e = &unit.edges.vertices[i];
    const Vec3 from(mesh.model * glm::vec4(e[0], e[1], e[2], 1));
    const Vec3 to(mesh.model * glm::vec4(e[3], e[4], e[5], 1));
    const Vec3 n = normalMatrix * Vec3(e[6], e[7], e[8]);
    const Vec3 m = normalMatrix * Vec3(e[9], e[10], e[11]);
    batch.edges.insert(batch.edges.end(),
                       {from.x, from.y, from.z, to.x, to.y, to.z, n.x, n.y, n.z, m.x, m.y, m.z,
                        e[12], c.r, c.g, c.b, c.a, mesh.emission});
  }
  ++batch.meshCount;
}

std::size_t StaticBatches::Cell::variantFor(const ViewScale& view) const {
  if (variants.empty()) return 0;
  // The variants are ordered most detailed first, so each shape's segments only fall along
  // them: from the least detailed, step back while a shape would have fewer than it needs.
  std::size_t chosen = variants.size() - 1;
  for (std::size_t k = 0; k < roundBalls.size() && chosen > 0; ++k) {
    const glm::vec4& ball = roundBalls[k];
    const int needed = segmentsFor(roundRadii[k] * view.inBall(Vec3(ball), ball.w));
    while (chosen > 0 && variants[chosen].segments[k] < needed) --chosen;
  }
  return chosen;
}

std::vector<StaticBatches::Visible> StaticBatches::visibleCells(const Frustum& frustum,
                                                                const ViewScale& view,
                                                                float farthest) {
  const Vec3 eye = view.eye();
  std::vector<std::pair<float, Visible>> shown;
  for (const auto& [key, cell] : cells_) {
    const Vec3 centre = 0.5f * (cell.lo + cell.hi);
    const float radius = 0.5f * glm::length(cell.hi - cell.lo);
    const float nearest = glm::length(glm::max(glm::max(cell.lo - eye, eye - cell.hi), Vec3(0)));
    if (nearest > farthest || !frustum.mayShow(centre, radius)) continue;
    shown.push_back({glm::length(centre - eye), {&cell, cell.variantFor(view)}});
  }
  std::sort(shown.begin(), shown.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Visible> cells;
  for (const auto& [distance, visible] : shown) {
    if (!visible.cell->variants.empty()) variantOf(visible.cell->key, visible.variant);
    cells.push_back(visible);
  }
  return cells;
}

}  // namespace app
