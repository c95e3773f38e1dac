#pragma once
#include "app/desktop/Gl.h"
#include "app/desktop/Mipmaps.h"

namespace app {

// A 2D texture on the GPU, owned: it is deleted with the object.
class GlTexture {
 public:
  // Uploads tightly packed RGBA8 pixels, top row first, with linear filtering and clamped
  // edges; mipmapped when asked (for pictures drawn smaller than they are).
  GlTexture(const unsigned char* rgba, int width, int height, bool mipmaps);
  // Uploads a picture with its mipmap chain.
  explicit GlTexture(const MipmappedPixels& pixels);
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;
  ~GlTexture();

  GLuint id() const { return id_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void create(bool mipmaps);

  GLuint id_ = 0;
  int width_;
  int height_;
};

}  // namespace app
