/*
 * Uploads RGBA pixels into an OpenGL texture owned by the object until its destruction. Both
 * constructors call create first, because it leaves the new texture bound and the uploads fill
 * whichever texture is bound.
 */
#include "app/desktop/GlTexture.h"

#include <cstddef>

namespace app {

namespace {

void upload(int level, int width, int height, const unsigned char* rgba) {
  glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void uploadChain(const MipmappedPixels& pixels) {
  for (std::size_t i = 0; i < pixels.levels.size(); ++i)
    upload(static_cast<int>(i), pixels.levels[i].width, pixels.levels[i].height,
           pixels.levels[i].rgba.data());
}

}  // namespace

GlTexture::GlTexture(const unsigned char* rgba, int width, int height, bool mipmaps)
    : width_(width), height_(height) {
  create(mipmaps);
  if (mipmaps)
    uploadChain(mipmapped(rgba, width, height));
  else
    upload(0, width, height, rgba);
}

// There must be at least one level, since the size is read from the first.
GlTexture::GlTexture(const MipmappedPixels& pixels)
    : width_(pixels.levels.front().width), height_(pixels.levels.front().height) {
  create(true);
  uploadChain(pixels);
}

void GlTexture::create(bool mipmaps) {
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // A mipmap filter over level 0 alone would leave the texture incomplete, so it is set only when
  // a chain follows.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
}

// The GL context must still be current here.
GlTexture::~GlTexture() { glDeleteTextures(1, &id_); }

}  // namespace app
