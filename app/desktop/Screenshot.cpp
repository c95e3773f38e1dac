/*
 * Copies the current framebuffer into memory, turns it upside down without its alpha and hands it
 * to stb_image_write as a PNG.
 */
#include "app/desktop/Screenshot.h"

#include <stb_image_write.h>

#include <vector>

#include "app/desktop/Gl.h"

namespace app {

bool writeScreenshot(const std::string& file, platform::Vec2 size, std::string& error) {
  const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
  std::vector<unsigned char> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  // Packs rows without padding, as the index arithmetic below expects; the setting stays in the GL
  // context afterwards.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // GL's rows start at the bottom; PNG's at the top. Alpha is dropped.
  std::vector<unsigned char> rgb(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3);
  // With h = 600, row 0 of the picture comes from GL's row 599.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c)
        rgb[(static_cast<std::size_t>(y) * w + x) * 3 + c] =
            rgba[(static_cast<std::size_t>(h - 1 - y) * w + x) * 4 + c];
  if (!stbi_write_png(file.c_str(), w, h, 3, rgb.data(), w * 3)) {
    error = "could not write the screenshot to " + file + " (is the folder there and writable?)";
    return false;
  }
  return true;
}

}  // namespace app
