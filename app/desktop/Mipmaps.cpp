/*
 * Averages a picture down to a single texel on the CPU. The pixels are copied in as the first
 * level, then each level is made from the one before it until both sides are 1. The caller's
 * pixels are not needed afterwards.
 */
#include "app/desktop/Mipmaps.h"

#include <algorithm>
#include <cstddef>

namespace app {

namespace {

// One texel of the next level: the mean of the texels in [x0, x1) x [y0, y1) of the level
// above.
void meanOf(const MipmappedPixels::Level& from, int x0, int x1, int y0, int y1,
            unsigned char* out) {
  unsigned weighted[3] = {0, 0, 0}, plain[3] = {0, 0, 0}, alpha = 0, count = 0;
  for (int y = y0; y < y1; ++y) {
    const unsigned char* row = from.rgba.data() + static_cast<std::size_t>(y) * from.width * 4;
    for (const unsigned char* p = row + x0 * 4; p != row + x1 * 4; p += 4, ++count) {
      for (int c = 0; c < 3; ++c) {
        weighted[c] += p[c] * p[3];
        plain[c] += p[c];
      }
      alpha += p[3];
    }
  }
  // Wholly opaque or wholly clear texels need no weights (and spare the divisions).
  const bool even = alpha == 0 || alpha == 255 * count;
  // Opaque red 200 beside clear red 0 gives (51000 + 127) / 255 = 200, where the plain mean would
  // be 100. Adding half the divisor rounds to nearest.
  for (int c = 0; c < 3; ++c)
    out[c] = static_cast<unsigned char>(even ? (plain[c] + count / 2) / count
                                             : (weighted[c] + alpha / 2) / alpha);
  out[3] = static_cast<unsigned char>((alpha + count / 2) / count);
}

MipmappedPixels::Level halved(const MipmappedPixels::Level& from) {
  MipmappedPixels::Level to;
  to.width = std::max(1, from.width / 2);
  to.height = std::max(1, from.height / 2);
  to.rgba.resize(static_cast<std::size_t>(to.width) * to.height * 4);
  unsigned char* out = to.rgba.data();
  for (int y = 0; y < to.height; ++y) {
    // Neighbouring ranges meet, so an odd size loses no row: 5 rows become 2, covering rows 0 to 1
    // and 2 to 4.
    const int y0 = y * from.height / to.height;
    const int y1 = std::max(y0 + 1, (y + 1) * from.height / to.height);
    for (int x = 0; x < to.width; ++x, out += 4) {
      const int x0 = x * from.width / to.width;
      meanOf(from, x0, std::max(x0 + 1, (x + 1) * from.width / to.width), y0, y1, out);
    }
  }
  return to;
}

}  // namespace

MipmappedPixels mipmapped(const unsigned char* rgba, int width, int height) {
  MipmappedPixels chain;
  chain.levels.push_back(
      {width, height, {rgba, rgba + static_cast<std::size_t>(width) * height * 4}});
  // halved returns a finished level before push_back can move the one it reads from.
  while (chain.levels.back().width > 1 || chain.levels.back().height > 1)
    chain.levels.push_back(halved(chain.levels.back()));
  return chain;
}

}  // namespace app
