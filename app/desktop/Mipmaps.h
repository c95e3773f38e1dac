#pragma once
#include <vector>

namespace app {

// RGBA8 pixels, tightly packed, top row first, with their mipmap chain: each level half the
// one before in GL's sizes (rounded down, at least 1), down to 1x1.
struct MipmappedPixels {
  struct Level {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
  };
  std::vector<Level> levels;  // the picture itself first
};

// The chain of a picture, made on the CPU rather than by glGenerateMipmap, which a software
// renderer runs as a blit whose shader it compiles (tens of milliseconds) at the first
// picture of each kind. Each texel is the mean of the two or three a side it covers in the
// level above, weighted by alpha so that clear texels lend no colour to an edge. It needs no
// GL, so any thread may make it.
MipmappedPixels mipmapped(const unsigned char* rgba, int width, int height);

}  // namespace app
