/*
 * Keeps a page of RGB bytes in memory and lets pictures, filled rectangles and text be painted
 * onto it before it is saved as a PNG. Each drawing call changes the page at once, so later ones
 * cover or blend with earlier ones and the order of calls matters. Pictures keep their alpha until
 * they are drawn; the page itself has none. Text goes through bitmap fonts that are baked on first
 * use of a size and kept for the life of the sheet. The free functions load, resize and compare
 * pictures without needing a sheet.
 */
#include "ContactSheet.h"

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace contact_sheet {

namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kFirstChar = 32, kCharCount = 95;  // printable ASCII
constexpr int kAtlas = 1024;

// The file is read once, on the first text drawn, so sheets without text work where the font is
// not installed. If reading throws, the static stays uninitialised and the next call tries again.
const std::vector<unsigned char>& fontBytes() {
  static const std::vector<unsigned char> bytes = [] {
    std::ifstream in(kFontFile, std::ios::binary);
    if (!in) throw std::runtime_error(std::string(kFontFile) + " is missing (fonts-dejavu-core)");
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
  }();
  return bytes;
}

// An alpha of 0 keeps under and 1 gives over. The result is rounded, not cut off: 255 over 0 at
// 0.5 is 127.5 and becomes 128.
unsigned char blend(unsigned char under, unsigned char over, float alpha) {
  return static_cast<unsigned char>(std::lround(under + (over - under) * alpha));
}

}  // namespace

std::optional<Picture> loadPicture(const std::string& path) {
  int w = 0, h = 0, channels = 0;
  // The final 4 makes stb_image deliver RGBA whatever channels the file has, which the copy's size
  // relies on.
  unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!pixels) return std::nullopt;
  Picture picture{w, h, std::vector<unsigned char>(pixels, pixels + std::size_t(w) * h * 4)};
  stbi_image_free(pixels);
  return picture;
}

Picture resized(const Picture& picture, int width, int height) {
  Picture out{width, height, std::vector<unsigned char>(std::size_t(width) * height * 4)};
  // The zeros after the sizes mean tightly packed rows; 4 and 3 are the channel count and the
  // index of alpha, which stb uses to weight colours so that transparent pixels do not bleed into
  // edges.
  stbir_resize_uint8_srgb(picture.rgba.data(), picture.width, picture.height, 0, out.rgba.data(),
                          width, height, 0, 4, 3, 0);
  return out;
}

// Blending over white first makes fully transparent pixels equal whatever colour they hide. The
// divisor comes from a, so a must have at least one pixel.
double difference(const Picture& a, const Picture& b) {
  double sum = 0;
  for (std::size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4)
    for (std::size_t c = 0; c < 3; ++c) {
      const float ca = blend(255, a.rgba[i + c], a.rgba[i + 3] / 255.0f);
      const float cb = blend(255, b.rgba[i + c], b.rgba[i + 3] / 255.0f);
      sum += std::abs(ca - cb) / 255.0;
    }
  return sum / (a.rgba.size() / 4 * 3);
}

// Defined here to keep the stb types out of the header.
struct Sheet::Font {
  int pixelHeight = 0;
  std::vector<unsigned char> atlas = std::vector<unsigned char>(kAtlas * kAtlas);
  stbtt_bakedchar chars[kCharCount];
};

Sheet::Sheet(int width, int height, Colour background)
    : width_(width), height_(height), rgb_(std::size_t(width) * height * 3) {
  fill(0, 0, width, height, background);
}

// Must stand after Font's definition, because destroying the unique_ptrs in fonts_ needs the
// complete type.
Sheet::~Sheet() = default;

// The loop bounds are clipped to the page, so a rectangle may hang over an edge or lie wholly
// outside.
void Sheet::fill(int x, int y, int width, int height, Colour colour) {
  for (int py = std::max(0, y); py < std::min(height_, y + height); ++py)
    for (int px = std::max(0, x); px < std::min(width_, x + width); ++px) {
      unsigned char* p = &rgb_[(std::size_t(py) * width_ + px) * 3];
      p[0] = colour.r, p[1] = colour.g, p[2] = colour.b;
    }
}

void Sheet::draw(const Picture& picture, int x, int y, int width, int height) {
  const Picture scaled = resized(picture, width, height);
  for (int py = 0; py < height; ++py)
    for (int px = 0; px < width; ++px) {
      if (x + px < 0 || x + px >= width_ || y + py < 0 || y + py >= height_) continue;
      const unsigned char* in = &scaled.rgba[(std::size_t(py) * width + px) * 4];
      unsigned char* p = &rgb_[(std::size_t(y + py) * width_ + x + px) * 3];
      for (int c = 0; c < 3; ++c) p[c] = blend(p[c], in[c], in[3] / 255.0f);
    }
}

// Each Font is held by its own pointer, so a returned reference stays valid when fonts_ grows.
const Sheet::Font& Sheet::font(int pixelHeight) {
  for (const auto& f : fonts_)
    if (f->pixelHeight == pixelHeight) return *f;
  auto f = std::make_unique<Font>();
  f->pixelHeight = pixelHeight;
  stbtt_BakeFontBitmap(fontBytes().data(), 0, static_cast<float>(pixelHeight), f->atlas.data(),
                       kAtlas, kAtlas, kFirstChar, kCharCount, f->chars);
  fonts_.push_back(std::move(f));
  return *fonts_.back();
}

void Sheet::text(const std::string& text, int x, int y, int pixelHeight, Colour colour,
                 int maxWidth, bool centred) {
  std::string ascii = text;
  for (char& c : ascii)
    if (c < kFirstChar || c >= kFirstChar + kCharCount) c = '?';
  auto widthAt = [&](int size) {
    float w = 0;
    for (char c : ascii) w += font(size).chars[c - kFirstChar].xadvance;
    return w;
  };
  // Tries one pixel less at a time and stops at 8, so a text too wide even then runs past
  // maxWidth. Each size tried is baked and stays in the cache.
  int size = pixelHeight;
  while (size > 8 && widthAt(size) > static_cast<float>(maxWidth)) --size;
  const Font& f = font(size);
  float penX = static_cast<float>(centred ? x - widthAt(size) / 2 : x);
  // stb places glyphs by their baseline, not their top, so the pen goes down by 0.8 of the size:
  // 16 pixels for size 20.
  float penY = static_cast<float>(y) + 0.8f * static_cast<float>(size);
  for (char c : ascii) {
    stbtt_aligned_quad q;
    // Moves penX on to the next character, so the characters have to be handled in order.
    stbtt_GetBakedQuad(f.chars, kAtlas, kAtlas, c - kFirstChar, &penX, &penY, &q, 1);
    for (int py = static_cast<int>(q.y0); py < static_cast<int>(q.y1); ++py)
      for (int px = static_cast<int>(q.x0); px < static_cast<int>(q.x1); ++px) {
        if (px < 0 || px >= width_ || py < 0 || py >= height_) continue;
        // s0 and t0 are fractions of the atlas; scaled up, they give the glyph's corner there, and
        // the offset within the quad is added.
        const int ax = static_cast<int>(q.s0 * kAtlas) + px - static_cast<int>(q.x0);
        const int ay = static_cast<int>(q.t0 * kAtlas) + py - static_cast<int>(q.y0);
        const float alpha = f.atlas[std::size_t(ay) * kAtlas + ax] / 255.0f;
        unsigned char* p = &rgb_[(std::size_t(py) * width_ + px) * 3];
        p[0] = blend(p[0], colour.r, alpha);
        p[1] = blend(p[1], colour.g, alpha);
        p[2] = blend(p[2], colour.b, alpha);
      }
  }
}

bool Sheet::writePng(const std::string& path) const {
  return stbi_write_png(path.c_str(), width_, height_, 3, rgb_.data(), width_ * 3) != 0;
}

}  // namespace contact_sheet
