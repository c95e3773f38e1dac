/*
 * Turns strings into textures. A request that is not in the cache is split at newlines, wrapped to
 * a width, cut into stretches of plain text and emoji, drawn piece by piece onto one SDL surface,
 * given a shadow if asked, and uploaded as a GlTexture. Later requests with the same settings get
 * the cached texture. The cache ages by a frame counter, so the owner has to mark the end of each
 * frame for unused textures to go. The open fonts are shared by the requests and resized as
 * needed.
 */
#include "app/desktop/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

namespace app {

namespace {

constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr int kEmojiStrike = 109;           // the one size the colour bitmaps come in
constexpr float kEmojiToLine = 0.92f;       // emoji height as a share of the line height
constexpr std::uint64_t kKeepFrames = 120;  // unused cached texts go after this many frames

// A stretch of a line drawn with one font: the emoji font, or the text font of the request.
struct Run {
  std::string utf8;
  bool emoji;
};

// Decodes one code point at i and moves i past it; malformed bytes read as U+FFFD.
char32_t nextCodePoint(const std::string& s, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  // The lead byte's top bits tell how many bytes follow; -1 marks a byte that cannot start a
  // character. E2 82 AC has lead 1110 0010, so two follow: 2, then 0x82, then 0x20AC, the euro
  // sign.
  int extra = lead < 0x80         ? 0
              : (lead >> 5) == 6  ? 1
              : (lead >> 4) == 14 ? 2
              : (lead >> 3) == 30 ? 3
                                  : -1;
  // A sequence cut off by the end of the string moves on by one byte only, so its remaining bytes
  // are read again by later calls. Needs i < s.size() on entry.
  if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (byte(i + static_cast<std::size_t>(k)) & 0x3F);
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

// These ranges also hold plain symbols such as arrows and technical signs, so splitRuns asks the
// emoji font for the glyph as well.
bool inEmojiBlock(char32_t cp) {
  return (cp >= 0x1F000 && cp <= 0x1FAFF) || (cp >= 0x2600 && cp <= 0x27BF) ||
         (cp >= 0x2300 && cp <= 0x23FF) || (cp >= 0x2B00 && cp <= 0x2BFF);
}

// Joiners, variation selectors, keycaps and tags: part of the emoji before them.
bool isEmojiModifier(char32_t cp) {
  return cp == 0x200D || cp == 0xFE0F || cp == 0x20E3 || (cp >= 0xE0020 && cp <= 0xE007F);
}

// Takes over s and frees it, even when the conversion fails; the caller frees the result. RGBA32
// means the bytes lie in the order R, G, B, A on any machine, which the pixel loops below rely on.
SDL_Surface* toRgba(SDL_Surface* s) {
  if (!s) return nullptr;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  return converted;
}

// An area-averaged copy (in premultiplied alpha, so edges do not darken).
SDL_Surface* shrink(SDL_Surface* src, int width, int height) {
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  const auto* in = static_cast<const unsigned char*>(src->pixels);
  auto* out = static_cast<unsigned char*>(dst->pixels);
  for (int y = 0; y < height; ++y) {
    // The source rows that fall on this row, at least one. From 10 rows to 4 they are 0-1, 2-4,
    // 5-6 and 7-9, so no row is skipped or counted twice.
    const int y0 = y * src->h / height, y1 = std::max(y0 + 1, (y + 1) * src->h / height);
    for (int x = 0; x < width; ++x) {
      const int x0 = x * src->w / width, x1 = std::max(x0 + 1, (x + 1) * src->w / width);
      float sum[4] = {0, 0, 0, 0};
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
          const unsigned char* p = in + sy * src->pitch + sx * 4;
          const float a = p[3] / 255.0f;
          for (int c = 0; c < 3; ++c) sum[c] += p[c] * a;
          sum[3] += p[3];
        }
      const float n = static_cast<float>((y1 - y0) * (x1 - x0));
      unsigned char* q = out + y * dst->pitch + x * 4;
      const float alpha = sum[3] / n;
      // Divides the weighted colour by the average alpha to return to straight alpha. An opaque
      // red pixel averaged with a clear one gives 127.5 for both, so red comes back as 255 and
      // alpha as 127.
      for (int c = 0; c < 3; ++c)
        q[c] = static_cast<unsigned char>(alpha > 0 ? std::min(255.0f, sum[c] / n * 255.0f / alpha)
                                                    : 0);
      q[3] = static_cast<unsigned char>(alpha);
    }
  }
  return dst;
}

// The text with its shadow under it, offset rows down: the two as if blended one after the
// other (the text over the black shadow), in straight alpha.
SDL_Surface* withShadow(SDL_Surface* src, int offset, float shadowAlpha) {
  // On success src is freed and replaced by the taller surface; if that cannot be made, src itself
  // comes back without a shadow. Either way the caller goes on with the returned pointer alone.
  SDL_Surface* dst =
      SDL_CreateRGBSurfaceWithFormat(0, src->w, src->h + offset, 32, SDL_PIXELFORMAT_RGBA32);
  if (!dst) return src;
  const auto* in = static_cast<const unsigned char*>(src->pixels);
  auto* out = static_cast<unsigned char*>(dst->pixels);
  for (int y = 0; y < dst->h; ++y)
    for (int x = 0; x < dst->w; ++x) {
      const unsigned char* above = y < src->h ? in + y * src->pitch + x * 4 : nullptr;
      const unsigned char* cast = y >= offset ? in + (y - offset) * src->pitch + x * 4 : nullptr;
      const float t = above ? above[3] / 255.0f : 0;
      const float s = cast ? shadowAlpha * cast[3] / 255.0f : 0;
      // The shadow counts only where the text lets it through. With t = 0.5 and s = 0.4, a is 0.7;
      // black adds no colour, so a channel of 255 becomes 255 * 0.5 / 0.7 = 182.
      const float a = t + s * (1 - t);
      // Where nothing shows, the colour of the nearest letters keeps filtered edges clean.
      const unsigned char* colour = above ? above : cast;
      unsigned char* q = out + y * dst->pitch + x * 4;
      for (int c = 0; c < 3; ++c)
        q[c] = a > 0 ? static_cast<unsigned char>(std::lround(colour[c] * t / a)) : colour[c];
      q[3] = static_cast<unsigned char>(std::lround(a * 255));
    }
  SDL_FreeSurface(src);
  return dst;
}

}  // namespace

std::unique_ptr<TextRenderer> TextRenderer::open(std::string& error) {
  if (TTF_Init() != 0) {
    error = std::string("SDL_ttf did not start: ") + TTF_GetError();
    return nullptr;
  }
  // Made only after TTF_Init succeeded, because the destructor calls TTF_Quit. A return of nullptr
  // further down therefore also closes the fonts already open.
  std::unique_ptr<TextRenderer> r(new TextRenderer);
  // 36 is only a starting size: font() sets the size wanted before a text font is used.
  r->regular_ = TTF_OpenFont(kRegularFont, 36);
  r->bold_ = TTF_OpenFont(kBoldFont, 36);
  r->emoji_ = TTF_OpenFont(kEmojiFont, kEmojiStrike);
  if (!r->regular_ || !r->bold_) {
    error = std::string("DejaVu Sans is missing (install fonts-dejavu-core): ") + TTF_GetError();
    return nullptr;
  }
  // Emoji are optional: with emoji_ null, splitRuns makes no emoji runs and the text font draws
  // everything.
  if (!r->emoji_)
    std::cerr << "hallpass: Noto Color Emoji is missing (install fonts-noto-color-emoji); "
                 "emoji will show as boxes\n";
  return r;
}

// The fonts have to be closed before TTF_Quit shuts the library down.
TextRenderer::~TextRenderer() {
  cache_.clear();
  for (TTF_Font* f : {regular_, bold_, emoji_})
    if (f) TTF_CloseFont(f);
  TTF_Quit();
}

// There is one font object per weight, so the size holds only until the next call for the same
// weight.
TTF_Font* TextRenderer::font(bool bold, int pixelSize) {
  TTF_Font* f = bold ? bold_ : regular_;
  TTF_SetFontSize(f, pixelSize);
  return f;
}

// The cache owns the texture, so the pointer is good only until endFrame drops the entry; ask
// again each frame. Returns null for empty text, for a size of 0 or less, and when drawing fails;
// a failed entry is tried again at the next call.
const GlTexture* TextRenderer::render(const Request& request) {
  if (request.text.empty() || request.pixelSize <= 0) return nullptr;
  // Whatever changes the picture must be part of the key, or two different requests would share
  // one texture. A new field of Request that affects drawing has to be added here.
  const std::string key = request.text + '\x1f' + std::to_string(request.pixelSize) + '/' +
                          std::to_string(request.bold) + '/' + std::to_string(request.rgb) + '/' +
                          std::to_string(static_cast<int>(request.align)) + '/' +
                          std::to_string(request.maxWidth) + '/' +
                          std::to_string(request.shadowOffset);
  Cached& entry = cache_[key];
  entry.lastUsed = frame_;
  if (!entry.texture) {
    SDL_Surface* s = renderSurface(request);
    if (s && request.shadowOffset > 0) s = withShadow(s, request.shadowOffset, kShadowAlpha);
    if (s) {
      entry.texture =
          std::make_unique<GlTexture>(static_cast<unsigned char*>(s->pixels), s->w, s->h, false);
      SDL_FreeSurface(s);
    }
  }
  return entry.texture.get();
}

// Meant to be called once a frame. A text last used in frame 10 stays through frame 130 and goes
// when the counter reaches 131.
void TextRenderer::endFrame() {
  ++frame_;
  for (auto it = cache_.begin(); it != cache_.end();)
    it = frame_ - it->second.lastUsed > kKeepFrames ? cache_.erase(it) : std::next(it);
}

// Measures the lines first, then draws them; both passes use splitRuns, so they agree on which
// font draws what. The caller frees the surface; null means it could not be made.
SDL_Surface* TextRenderer::renderSurface(const Request& request) {
  TTF_Font* text = font(request.bold, request.pixelSize);
  const int lineHeight = TTF_FontHeight(text);
  const float emojiScale = emoji_ ? kEmojiToLine * static_cast<float>(lineHeight) /
                                        static_cast<float>(TTF_FontHeight(emoji_))
                                  : 0;

  auto splitRuns = [&](const std::string& line) {
    std::vector<Run> runs;
    for (std::size_t i = 0; i < line.size();) {
      const std::size_t start = i;
      const char32_t cp = nextCodePoint(line, i);
      const bool modifier = isEmojiModifier(cp);
      // A modifier stays in the run of the emoji before it, so that a joined sequence reaches the
      // font whole. After plain text it counts as text.
      bool emoji = modifier ? (!runs.empty() && runs.back().emoji)
                            : emoji_ && inEmojiBlock(cp) && TTF_GlyphIsProvided32(emoji_, cp);
      if (modifier && !emoji && (cp == 0xFE0F || cp == 0x200D)) continue;  // nothing to show
      if (runs.empty() || runs.back().emoji != emoji) runs.push_back({"", emoji});
      runs.back().utf8.append(line, start, i - start);
    }
    return runs;
  };
  auto runWidth = [&](const Run& run) {
    int w = 0, h = 0;
    if (run.emoji) {
      TTF_SizeUTF8(emoji_, run.utf8.c_str(), &w, &h);
      return static_cast<int>(static_cast<float>(w) * emojiScale + 0.5f);
    }
    TTF_SizeUTF8(text, run.utf8.c_str(), &w, &h);
    return w;
  };
  auto lineWidth = [&](const std::string& line) {
    int w = 0;
    for (const Run& run : splitRuns(line)) w += runWidth(run);
    return w;
  };

  std::vector<std::string> lines;
  std::size_t from = 0;
  // Using <= lets a newline at the end give a last empty line: "a\n" makes "a" and "". It also
  // means there is at least one line, which the height below needs.
  while (from <= request.text.size()) {
    std::size_t end = request.text.find('\n', from);
    if (end == std::string::npos) end = request.text.size();
    const std::string paragraph = request.text.substr(from, end - from);
    std::string line;
    std::size_t w = 0;
    while (w <= paragraph.size()) {
      std::size_t space = paragraph.find(' ', w);
      if (space == std::string::npos) space = paragraph.size();
      const std::string word = paragraph.substr(w, space - w);
      const std::string longer = line.empty() ? word : line + " " + word;
      // A line breaks before the word that would make it too wide. A single word wider than
      // maxWidth is not split and sticks out; a maxWidth of 0 or less turns wrapping off.
      if (request.maxWidth > 0 && !line.empty() && lineWidth(longer) > request.maxWidth) {
        lines.push_back(line);
        line = word;
      } else {
        line = longer;
      }
      w = space + 1;
    }
    lines.push_back(line);
    from = end + 1;
  }

  std::vector<int> widths;
  // Starts at 1 so that a text of empty lines still gets a surface with some width.
  int width = 1;
  for (const auto& line : lines) width = std::max(width, widths.emplace_back(lineWidth(line)));
  const int skip = TTF_FontLineSkip(text);
  // The last line counts with its full height, not the line skip: three lines with a skip of 20
  // and a height of 24 make 64.
  const int height = static_cast<int>(lines.size() - 1) * skip + lineHeight;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!out) return nullptr;
  // Transparent pixels keep the text colour so filtering at glyph edges does not darken them.
  const SDL_Color color{static_cast<Uint8>(request.rgb >> 16), static_cast<Uint8>(request.rgb >> 8),
                        static_cast<Uint8>(request.rgb), 255};
  SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, color.r, color.g, color.b, 0));

  for (std::size_t l = 0; l < lines.size(); ++l) {
    int x = request.align == platform::TextAlign::Left    ? 0
            : request.align == platform::TextAlign::Right ? width - widths[l]
                                                          : (width - widths[l]) / 2;
    const int y = static_cast<int>(l) * skip;
    for (const Run& run : splitRuns(lines[l])) {
      if (run.utf8.empty()) continue;
      SDL_Surface* piece =
          toRgba(run.emoji ? TTF_RenderUTF8_Blended(emoji_, run.utf8.c_str(), {255, 255, 255, 255})
                           : TTF_RenderUTF8_Blended(text, run.utf8.c_str(), color));
      if (!piece) continue;
      SDL_Rect at{x, y, piece->w, piece->h};
      if (run.emoji) {
        const int w =
            std::max(1, static_cast<int>(static_cast<float>(piece->w) * emojiScale + 0.5f));
        const int h =
            std::max(1, static_cast<int>(static_cast<float>(piece->h) * emojiScale + 0.5f));
        SDL_Surface* small = shrink(piece, w, h);
        SDL_FreeSurface(piece);
        piece = small;
        // Centres the emoji in the line's height: one 46 high in a line of 50 starts 2 pixels
        // down.
        at = {x, y + (lineHeight - h) / 2, w, h};
      }
      // Copies the pixels with their alpha as they are. Blending would mix the text colour of the
      // clear background into the soft edges of emoji.
      SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(piece, nullptr, out, &at);
      // Advances by the piece's own width, after any shrinking, because the blit may change at to
      // the clipped rectangle.
      x += piece->w;
      SDL_FreeSurface(piece);
    }
  }
  return out;
}

}  // namespace app
