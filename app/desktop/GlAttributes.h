#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "app/desktop/Gl.h"

namespace app {

// Describes the bound vertex buffer to the bound vertex array: interleaved float
// attributes, each as (location, size) in order, and enables them.
inline void describeAttributes(std::initializer_list<std::pair<GLuint, GLint>> attributes) {
  GLsizei stride = 0;
  for (const auto& [location, size] : attributes) stride += size;
  std::size_t first = 0;
  for (const auto& [location, size] : attributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE,
                          stride * static_cast<GLsizei>(sizeof(float)),
                          reinterpret_cast<const void*>(first * sizeof(float)));
    first += static_cast<std::size_t>(size);
  }
}

// A new vertex array over a new buffer of the interleaved vertices, described as above, and
// over a new buffer of the indices when there are any.
struct GlArray {
  GLuint vao = 0, vbo = 0, ebo = 0;
};
inline GlArray uploadArray(const std::vector<float>& vertices,
                           const std::vector<std::uint32_t>& indices,
                           std::initializer_list<std::pair<GLuint, GLint>> attributes) {
  GlArray array;
  glGenVertexArrays(1, &array.vao);
  glBindVertexArray(array.vao);
  glGenBuffers(1, &array.vbo);
  glBindBuffer(GL_ARRAY_BUFFER, array.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
               vertices.data(), GL_STATIC_DRAW);
  if (!indices.empty()) {
    glGenBuffers(1, &array.ebo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, array.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
  }
  describeAttributes(attributes);
  glBindVertexArray(0);
  return array;
}

// An edge vertex: both ends, both faces' normals and which end it is (EdgeData); a merged
// mesh's edges carry their mesh's colour and emission too (StaticBatches::Batch::edges),
// which a mesh drawn alone gives as constant attributes.
inline constexpr std::initializer_list<std::pair<GLuint, GLint>> kEdgeAttributes = {
    {0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 1}};
inline constexpr std::initializer_list<std::pair<GLuint, GLint>> kWorldEdgeAttributes = {
    {0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 1}, {5, 4}, {6, 1}};

}  // namespace app
