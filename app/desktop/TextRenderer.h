#pragma once
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "app/desktop/GlTexture.h"
#include "platform/Text.h"

namespace app {

// Text as textures, with SDL2_ttf: DejaVu Sans (regular and bold) for letters and Noto
// Color Emoji for emoji, which is a bitmap font drawn at its one size (109) and scaled down
// to the line height. The text is split into runs of emoji and of other code points; a code
// point counts as emoji when it lies in an emoji block and the emoji font has it.
// Lines break at '\n' and, when a width is given, between words that would overflow it.
// Letters take the colour asked for; emoji keep theirs. Alpha is left to the drawing tint.
// A shadow, when asked for, lies under both.
class TextRenderer {
 public:
  struct Request {
    std::string text;
    int pixelSize = 36;
    bool bold = false;
    std::uint32_t rgb = 0xffffff;
    platform::TextAlign align = platform::TextAlign::Center;
    int maxWidth = 0;  // pixels; 0: no wrapping
    // Rows below the letters a faint black copy of them lies, baked into the texture (which
    // grows by as many rows), so a shadowed text is one quad; 0: no shadow.
    int shadowOffset = 0;
  };
  static constexpr float kShadowAlpha = 0.3f;

  // nullptr with a message in error when DejaVu Sans is missing (emoji only warn).
  static std::unique_ptr<TextRenderer> open(std::string& error);
  TextRenderer(const TextRenderer&) = delete;
  ~TextRenderer();

  // The rendered text, cached by content; nullptr for text with nothing to draw.
  const GlTexture* render(const Request& request);
  // Drops textures no frame has asked for in a while (texts that change every frame).
  void endFrame();

 private:
  TextRenderer() = default;
  struct Cached {
    std::unique_ptr<GlTexture> texture;
    std::uint64_t lastUsed = 0;
  };
  TTF_Font* font(bool bold, int pixelSize);
  SDL_Surface* renderSurface(const Request& request);

  TTF_Font* regular_ = nullptr;
  TTF_Font* bold_ = nullptr;
  TTF_Font* emoji_ = nullptr;
  std::map<std::string, Cached> cache_;
  std::uint64_t frame_ = 0;
};

}  // namespace app
