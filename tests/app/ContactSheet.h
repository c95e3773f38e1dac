#pragma once
// A contact sheet to look at pictures with: an RGB page that pictures are drawn onto at a
// given size (blended over what is there, as the screens blend them) and labelled in
// DejaVu Sans, written out as a PNG.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace contact_sheet {

// Straight (not premultiplied) RGBA pixels, top row first.
struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
};

// The PNG at path, or nullopt when it cannot be read.
std::optional<Picture> loadPicture(const std::string& path);
// The picture resampled to width x height (sRGB- and alpha-aware).
Picture resized(const Picture& picture, int width, int height);
// How far apart two pictures of one size look, drawn over white: the mean difference of
// their pixels' channels, from 0 (the same) to 1 (black against white everywhere).
double difference(const Picture& a, const Picture& b);

struct Colour {
  unsigned char r, g, b;
};

class Sheet {
 public:
  Sheet(int width, int height, Colour background);
  ~Sheet();

  void fill(int x, int y, int width, int height, Colour colour);
  // Draws the picture resized to width x height with its top left at (x, y).
  void draw(const Picture& picture, int x, int y, int width, int height);
  // Writes text (ASCII; anything else shows as '?') with its top at y, centred on x when
  // centred, else starting at x; a text wider than maxWidth is shrunk to fit.
  void text(const std::string& text, int x, int y, int pixelHeight, Colour colour, int maxWidth,
            bool centred);
  bool writePng(const std::string& path) const;

 private:
  struct Font;
  const Font& font(int pixelHeight);

  int width_, height_;
  std::vector<unsigned char> rgb_;
  std::vector<std::unique_ptr<Font>> fonts_;
};

}  // namespace contact_sheet
