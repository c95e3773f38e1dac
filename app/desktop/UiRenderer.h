#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/desktop/Gl.h"
#include "app/desktop/TextRenderer.h"
#include "app/desktop/WidgetLayerCache.h"
#include "platform/Color.h"
#include "platform/Text.h"
#include "platform/UiLayout.h"

namespace app {

class GlTexture;
class PictureCache;
class PreviewPass;

// Draws laid-out widgets over the scene, in the order given:
// - Image: its picture tinted by its colour, else a panel of the colour; rounded corners
//   (cornerRadius in reference units) and, when rounded, a soft shadow below it;
// - RawImage: its texture tinted by its colour (the colour alone without one); a preview's
//   picture shows what the preview pass drew for it, tinted, or nothing;
// - Slider: a rounded back bar with the fill bar over the value's share of it;
// - Text: letters over a faint shadow (baked into the text's texture), vertically centred,
//   aligned as asked, wrapped to the rectangle's width.
// Widgets that hold still come from a layer drawn once (WidgetLayerCache), laid over the
// scene where they lie; when some of them change, the layer is drawn again where they were
// and are.
class UiRenderer {
 public:
  static std::unique_ptr<UiRenderer> create(bool es, std::string& error);
  UiRenderer(const UiRenderer&) = delete;
  ~UiRenderer();

  // Draws widgets[from] onwards, or lays the layer that holds them.
  void draw(const std::vector<platform::LaidOutWidget>& widgets, platform::Vec2 screen,
            PictureCache& pictures, TextRenderer& texts, std::size_t from = 0,
            const PreviewPass* previews = nullptr);
  // The last opaque plain panel over the whole screen (a canvas's backdrop), which hides
  // the scene and every widget before it; none when the scene shows.
  static std::optional<std::size_t> lastBackdrop(
      const std::vector<platform::LaidOutWidget>& widgets, platform::Vec2 screen);

  // The drawing steps, for other overlays. Call begin first; rects in screen pixels.
  void begin(platform::Vec2 screen);
  void drawPanel(const platform::ScreenRect& rect, platform::Color color, float radius,
                 const GlTexture* texture = nullptr);
  void drawShadow(const platform::ScreenRect& rect, float radius, float blur, float alpha);
  // A plain rounded panel over its soft shadow (the rounded rect shadow, as drawShadow draws
  // it), in one draw: the same pixels as the two drawn one after the other.
  void drawShadowedPanel(const platform::ScreenRect& rect, platform::Color color, float radius,
                         const platform::ScreenRect& shadow, float blur, float shadowAlpha);
  // Text placed inside rect: aligned horizontally as asked, centred vertically, its letters
  // over the texture's top (its last shadowRows rows are the shadow baked below them).
  void drawText(const GlTexture& text, const platform::ScreenRect& rect, platform::TextAlign align,
                float scale, float alpha, int shadowRows);

 private:
  UiRenderer() = default;
  void drawWidgets(const std::vector<platform::LaidOutWidget>& widgets, PictureCache& pictures,
                   TextRenderer& texts, std::size_t from, const PreviewPass* previews);
  void drawWidget(const platform::LaidOutWidget& widget, PictureCache& pictures,
                  TextRenderer& texts, const PreviewPass* previews);
  // False when the layer cannot be drawn into (no framebuffer of that size).
  bool drawIntoLayer(const std::vector<platform::LaidOutWidget>& widgets, PictureCache& pictures,
                     TextRenderer& texts, std::size_t from);
  // Draws the damaged region of the layer again: cleared, then every widget that drew there.
  void updateLayer(const std::vector<platform::LaidOutWidget>& widgets, PictureCache& pictures,
                   TextRenderer& texts, std::size_t from,
                   const std::vector<platform::ScreenRect>& damage);
  // What the widget draws, its quads and its text, without drawing it.
  std::vector<platform::ScreenRect> measure(const platform::LaidOutWidget& widget,
                                            PictureCache& pictures, TextRenderer& texts,
                                            std::optional<TextRenderer::Request>& text);
  // Cuts the layer's cover into what lies inside opaque panels, laid without blending, and
  // the rest.
  void splitLayer(const std::vector<platform::LaidOutWidget>& widgets, std::size_t from);
  void layLayer();
  void drawQuad(const platform::ScreenRect& quad, const platform::ScreenRect& shape,
                platform::Color color, float radius, float softness, const GlTexture* texture);

  // The widget shader's variants: a plain colour, a shaped panel, a plain texture, a shaped
  // texture, a shaped panel over its shadow, the layer laid where it lies on the screen.
  struct Program {
    GLuint id = 0;
    GLint uRect = -1, uScreen = -1, uShape = -1, uColor = -1, uRadius = -1, uSoftness = -1,
          uTexture = -1, uShadowShape = -1, uShadowRadius = -1, uShadowSoftness = -1,
          uShadowAlpha = -1;
  };
  enum Variant { kPlain, kShaped, kTextured, kShapedTextured, kShadowed, kLayer, kVariants };
  void use(Variant variant);
  // Blending only where a quad lets what is under it show.
  void blend(bool on);

  platform::Vec2 screen_{0, 0};
  Program programs_[kVariants];
  Variant current_ = kVariants;
  bool blending_ = true;
  GLuint vao_ = 0;
  GLuint vbo_ = 0;

  // The layer: premultiplied colours over clear pixels where no widget drew, or over the
  // backdrop's colour when one began it; the cache knows what each widget drew there and the
  // cover, where the widgets' quads lie (the backdrop's left out), in whole-pixel pieces. The
  // texts it shows (one per widget at most) are asked for each frame so the text cache keeps
  // them.
  WidgetLayerCache layerCache_;
  GLuint layerTexture_ = 0;
  GLuint layerFramebuffer_ = 0;
  platform::Vec2 layerSize_{0, 0};
  std::optional<platform::Color> layerBackdrop_;
  WidgetLayerCache::Split layerPieces_;
  std::vector<std::optional<TextRenderer::Request>> layerTexts_;

  // While a widget is recorded (drawn into the layer or measured): its quads and its text;
  // measuring draws nothing. blankLayer_ while nothing has been drawn into a new layer yet.
  struct Record {
    std::vector<platform::ScreenRect> quads;
    std::optional<TextRenderer::Request> text;
  };
  Record* record_ = nullptr;
  bool measuring_ = false;
  bool blankLayer_ = false;
};

}  // namespace app
