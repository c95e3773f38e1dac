#pragma once
#include <cstddef>
#include <initializer_list>
#include <utility>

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

}  // namespace app
