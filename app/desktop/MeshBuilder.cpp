#include "app/desktop/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

#include "platform/Math.h"

namespace app {

namespace {

constexpr float kPi = 3.14159265358979f;

using platform::Vec2;
using platform::Vec3;

struct Builder {
  int segments;  // around the y axis; half as many rings from pole to pole of a sphere
  MeshData mesh;

  std::uint32_t vertex(Vec3 p, Vec3 n, Vec2 uv) {
    const auto index =
        static_cast<std::uint32_t>(mesh.vertices.size() / MeshData::kFloatsPerVertex);
    mesh.vertices.insert(mesh.vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
    return index;
  }
  // Wound clockwise seen from outside in the right-handed sense, so that in the views' left-
  // handed space the outside is the front (counter-clockwise on the screen).
  void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
  }
  // A quad from its corners seen from outside: lower left, lower right, upper right, upper
  // left, so that a picture on it stands upright.
  void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n) {
    const auto i = vertex(a, n, {0, 0});
    vertex(b, n, {1, 0});
    vertex(c, n, {1, 1});
    vertex(d, n, {0, 1});
    triangle(i, i + 1, i + 2);
    triangle(i, i + 2, i + 3);
  }

  // Rows of a surface of revolution about y: each row a (radius, y, normal radial part,
  // normal y part, v) ring; consecutive rows are joined.
  struct Row {
    float radius, y, normalRadial, normalY, v;
  };
  void revolve(const std::vector<Row>& rows) {
    const auto first =
        static_cast<std::uint32_t>(mesh.vertices.size() / MeshData::kFloatsPerVertex);
    for (const Row& row : rows)
      for (int s = 0; s <= segments; ++s) {
        const float u = static_cast<float>(s) / segments;
        const float a = u * 2 * kPi;
        const float c = std::cos(a), sn = std::sin(a);
        vertex({row.radius * c, row.y, row.radius * sn},
               {row.normalRadial * c, row.normalY, row.normalRadial * sn}, {u, row.v});
      }
    const auto stride = static_cast<std::uint32_t>(segments) + 1;
    for (std::uint32_t r = 0; r + 1 < rows.size(); ++r)
      for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
        const std::uint32_t a = first + r * stride + s, b = a + stride;
        // Rows go bottom to top; angle grows from +x towards +z. A row of radius 0 (a pole,
        // a cone's tip) would make one of the two triangles a line: it is left out.
        if (std::abs(rows[r].radius) > 1e-6f) triangle(a, a + 1, b);
        if (std::abs(rows[r + 1].radius) > 1e-6f) triangle(a + 1, b + 1, b);
      }
  }
  // A flat disc at height y facing up (or down).
  void disc(float radius, float y, bool up) {
    const float ny = up ? 1.0f : -1.0f;
    const auto centre = vertex({0, y, 0}, {0, ny, 0}, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
      const float a = static_cast<float>(s) / segments * 2 * kPi;
      vertex({radius * std::cos(a), y, radius * std::sin(a)}, {0, ny, 0},
             {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
      if (up)
        triangle(centre, centre + s + 1, centre + s + 2);
      else
        triangle(centre, centre + s + 2, centre + s + 1);
    }
  }
};

// Rows of a half sphere of that radius centred at height y: the lower or the upper cap.
void hemisphereRows(std::vector<Builder::Row>& rows, int segments, float radius, float y,
                    bool upper, float v0, float v1) {
  const int steps = segments / 4;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps;
    const float angle = upper ? t * kPi / 2 : -kPi / 2 + t * kPi / 2;  // latitude
    rows.push_back({radius * std::cos(angle), y + radius * std::sin(angle), std::cos(angle),
                    std::sin(angle), v0 + (v1 - v0) * t});
  }
}

}  // namespace

MeshData buildPrimitive(platform::Primitive primitive, int segments) {
  Builder b{segments, {}};
  using platform::Primitive;
  switch (primitive) {
    case Primitive::Box: {
      const float h = 0.5f;
      b.quad({h, -h, -h}, {h, -h, h}, {h, h, h}, {h, h, -h}, {1, 0, 0});
      b.quad({-h, -h, h}, {-h, -h, -h}, {-h, h, -h}, {-h, h, h}, {-1, 0, 0});
      b.quad({-h, h, -h}, {h, h, -h}, {h, h, h}, {-h, h, h}, {0, 1, 0});
      b.quad({h, -h, -h}, {-h, -h, -h}, {-h, -h, h}, {h, -h, h}, {0, -1, 0});
      b.quad({h, -h, h}, {-h, -h, h}, {-h, h, h}, {h, h, h}, {0, 0, 1});
      b.quad({-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h}, {0, 0, -1});
      break;
    }
    case Primitive::Plane:
      b.quad({-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, {0, 1, 0});
      break;
    case Primitive::Sphere: {
      std::vector<Builder::Row> rows;
      hemisphereRows(rows, segments, 0.5f, 0, false, 0, 0.5f);
      rows.pop_back();
      hemisphereRows(rows, segments, 0.5f, 0, true, 0.5f, 1);
      b.revolve(rows);
      break;
    }
    case Primitive::Capsule: {
      std::vector<Builder::Row> rows;
      hemisphereRows(rows, segments, 0.5f, -0.5f, false, 0, 0.25f);
      hemisphereRows(rows, segments, 0.5f, 0.5f, true, 0.75f, 1);
      b.revolve(rows);
      break;
    }
    case Primitive::Cylinder:
      b.revolve({{0.5f, -1, 1, 0, 0}, {0.5f, 1, 1, 0, 1}});
      b.disc(0.5f, 1, true);
      b.disc(0.5f, -1, false);
      break;
    case Primitive::Cone: {
      // The side leans in by 0.5 over a height of 2: its normal tilts up by that slope.
      const float n = 1 / std::sqrt(1 + 0.25f * 0.25f);
      b.revolve({{0.5f, -1, n, 0.25f * n, 0}, {0, 1, n, 0.25f * n, 1}});
      b.disc(0.5f, -1, false);
      break;
    }
  }
  return std::move(b.mesh);
}

Vec3 primitiveHalfExtent(platform::Primitive primitive) {
  switch (primitive) {
    case platform::Primitive::Box:
    case platform::Primitive::Sphere:
      return {0.5f, 0.5f, 0.5f};
    case platform::Primitive::Capsule:
    case platform::Primitive::Cylinder:
    case platform::Primitive::Cone:
      return {0.5f, 1, 0.5f};
    case platform::Primitive::Plane:
      return {5, 0, 5};
  }
  return {0, 0, 0};
}

int segmentsFor(float radiusPixels) {
  for (const int segments : kSegmentLevels)
    if (radiusPixels * (1 - std::cos(kPi / static_cast<float>(segments))) < 1.0f) return segments;
  return kFullSegments;
}

float pixelsPerUnit(float fieldOfView, platform::Vec2 screen) {
  const float t = std::tan(fieldOfView * kPi / 360);
  const float aspect = screen.y > 0 ? screen.x / screen.y : 1;
  return 0.5f * screen.y / t * (1 + t * t * (1 + aspect * aspect));
}

ViewScale::ViewScale(Vec3 eye, Vec3 forward, float fieldOfView, Vec2 screen)
    : eye_(eye),
      forward_(forward),
      onAxis_(0.5f * screen.y / std::tan(fieldOfView * kPi / 360)),
      atCorners_(pixelsPerUnit(fieldOfView, screen)) {}

float ViewScale::inBall(Vec3 centre, float radius) const {
  const float distance = glm::length(centre - eye_);
  if (distance <= radius) return std::numeric_limits<float>::infinity();
  const float offAxis =
      std::acos(std::clamp(glm::dot(centre - eye_, forward_) / distance, -1.0f, 1.0f)) +
      std::asin(radius / distance);
  const float cosine = std::cos(offAxis);
  const float stretched =
      offAxis < kPi / 2 ? std::min(atCorners_, onAxis_ / (cosine * cosine)) : atCorners_;
  return stretched / (distance - radius);
}

float roundRadius(platform::Primitive primitive, const platform::Mat4& model) {
  const float x = glm::length(Vec3(model[0])), y = glm::length(Vec3(model[1])),
              z = glm::length(Vec3(model[2]));
  switch (primitive) {
    case platform::Primitive::Box:
    case platform::Primitive::Plane:
      return 0;
    case platform::Primitive::Sphere:
    case platform::Primitive::Capsule:  // its caps are as tall as its y scale
      return 0.5f * std::max({x, y, z});
    case platform::Primitive::Cylinder:
    case platform::Primitive::Cone:
      return 0.5f * std::max(x, z);
  }
  return 0;
}

EdgeData buildEdges(const MeshData& mesh) {
  const auto position = [&](std::uint32_t index) {
    const float* v = &mesh.vertices[index * MeshData::kFloatsPerVertex];
    return Vec3(v[0], v[1], v[2]);
  };
  // Places rounded to a hundred-thousandth name the vertices that share them.
  std::map<std::array<long, 3>, std::uint32_t> places;
  const auto place = [&](std::uint32_t index) {
    const Vec3 p = position(index);
    const std::array<long, 3> key{std::lround(p.x * 1e5f), std::lround(p.y * 1e5f),
                                  std::lround(p.z * 1e5f)};
    return places.emplace(key, index).first->second;
  };
  const auto normalAt = [&](std::uint32_t index) {
    const float* v = &mesh.vertices[index * MeshData::kFloatsPerVertex];
    return Vec3(v[3], v[4], v[5]);
  };
  // A face beside an edge: its outward normal, the shading normals at the edge's two ends and
  // its third corner.
  struct Face {
    Vec3 normal, atFirst, atSecond, third;
  };
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::vector<Face>> faces;
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const std::uint32_t corner[3] = {place(mesh.indices[t]), place(mesh.indices[t + 1]),
                                     place(mesh.indices[t + 2])};
    const Vec3 cross = glm::cross(position(corner[1]) - position(corner[0]),
                                  position(corner[2]) - position(corner[0]));
    if (glm::length(cross) < 1e-9f) continue;  // a sliver at a pole
    // The shading normals say which side is out: a plane's face is seen from both.
    const Vec3 shading =
        normalAt(mesh.indices[t]) + normalAt(mesh.indices[t + 1]) + normalAt(mesh.indices[t + 2]);
    const Vec3 normal = glm::normalize(glm::dot(cross, shading) < 0 ? -cross : cross);
    for (int k = 0; k < 3; ++k) {
      std::uint32_t from = mesh.indices[t + k], to = mesh.indices[t + (k + 1) % 3];
      if (place(from) > place(to)) std::swap(from, to);
      faces[{place(from), place(to)}].push_back(
          {normal, normalAt(from), normalAt(to), position(corner[(k + 2) % 3])});
    }
  }
  const auto same = [](Vec3 u, Vec3 v) {
    return glm::dot(u, v) > 0.9999f * glm::length(u) * glm::length(v);
  };
  EdgeData edges;
  for (const auto& [ends, beside] : faces) {
    const Vec3 n = beside[0].normal;
    const Vec3 m = beside.size() == 2 ? beside[1].normal : -n;
    if (same(n, m)) continue;
    const Vec3 a = position(ends.first), b = position(ends.second);
    const bool smooth = beside.size() == 2 && same(beside[0].atFirst, beside[1].atFirst) &&
                        same(beside[0].atSecond, beside[1].atSecond);
    const bool faceOnCrossSide = glm::dot(glm::cross(n, b - a), beside[0].third - a) > 0;
    const float flags =
        (smooth ? EdgeData::kSmooth : 0) + (faceOnCrossSide ? EdgeData::kFaceOnCrossSide : 0);
    for (float end : {0.0f, 1.0f})
      edges.vertices.insert(edges.vertices.end(), {a.x, a.y, a.z, b.x, b.y, b.z, n.x, n.y, n.z, m.x,
                                                   m.y, m.z, end + flags});
  }
  return edges;
}

}  // namespace app
