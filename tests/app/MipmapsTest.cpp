/*
 * Checks the chain of ever smaller pictures that mipmapped makes from RGBA bytes: the size of its
 * levels, and the colour and alpha of the texels in them. Each test lays out a source with
 * picture, hands its bytes to mipmapped and reads the result in memory. Level 0 is the source
 * itself, so averaging first shows in level 1, which texelAt reads.
 */
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "app/desktop/Mipmaps.h"

namespace {

using app::mipmapped;
using Texel = std::array<unsigned char, 4>;

// The list repeats until width * height texels are laid: one texel fills a whole picture, and two
// make both rows of a 2x2 alike. It must not be empty, since the index is taken modulo its size.
std::vector<unsigned char> picture(int width, int height, const std::vector<Texel>& texels) {
  std::vector<unsigned char> rgba;
  for (int i = 0; i < width * height; ++i) {
    const Texel& t = texels[static_cast<std::size_t>(i) % texels.size()];
    rgba.insert(rgba.end(), t.begin(), t.end());
  }
  return rgba;
}

Texel texelAt(const app::MipmappedPixels::Level& level, int x, int y) {
  const auto* p = level.rgba.data() + (y * level.width + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

TEST(Mipmaps, TheChainHalvesEachSideRoundingDownToOneByOneAsGlSizesItsLevels) {
  // An odd side loses its half, 45 to 22, and a side already at 1 stays there while the other goes
  // on shrinking, as 1x4 to 1x2.
  const std::vector<std::pair<std::pair<int, int>, std::vector<std::pair<int, int>>>> cases = {
      {{640, 360},
       {{640, 360},
        {320, 180},
        {160, 90},
        {80, 45},
        {40, 22},
        {20, 11},
        {10, 5},
        {5, 2},
        {2, 1},
        {1, 1}}},
      {{5, 3}, {{5, 3}, {2, 1}, {1, 1}}},
      {{1, 4}, {{1, 4}, {1, 2}, {1, 1}}},
      {{1, 1}, {{1, 1}}},
  };
  for (const auto& [size, expected] : cases) {
    const auto rgba = picture(size.first, size.second, {{10, 20, 30, 255}});
    const auto chain = mipmapped(rgba.data(), size.first, size.second);
    std::vector<std::pair<int, int>> sizes;
    for (const auto& level : chain.levels) {
      sizes.emplace_back(level.width, level.height);
      EXPECT_EQ(level.rgba.size(), static_cast<std::size_t>(level.width * level.height * 4));
    }
    EXPECT_EQ(sizes, expected) << size.first << "x" << size.second;
    EXPECT_EQ(chain.levels.front().rgba, rgba) << "the first level is the picture itself";
  }
}

TEST(Mipmaps, ATexelIsTheMeanOfWhatItCoversAndClearTexelsLendItNoColour) {
  struct Case {
    const char* what;
    std::vector<Texel> texels;  // a 2x2 picture, row by row
    Texel expected;
  };
  // Colour is weighted by alpha and alpha is a plain mean. In the half-clear case red is (200 *
  // 200 * 2) / 500 = 160, green (200 * 50 * 2) / 500 = 40 and alpha 500 / 4 = 125. A half rounds
  // up: 510 / 4 = 127.5 gives 128. With no alpha at all the weights would sum to zero, so the
  // plain mean stands in.
  const std::vector<Case> cases = {
      {"opaque texels average", {{0, 0, 0, 255}, {255, 255, 255, 255}}, {128, 128, 128, 255}},
      {"a clear black texel leaves a red edge red",
       {{255, 0, 0, 255}, {0, 0, 0, 0}},
       {255, 0, 0, 128}},
      {"half-clear texels weigh by their alpha",
       {{200, 0, 0, 200}, {0, 200, 0, 50}, {200, 0, 0, 200}, {0, 200, 0, 50}},
       {160, 40, 0, 125}},
      {"wholly clear texels keep their mean colour",
       {{100, 0, 0, 0}, {0, 100, 0, 0}, {100, 0, 0, 0}, {0, 100, 0, 0}},
       {50, 50, 0, 0}},
  };
  for (const Case& c : cases) {
    const auto rgba = picture(2, 2, c.texels);
    const auto chain = mipmapped(rgba.data(), 2, 2);
    ASSERT_EQ(chain.levels.size(), 2u) << c.what;
    EXPECT_EQ(texelAt(chain.levels[1], 0, 0), c.expected) << c.what;
  }
}

TEST(Mipmaps, AnOddSideFoldsItsLastTexelIntoTheLastOfTheNextLevel) {
  // 3x1: white, white, black; the next level is one texel of all three.
  const auto rgba = picture(3, 1, {{255, 255, 255, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}});
  const auto chain = mipmapped(rgba.data(), 3, 1);
  ASSERT_EQ(chain.levels.size(), 2u);
  // (255 + 255 + 0) / 3 = 170; leaving the third texel out would give 255.
  EXPECT_EQ(texelAt(chain.levels[1], 0, 0), (Texel{170, 170, 170, 255}));
}

}  // namespace
