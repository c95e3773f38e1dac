/*
 * Draws laid-out widgets with GL, either straight onto the bound framebuffer or by way of a
 * screen-sized texture kept between frames. For each frame draw gets a step from the layer cache:
 * draw directly, fill the layer, repair its damaged regions, or only lay it on the screen again.
 * The three kinds of drawing share drawWidget, which turns a widget's components into quads; while
 * record_ is set those quads and the text are noted, and with measuring_ the GL calls are left
 * out. The steps rely on state that begin sets and that use and blend then track, so begin comes
 * first and is repeated after other code has changed that state.
 */
#include "app/desktop/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "app/desktop/GlAttributes.h"
#include "app/desktop/GlTexture.h"
#include "app/desktop/PictureCache.h"
#include "app/desktop/PreviewPass.h"
#include "app/desktop/Shaders.h"
#include "app/desktop/TextRenderer.h"
#include "app/desktop/WidgetOccluders.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RawImage.h"
#include "platform/Slider.h"

namespace app {

using platform::Color;
using platform::ScreenRect;
using platform::Vec2;

namespace {

ScreenRect moved(ScreenRect r, float dx, float dy) {
  return {r.x + dx, r.y + dy, r.width, r.height};
}

// Each side moves out by the amount, so the size grows by twice as much: x 5 and width 10 grown by
// 2 give x 3 and width 14.
ScreenRect grown(const ScreenRect& r, float by) {
  return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

ScreenRect united(const ScreenRect& a, const ScreenRect& b) {
  const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.x + a.width, b.x + b.width) - x,
          std::max(a.y + a.height, b.y + b.height) - y};
}

// The quad a soft shadow of the rect reaches over: its edge fades out over blur pixels
// centred on the rounded outline drawShadow gives it, so nothing shows beyond half a blur.
ScreenRect shadowQuad(const ScreenRect& rect, float blur) {
  // A blur of 10 adds 5 pixels on each side. Below 1 it counts as 1, matching the least softness
  // drawQuad hands to the shader.
  return grown(rect, 0.5f * std::max(blur, 1.0f));
}

bool onWholePixels(const ScreenRect& r) {
  return r.x == std::floor(r.x) && r.y == std::floor(r.y) && r.width == std::floor(r.width) &&
         r.height == std::floor(r.height);
}

// The rectangle may reach past the screen, but there is no tolerance: one that falls short by a
// fraction of a pixel does not cover it.
bool coversScreen(const ScreenRect& r, Vec2 screen) {
  return r.x <= 0 && r.y <= 0 && r.x + r.width >= screen.x && r.y + r.height >= screen.y;
}

// An opaque panel of one colour, neither rounded nor pictured, that no shadow falls from.
bool isPlainOpaquePanel(const platform::LaidOutWidget& w) {
  // Only the Image is looked at. A slider or text on the same widget is still drawn over the panel
  // by drawWidget.
  const auto* image = w.object->getComponent<platform::Image>();
  return image && image->enabled() && image->picture.empty() && image->cornerRadius <= 0 &&
         image->color.a >= 1;
}

// Packs the colour as 0xRRGGBB, with channels outside 0 to 1 clamped: (1, 0.5, 0) gives 255, 128
// and 0, so 0xff8000. Alpha is dropped here because drawText applies it as a tint.
std::uint32_t rgbOf(Color c) {
  auto byte = [](float v) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  return byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

}  // namespace

// Needs a current GL context. When a variant fails to build, the half-made renderer is destroyed
// on return, which deletes the programs built so far; GL ignores the ids that are still 0.
std::unique_ptr<UiRenderer> UiRenderer::create(bool es, std::string& error) {
  std::unique_ptr<UiRenderer> r(new UiRenderer);
  // Indexed by Variant, so the order here must match the enum, and a new variant needs an entry in
  // both.
  const char* defines[kVariants] = {"",
                                    "#define SHAPED\n",
                                    "#define TEXTURED\n",
                                    "#define SHAPED\n#define TEXTURED\n",
                                    "#define SHAPED\n#define SHADOWED\n",
                                    "#define TEXTURED\n#define LAYER\n"};
  for (int v = 0; v < kVariants; ++v) {
    Program& p = r->programs_[v];
    p.id = buildProgram(es, shaders::kWidgetVertex, shaders::kWidgetFragment, error, defines[v]);
    if (!p.id) return nullptr;
    // A uniform that a variant does not use gets location -1, and GL ignores writes to it. That
    // lets begin set the same uniforms on each program.
    auto at = [&](const char* name) { return glGetUniformLocation(p.id, name); };
    p.uRect = at("uRect");
    p.uScreen = at("uScreen");
    p.uShape = at("uShape");
    p.uColor = at("uColor");
    p.uRadius = at("uRadius");
    p.uSoftness = at("uSoftness");
    p.uTexture = at("uTexture");
    p.uShadowShape = at("uShadowShape");
    p.uShadowRadius = at("uShadowRadius");
    p.uShadowSoftness = at("uShadowSoftness");
    p.uShadowAlpha = at("uShadowAlpha");
  }
  // One unit square, in triangle strip order, serves each draw; uRect gives the place and size.
  const GlArray quad = uploadArray({0, 0, 1, 0, 0, 1, 1, 1}, {}, {{0, 2}});  // the corners
  r->vao_ = quad.vao;
  r->vbo_ = quad.vbo;
  return r;
}

// The GL context must still be current. A layer that was never made has ids of 0, which the delete
// calls ignore.
UiRenderer::~UiRenderer() {
  glDeleteFramebuffers(1, &layerFramebuffer_);
  glDeleteTextures(1, &layerTexture_);
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
  for (const Program& p : programs_) glDeleteProgram(p.id);
}

std::optional<std::size_t> UiRenderer::lastBackdrop(
    const std::vector<platform::LaidOutWidget>& widgets, Vec2 screen) {
  // The index is tested before it is lowered, so three widgets are tried as 2, 1, 0 and an empty
  // list falls straight through without the unsigned index wrapping.
  for (std::size_t i = widgets.size(); i-- > 0;)
    if (isPlainOpaquePanel(widgets[i]) && coversScreen(widgets[i].rect, screen)) return i;
  return std::nullopt;
}

void UiRenderer::begin(Vec2 screen) {
  screen_ = screen;
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that a transparent layer collects premultiplied colour with the
  // right coverage: white at alpha 0.5 over clear pixels leaves colour 0.5 and alpha 0.5. With
  // GL_SRC_ALPHA for both, the stored alpha would be 0.25.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const Program& p : programs_) {
    // Uniform values belong to a program, so each one has to be bound in turn to receive them.
    glUseProgram(p.id);
    glUniform2f(p.uScreen, screen.x, screen.y);
    glUniform1i(p.uTexture, 0);
  }
  // Matches no real variant, so the next use call binds its program whatever the loop above left
  // bound.
  current_ = kVariants;
  blending_ = true;
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
}

// Skips the bind when the variant is already in use. This holds only while programs are bound
// through here; after a foreign glUseProgram, begin must run again.
void UiRenderer::use(Variant variant) {
  if (variant == current_) return;
  current_ = variant;
  glUseProgram(programs_[variant].id);
}

void UiRenderer::blend(bool on) {
  if (on == blending_) return;
  blending_ = on;
  if (on)
    glEnable(GL_BLEND);
  else
    glDisable(GL_BLEND);
}

// The quad is the area rasterised, and the shape is the rounded outline masked inside it; they
// differ for a shadow, whose soft edge reaches past its outline. Colour tints the texture when
// there is one.
void UiRenderer::drawQuad(const ScreenRect& quad, const ScreenRect& shape, Color color,
                          float radius, float softness, const GlTexture* texture) {
  // While the layer is being filled the quad is both noted and drawn; while measuring, it is only
  // noted.
  if (record_) {
    record_->quads.push_back(quad);
    blankLayer_ = false;
    if (measuring_) return;
  }
  // A plain rectangle (a text, a square picture, the inside of a panel) needs no mask, but a
  // panel's side between pixels does, for its smoothing.
  const bool shaped = radius > 0 || softness > 1 || (!texture && !onWholePixels(quad));
  use(texture ? (shaped ? kShapedTextured : kTextured) : (shaped ? kShaped : kPlain));
  // A texture may have see-through pixels and a mask has soft edges, so only an opaque plain quad
  // goes without blending.
  blend(texture || shaped || color.a < 1);
  const Program& p = programs_[current_];
  glUniform4f(p.uRect, quad.x, quad.y, quad.width, quad.height);
  glUniform4f(p.uColor, color.r, color.g, color.b, color.a);
  if (shaped) {
    // The shape is given relative to the quad's corner: a shadow at x 100 with blur 10 has its
    // quad at 95 and its shape at 5.
    glUniform4f(p.uShape, shape.x - quad.x, shape.y - quad.y, shape.width, shape.height);
    glUniform1f(p.uRadius, radius);
    glUniform1f(p.uSoftness, std::max(softness, 1.0f));
  }
  if (texture) glBindTexture(GL_TEXTURE_2D, texture->id());
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void UiRenderer::drawPanel(const ScreenRect& rect, Color color, float radius,
                           const GlTexture* texture) {
  if (rect.width <= 0 || rect.height <= 0 || color.a <= 0) return;
  // A see-through, rounded or textured panel must take the normal path even when it fills the
  // screen, since what lies below may show.
  if (!texture && radius <= 0 && color.a >= 1 && coversScreen(rect, screen_)) {
    // A backdrop: clearing is far cheaper than shading every pixel.
    if (record_ && blankLayer_)
      layerBackdrop_ = color;  // the layer is this colour wherever nothing else drew
    else if (record_)
      record_->quads.push_back({0, 0, screen_.x, screen_.y});
    // From here on a further full-screen panel is recorded as an ordinary quad and does not
    // replace layerBackdrop_.
    blankLayer_ = false;
    if (measuring_) return;
    // glClear obeys the scissor test, so during updateLayer this fills only the damaged region.
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return;
  }
  drawQuad(rect, rect, color, radius, 1, texture);
}

// With radius 12 and blur 10 the outline gets radius 17 and the quad reaches 5 pixels past the
// rectangle.
void UiRenderer::drawShadow(const ScreenRect& rect, float radius, float blur, float alpha) {
  drawQuad(shadowQuad(rect, blur), rect, {0, 0, 0, alpha}, radius + blur * 0.5f, blur, nullptr);
}

void UiRenderer::drawShadowedPanel(const ScreenRect& rect, Color color, float radius,
                                   const ScreenRect& shadow, float blur, float shadowAlpha) {
  if (rect.width <= 0 || rect.height <= 0) return;
  // The panel's own smoothing reaches half a pixel past its edge, so the quad must hold that as
  // well as the shadow. A 200 by 50 panel at (100, 100), with its shadow 4 lower and blur 10,
  // gives a 210 by 60 quad at (95, 99).
  const ScreenRect quad = united(shadowQuad(shadow, blur), grown(rect, 0.5f));
  // This draw does not pass through drawQuad, so it has to do the same recording itself.
  if (record_) {
    record_->quads.push_back(quad);
    blankLayer_ = false;
    if (measuring_) return;
  }
  use(kShadowed);
  blend(true);
  const Program& p = programs_[current_];
  glUniform4f(p.uRect, quad.x, quad.y, quad.width, quad.height);
  glUniform4f(p.uColor, color.r, color.g, color.b, color.a);
  glUniform4f(p.uShape, rect.x - quad.x, rect.y - quad.y, rect.width, rect.height);
  glUniform1f(p.uRadius, radius);
  glUniform1f(p.uSoftness, 1);
  glUniform4f(p.uShadowShape, shadow.x - quad.x, shadow.y - quad.y, shadow.width, shadow.height);
  glUniform1f(p.uShadowRadius, radius + blur * 0.5f);
  glUniform1f(p.uShadowSoftness, std::max(blur, 1.0f));
  glUniform1f(p.uShadowAlpha, shadowAlpha);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void UiRenderer::drawText(const GlTexture& text, const ScreenRect& rect, platform::TextAlign align,
                          float scale, float alpha, int shadowRows) {
  const float w = static_cast<float>(text.width()) * scale;
  // The shadow rows are left out of the centring, or they would push the letters up. A 46-row
  // texture with 4 shadow rows in a 60-pixel rectangle starts at 9, not 7, while the quad below
  // still spans 46 rows.
  const float h = static_cast<float>(text.height() - shadowRows) * scale;
  float x = rect.x + (rect.width - w) * 0.5f;
  if (align == platform::TextAlign::Left) x = rect.x;
  if (align == platform::TextAlign::Right) x = rect.x + rect.width - w;
  float y = rect.y + (rect.height - h) * 0.5f;
  if (scale == 1) {  // whole pixels keep the letters sharp
    x = std::round(x);
    y = std::round(y);
  }
  if (alpha <= 0) return;
  const ScreenRect quad{x, y, w, static_cast<float>(text.height()) * scale};
  drawQuad(quad, quad, {1, 1, 1, alpha}, 0, 1, &text);
}

void UiRenderer::draw(const std::vector<platform::LaidOutWidget>& widgets, Vec2 screen,
                      PictureCache& pictures, TextRenderer& texts, std::size_t from,
                      const PreviewPass* previews) {
  begin(screen);
  // The measuring callback counts widgets from the first one drawn, as layerTexts_ does, and
  // replaces that widget's stored text request.
  const auto frame = layerCache_.takeFrame(
      WidgetLayerCache::signatureOf(widgets, from, screen),
      [&](std::size_t i) { return measure(widgets[from + i], pictures, texts, layerTexts_[i]); });
  using Step = WidgetLayerCache::Step;
  // drawIntoLayer runs inside the condition: when it succeeds, control passes to the last branch,
  // which splits and lays the new layer.
  if (frame.step == Step::DrawIntoLayer && !drawIntoLayer(widgets, pictures, texts, from)) {
    layerCache_.forgetLayer();  // drawn directly until the signature holds again
    drawWidgets(widgets, pictures, texts, from, previews);
  } else if (frame.step == Step::DrawDirectly) {
    drawWidgets(widgets, pictures, texts, from, previews);
  } else {
    if (frame.step == Step::UpdateLayer) updateLayer(widgets, pictures, texts, from, frame.damage);
    // The pieces depend on what the layer holds, so they are cut again after it was filled or
    // repaired and kept otherwise.
    if (frame.step != Step::ReuseLayer) splitLayer(widgets, from);
    for (const auto& request : layerTexts_)
      if (request) texts.render(*request);
    layLayer();
  }
  glBindVertexArray(0);
}

namespace {

// Binds back, as it goes, the framebuffers bound when it was made.
class KeptFramebuffers {
 public:
  // The bindings are read rather than taken to be 0, and separately, because the draw and read
  // framebuffers can differ.
  KeptFramebuffers() {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target_);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &source_);
  }
  // Runs on early returns too, so a failed drawIntoLayer still leaves the caller's target bound.
  ~KeptFramebuffers() {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(target_));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(source_));
  }
  KeptFramebuffers(const KeptFramebuffers&) = delete;

 private:
  GLint target_ = 0, source_ = 0;
};

}  // namespace

// Fills the layer from nothing and records what each widget drew. The viewport is not set here, so
// the one in force must already fit the screen.
bool UiRenderer::drawIntoLayer(const std::vector<platform::LaidOutWidget>& widgets,
                               PictureCache& pictures, TextRenderer& texts, std::size_t from) {
  {
    const KeptFramebuffers kept;
    // The texture is given storage only when the size changes. layerSize_ is set after the
    // completeness check, so a failed attempt is tried afresh the next time.
    if (layerSize_.x != screen_.x || layerSize_.y != screen_.y) {
      if (!layerTexture_) glGenTextures(1, &layerTexture_);
      glBindTexture(GL_TEXTURE_2D, layerTexture_);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(screen_.x),
                   static_cast<GLsizei>(screen_.y), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      // Without a filter that needs no mipmaps the texture would be incomplete, as it has only its
      // base level.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      if (!layerFramebuffer_) glGenFramebuffers(1, &layerFramebuffer_);
      glBindFramebuffer(GL_FRAMEBUFFER, layerFramebuffer_);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, layerTexture_, 0);
      if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;
      layerSize_ = screen_;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, layerFramebuffer_);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    std::vector<WidgetLayerCache::Rects> drawn;
    std::optional<std::size_t> backdrop;
    // Drawing the widgets fills these again, so what the former layer left must go first.
    layerBackdrop_.reset();
    layerTexts_.clear();
    blankLayer_ = true;
    for (std::size_t i = from; i < widgets.size(); ++i) {
      Record record;
      // Points at a local, so it must be null again before the record goes out of scope.
      record_ = &record;
      drawWidget(widgets[i], pictures, texts, nullptr);
      record_ = nullptr;
      // Keeps the index of the widget that set the backdrop; the widgets after it find backdrop
      // already filled.
      if (layerBackdrop_ && !backdrop) backdrop = i - from;
      drawn.push_back(std::move(record.quads));
      // One entry per widget, even without text, keeps the indexes in step with the widgets.
      layerTexts_.push_back(std::move(record.text));
    }
    layerCache_.rememberLayer(std::move(drawn), backdrop);
  }
  begin(screen_);
  return true;
}

void UiRenderer::updateLayer(const std::vector<platform::LaidOutWidget>& widgets,
                             PictureCache& pictures, TextRenderer& texts, std::size_t from,
                             const std::vector<ScreenRect>& damage) {
  {
    const KeptFramebuffers kept;
    glBindFramebuffer(GL_FRAMEBUFFER, layerFramebuffer_);
    // Widgets are redrawn whole, so the scissor is what keeps them from blending a second time
    // over undamaged pixels.
    glEnable(GL_SCISSOR_TEST);
    for (const ScreenRect& region : damage) {
      // GL counts scissor rows from the bottom and the rectangles count from the top: in a layer
      // 1080 high, a region at y 100 and 50 high starts at 930.
      glScissor(static_cast<GLint>(region.x),
                static_cast<GLint>(layerSize_.y - region.y - region.height),
                static_cast<GLsizei>(region.width), static_cast<GLsizei>(region.height));
      glClearColor(0, 0, 0, 0);
      glClear(GL_COLOR_BUFFER_BIT);
      // The widgets keep their list order, so they overlap in the region as they did when the
      // layer was filled.
      for (std::size_t i = from; i < widgets.size(); ++i)
        if (layerCache_.drewInto(i - from, region))
          drawWidget(widgets[i], pictures, texts, nullptr);
    }
    // Must be off before the layer is laid, or the screen would be clipped to the last region.
    glDisable(GL_SCISSOR_TEST);
  }
  begin(screen_);
}

// Runs the real drawing code with its GL draws held back, so the quads cannot drift from what
// drawing records. The text is still rendered, because its texture's size decides its quad.
std::vector<ScreenRect> UiRenderer::measure(const platform::LaidOutWidget& widget,
                                            PictureCache& pictures, TextRenderer& texts,
                                            std::optional<TextRenderer::Request>& text) {
  Record record;
  record_ = &record;
  measuring_ = true;
  drawWidget(widget, pictures, texts, nullptr);
  measuring_ = false;
  record_ = nullptr;
  text = std::move(record.text);
  // The quads are a member of a local, which a plain return would copy.
  return std::move(record.quads);
}

void UiRenderer::splitLayer(const std::vector<platform::LaidOutWidget>& widgets, std::size_t from) {
  if (layerBackdrop_) {  // opaque all over
    layerPieces_ = {layerCache_.cover(), {}};
    return;
  }
  // Blending cannot make a pixel of an opaque panel less than opaque, whatever is drawn
  // over it, so the layer hides the scene there.
  const std::vector<platform::LaidOutWidget> layered(widgets.begin() + from, widgets.end());
  // opaqueWidgetRects counts rows from the bottom, so its rectangles are flipped to match the
  // cover: on a screen 1080 high, y 930 with height 50 becomes y 100.
  std::vector<ScreenRect> opaque;
  for (const PixelRect& r : opaqueWidgetRects(layered, screen_))
    opaque.push_back({static_cast<float>(r.x), screen_.y - static_cast<float>(r.y + r.height),
                      static_cast<float>(r.width), static_cast<float>(r.height)});
  layerPieces_ = WidgetLayerCache::splitCover(layerCache_.cover(), opaque);
}

void UiRenderer::layLayer() {
  use(kLayer);
  const Program& p = programs_[current_];
  glBindTexture(GL_TEXTURE_2D, layerTexture_);
  const auto lay = [&](const std::vector<ScreenRect>& pieces) {
    for (const ScreenRect& r : pieces) {
      glUniform4f(p.uRect, r.x, r.y, r.width, r.height);
      glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
  };
  // The pieces leave the backdrop out, so its colour has to be down before they are laid.
  if (layerBackdrop_) {
    // Clearing is far cheaper than copying.
    glClearColor(layerBackdrop_->r, layerBackdrop_->g, layerBackdrop_->b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // Where the layer is opaque a copy is the same as blending, and cheaper.
  blend(false);
  lay(layerPieces_.opaque);
  blend(true);
  // Multiplying by alpha again would darken the layer: white at alpha 0.5 is stored as 0.5 and
  // would add only 0.25.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // the layer's colours are premultiplied
  lay(layerPieces_.seeThrough);
  // blend tracks only whether blending is on, so the factors begin set must be put back for later
  // quads.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void UiRenderer::drawWidgets(const std::vector<platform::LaidOutWidget>& widgets,
                             PictureCache& pictures, TextRenderer& texts, std::size_t from,
                             const PreviewPass* previews) {
  for (std::size_t i = from; i < widgets.size(); ++i)
    drawWidget(widgets[i], pictures, texts, previews);
}

// Draws the components in a fixed order, so a widget's text lies over its slider, and both lie
// over its image.
void UiRenderer::drawWidget(const platform::LaidOutWidget& w, PictureCache& pictures,
                            TextRenderer& texts, const PreviewPass* previews) {
  const Vec2 screen = screen_;
  const platform::GameObject& o = *w.object;
  const float unit = std::min(w.scale.x, w.scale.y);  // pixels per reference unit
  if (const auto* image = o.getComponent<platform::Image>(); image && image->enabled()) {
    const float radius = image->cornerRadius * unit;
    const GlTexture* picture = pictures.find(image->picture);
    // At 1.5 pixels per unit the shadow lies 6 pixels lower with a blur of 15. Its alpha follows
    // the panel's, so a panel at 0.8 casts one of 0.16.
    const ScreenRect shadow = moved(w.rect, 0, 4 * unit);
    const float blur = 10 * unit, shadowAlpha = 0.2f * image->color.a;
    // The shadow lies under the whole panel and would show through a faint one, so at alpha 0.5 or
    // less there is none.
    if (radius <= 0 || image->color.a <= 0.5f) {
      drawPanel(w.rect, image->color, radius, picture);
    } else if (!picture) {
      drawShadowedPanel(w.rect, image->color, radius, shadow, blur, shadowAlpha);
    } else {
      // The shadowed variant takes no texture, so a pictured panel needs two draws, shadow first.
      drawShadow(shadow, radius, blur, shadowAlpha);
      drawPanel(w.rect, image->color, radius, picture);
    }
  }
  if (const auto* raw = o.getComponent<platform::RawImage>(); raw && raw->enabled()) {
    // A preview without a pass, as when filling or measuring the layer, draws nothing.
    if (!PreviewPass::isPreview(o))
      drawPanel(w.rect, raw->color, 0, pictures.find(raw->texture));
    else if (previews && previews->drawPicture(o, w.rect, raw->color, screen))
      begin(screen);  // the pass drew with its own program and state
  }
  if (const auto* slider = o.getComponent<platform::Slider>(); slider && slider->enabled()) {
    const float radius = w.rect.height * 0.5f;
    drawPanel(w.rect, slider->backColor, radius);
    ScreenRect fill = w.rect;
    // A value of 0.25 on a bar 200 wide fills 50 pixels. At 0 the width is 0 and drawPanel draws
    // nothing.
    fill.width *= slider->normalizedValue();
    drawPanel(fill, slider->fillColor, radius);
  }
  if (const auto* text = o.getComponent<platform::Text>(); text && text->enabled()) {
    // Letters are rendered at the canvas's scale, and the widget's remaining scale only stretches
    // the quad. With font size 36, canvas scale 1.5 and widget scale 3, the text is rendered at 54
    // pixels and drawn at twice that.
    const float localScale = w.scale.x / w.canvasScale;
    TextRenderer::Request request;
    request.text = text->text;
    request.pixelSize = static_cast<int>(std::lround(text->fontSize * w.canvasScale));
    request.bold = text->bold;
    request.rgb = rgbOf(text->color);
    request.align = text->align;
    // Wrapping happens before the stretch, so the width is divided by it: 300 pixels at scale 2
    // wrap at 150. The lower bound avoids dividing by zero for a widget scaled to nothing.
    request.maxWidth = static_cast<int>(w.rect.width / std::max(localScale, 1e-3f));
    // A canvas scale of 1.5 gives 3 rows; a small one such as 0.2 would round to 0, which means no
    // shadow, so at least one row is kept.
    request.shadowOffset = std::max(1, static_cast<int>(std::lround(2 * w.canvasScale)));
    // Noted before rendering, so the request is kept even when there is nothing to draw.
    if (record_) record_->text = request;
    if (const GlTexture* t = texts.render(request))
      drawText(*t, w.rect, text->align, localScale, text->color.a, request.shadowOffset);
  }
}

}  // namespace app
