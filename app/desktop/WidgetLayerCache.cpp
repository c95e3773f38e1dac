/*
 * Decides frame by frame whether widgets are drawn directly, drawn into a layer, patched in it or
 * shown from it, and keeps the rectangles this needs. signatureOf turns the widgets into
 * comparable bytes, takeFrame compares them with the layer's signature and the last frame's, and
 * the rectangle helpers turn per-widget quads into disjoint whole-pixel pieces. After
 * DrawIntoLayer the caller has to pass the drawn quads to rememberLayer before the next takeFrame,
 * because a partial update looks them up by the widget's place in the signature.
 */
#include "app/desktop/WidgetLayerCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RawImage.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "screens/PreviewCamera.h"

namespace app {

using platform::ScreenRect;
using platform::Vec2;

namespace {

// What decides one widget's pixels, as bytes.
struct Look {
  std::string bytes;

  template <typename T>
  void add(const T& value) {
    // Values compare bit by bit, so 0.0 and -0.0 count as different looks; that costs a redraw but
    // never shows a stale picture.
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    bytes.append(raw, sizeof(T));
  }
  void add(const std::string& s) {
    // The length goes first so that a text's bytes cannot run into the fields after it and make
    // two different looks equal.
    add(s.size());
    bytes += s;
  }
  void add(const platform::Color& c) {
    for (float v : {c.r, c.g, c.b, c.a}) add(v);
  }
  void add(const ScreenRect& r) {
    for (float v : {r.x, r.y, r.width, r.height}) add(v);
  }
};

bool overlap(const ScreenRect& a, const ScreenRect& b) {
  // The comparisons are strict, so rects that only share an edge do not overlap: x 0 width 10 and
  // x 10 width 5 fail at 10 < 10.
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The whole pixels r touches.
ScreenRect wholePixels(const ScreenRect& r) {
  const float x0 = std::floor(r.x), y0 = std::floor(r.y);
  // The size runs from the floored corner to the raised far edge: x 1.4 width 2.2 ends at 3.6,
  // giving x 1 width 3.
  return {x0, y0, std::ceil(r.x + r.width) - x0, std::ceil(r.y + r.height) - y0};
}

double areaOf(const std::vector<ScreenRect>& rects) {
  double area = 0;
  // Overlaps would be counted twice, so this is a true area only for disjoint lists such as
  // disjointCover's.
  for (const ScreenRect& r : rects) area += static_cast<double>(r.width) * r.height;
  return area;
}

// The parts of r outside c, as up to four rectangles: above, below, left and right of it.
void addOutside(const ScreenRect& r, const ScreenRect& c, std::vector<ScreenRect>& out) {
  if (!overlap(r, c)) {
    out.push_back(r);
    return;
  }
  // The rows both rects share. The side strips keep to them, so the corners go only to the strips
  // above and below: r {0,0,10,10} around c {4,4,2,2} gives areas 40, 40, 8 and 8, which is 100
  // less 4.
  const float top = std::max(r.y, c.y), bottom = std::min(r.y + r.height, c.y + c.height);
  if (c.y > r.y) out.push_back({r.x, r.y, r.width, c.y - r.y});
  if (bottom < r.y + r.height) out.push_back({r.x, bottom, r.width, r.y + r.height - bottom});
  if (c.x > r.x) out.push_back({r.x, top, c.x - r.x, bottom - top});
  if (c.x + c.width < r.x + r.width)
    out.push_back({c.x + c.width, top, r.x + r.width - c.x - c.width, bottom - top});
}

}  // namespace

std::optional<WidgetLayerCache::Signature> WidgetLayerCache::signatureOf(
    const std::vector<platform::LaidOutWidget>& widgets, std::size_t from, Vec2 screen) {
  Signature signature;
  signature.screen = screen;
  for (std::size_t i = from; i < widgets.size(); ++i) {
    const platform::LaidOutWidget& w = widgets[i];
    const platform::GameObject& o = *w.object;
    // One such widget voids the signature of the whole list, and takeFrame then drops the layer
    // too.
    if (o.getComponent<screens::PreviewCamera>()) return std::nullopt;
    Look s;
    s.add(w.rect);
    s.add(w.scale.x);
    s.add(w.scale.y);
    s.add(w.canvasScale);
    if (const auto* image = o.getComponent<platform::Image>(); image && image->enabled()) {
      // The letter marks which component the next bytes belong to, so enabling or disabling one
      // changes the look.
      s.add('I');
      s.add(image->picture.id);
      s.add(image->color);
      s.add(image->cornerRadius);
    }
    if (const auto* raw = o.getComponent<platform::RawImage>(); raw && raw->enabled()) {
      s.add('R');
      s.add(raw->texture.id);
      s.add(raw->color);
    }
    if (const auto* slider = o.getComponent<platform::Slider>(); slider && slider->enabled()) {
      s.add('S');
      s.add(slider->normalizedValue());
      s.add(slider->fillColor);
      s.add(slider->backColor);
    }
    if (const auto* text = o.getComponent<platform::Text>(); text && text->enabled()) {
      s.add('T');
      s.add(text->text);
      s.add(text->color);
      s.add(text->fontSize);
      s.add(text->align);
      s.add(text->bold);
    }
    signature.objects.push_back(&o);
    signature.looks.push_back(std::move(s.bytes));
  }
  return signature;
}

WidgetLayerCache::Frame WidgetLayerCache::takeFrame(std::optional<Signature> signature,
                                                    const Measure& measure) {
  // While layer_ is set, last_ equals it. Signatures A, A, A, then B, B with another widget list
  // give DrawDirectly, DrawIntoLayer, ReuseLayer, DrawDirectly, DrawIntoLayer.
  if (signature && layer_) {
    if (*signature == *layer_) return {Step::ReuseLayer, {}};
    if (const auto changed = changedWidgets(*layer_, *signature)) {
      Rects before, after;
      std::vector<Rects> measured;
      for (std::size_t i : *changed) {
        before.insert(before.end(), layerQuads_[i].begin(), layerQuads_[i].end());
        // A backdrop's clear shows wherever nothing else drew, so its change damages the whole
        // screen. The cover is never larger than the screen, so damageOf then refuses and the
        // frame draws directly.
        if (i == backdrop_) before.push_back({0, 0, signature->screen.x, signature->screen.y});
        measured.push_back(measure(i));
        after.insert(after.end(), measured.back().begin(), measured.back().end());
      }
      if (auto damage = damageOf(before, after, cover_, signature->screen)) {
        for (std::size_t k = 0; k < changed->size(); ++k)
          layerQuads_[(*changed)[k]] = std::move(measured[k]);
        // layer_ is still the old signature here, but its screen is the same, since changedWidgets
        // refuses another size.
        updateCover();
        // Copied before the move on the next line empties signature.
        last_ = signature;
        layer_ = std::move(signature);
        return {Step::UpdateLayer, std::move(*damage)};
      }
    }
  }
  layer_.reset();
  if (signature && signature == last_) {
    layer_ = std::move(signature);
    return {Step::DrawIntoLayer, {}};
  }
  last_ = std::move(signature);
  return {Step::DrawDirectly, {}};
}

void WidgetLayerCache::rememberLayer(std::vector<Rects> drawn,
                                     std::optional<std::size_t> backdrop) {
  layerQuads_ = std::move(drawn);
  backdrop_ = backdrop;
  updateCover();
}

void WidgetLayerCache::forgetLayer() {
  // With last_ kept, the same signature would ask for DrawIntoLayer on the very next frame;
  // without it, one direct frame comes first.
  last_.reset();
  layer_.reset();
}

void WidgetLayerCache::updateCover() {
  Rects quads;
  for (const Rects& q : layerQuads_) quads.insert(quads.end(), q.begin(), q.end());
  // Clipping needs the layer's screen, so takeFrame must have set layer_ first; without it the
  // cover is empty.
  cover_ = disjointCover(quads, layer_ ? layer_->screen : Vec2{0, 0});
}

std::optional<std::vector<std::size_t>> WidgetLayerCache::changedWidgets(const Signature& before,
                                                                         const Signature& now) {
  if (before.screen.x != now.screen.x || before.screen.y != now.screen.y ||
      before.objects != now.objects)
    return std::nullopt;
  std::vector<std::size_t> changed;
  // Equal object lists make looks[i] the same widget on both sides, as signatureOf pushes one look
  // per object.
  for (std::size_t i = 0; i < now.looks.size(); ++i)
    if (before.looks[i] != now.looks[i]) changed.push_back(i);
  return changed;
}

std::optional<WidgetLayerCache::Rects> WidgetLayerCache::damageOf(const Rects& before,
                                                                  const Rects& after,
                                                                  const Rects& cover, Vec2 screen) {
  Rects both = before;
  both.insert(both.end(), after.begin(), after.end());
  Rects damage = disjointCover(both, screen);
  // A cover of 1000 pixels allows a damage of 500 but not 501. Widgets that drew and draw nothing
  // give an empty damage, not none.
  if (areaOf(damage) > kMaxDamageShare * areaOf(cover)) return std::nullopt;
  return damage;
}

bool WidgetLayerCache::drewInto(std::size_t widget, const ScreenRect& region) const {
  return widget == backdrop_ || meets(layerQuads_[widget], region);
}

bool WidgetLayerCache::meets(const Rects& quads, const ScreenRect& region) {
  return std::any_of(quads.begin(), quads.end(),
                     [&](const ScreenRect& q) { return overlap(wholePixels(q), region); });
}

std::vector<ScreenRect> WidgetLayerCache::disjointCover(const std::vector<ScreenRect>& rects,
                                                        Vec2 screen) {
  std::vector<ScreenRect> cover, pieces, rest;
  for (const ScreenRect& r : rects) {
    const float x0 = std::max(0.0f, std::floor(r.x)), y0 = std::max(0.0f, std::floor(r.y));
    const float x1 = std::min(screen.x, std::ceil(r.x + r.width));
    const float y1 = std::min(screen.y, std::ceil(r.y + r.height));
    if (x1 <= x0 || y1 <= y0) continue;
    // Each rect starts as one piece and is cut by all that is already covered: {5,0,10,10} after
    // {0,0,10,10} leaves {10,0,5,10}.
    pieces.assign(1, {x0, y0, x1 - x0, y1 - y0});
    for (const ScreenRect& c : cover) {
      rest.clear();
      for (const ScreenRect& p : pieces) addOutside(p, c, rest);
      pieces.swap(rest);
    }
    cover.insert(cover.end(), pieces.begin(), pieces.end());
  }
  return cover;
}

WidgetLayerCache::Split WidgetLayerCache::splitCover(const Rects& cover, const Rects& opaque) {
  Split split;
  Rects inside, rest;
  for (const ScreenRect& piece : cover) {
    for (const ScreenRect& o : opaque)
      if (overlap(piece, o)) {
        const float x0 = std::max(piece.x, o.x), y0 = std::max(piece.y, o.y);
        inside.push_back({x0, y0, std::min(piece.x + piece.width, o.x + o.width) - x0,
                          std::min(piece.y + piece.height, o.y + o.height) - y0});
      }
    Rects outside{piece};
    for (const ScreenRect& o : opaque) {
      rest.clear();
      for (const ScreenRect& p : outside) addOutside(p, o, rest);
      outside.swap(rest);
    }
    split.seeThrough.insert(split.seeThrough.end(), outside.begin(), outside.end());
  }
  // Opaque rects may overlap one another; the pieces never do.
  Vec2 reach{0, 0};
  // The far edges of the inside pieces stand in for the screen, so that disjointCover removes
  // overlaps without clipping anything.
  for (const ScreenRect& r : inside)
    reach = {std::max(reach.x, r.x + r.width), std::max(reach.y, r.y + r.height)};
  split.opaque = disjointCover(inside, reach);
  return split;
}

}  // namespace app
