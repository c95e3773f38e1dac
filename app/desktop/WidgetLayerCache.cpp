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

struct Signature {
  std::string bytes;

  template <typename T>
  void add(const T& value) {
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    bytes.append(raw, sizeof(T));
  }
  void add(const std::string& s) {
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
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The parts of r outside c, as up to four rectangles: above, below, left and right of it.
void addOutside(const ScreenRect& r, const ScreenRect& c, std::vector<ScreenRect>& out) {
  if (!overlap(r, c)) {
    out.push_back(r);
    return;
  }
  const float top = std::max(r.y, c.y), bottom = std::min(r.y + r.height, c.y + c.height);
  if (c.y > r.y) out.push_back({r.x, r.y, r.width, c.y - r.y});
  if (bottom < r.y + r.height) out.push_back({r.x, bottom, r.width, r.y + r.height - bottom});
  if (c.x > r.x) out.push_back({r.x, top, c.x - r.x, bottom - top});
  if (c.x + c.width < r.x + r.width)
    out.push_back({c.x + c.width, top, r.x + r.width - c.x - c.width, bottom - top});
}

}  // namespace

std::optional<std::string> WidgetLayerCache::signatureOf(
    const std::vector<platform::LaidOutWidget>& widgets, std::size_t from, Vec2 screen) {
  Signature s;
  s.add(screen.x);
  s.add(screen.y);
  s.add(from);
  for (std::size_t i = from; i < widgets.size(); ++i) {
    const platform::LaidOutWidget& w = widgets[i];
    const platform::GameObject& o = *w.object;
    if (o.getComponent<screens::PreviewCamera>()) return std::nullopt;
    s.add(w.rect);
    s.add(w.scale.x);
    s.add(w.scale.y);
    s.add(w.canvasScale);
    if (const auto* image = o.getComponent<platform::Image>(); image && image->enabled()) {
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
    s.add('.');
  }
  return std::move(s.bytes);
}

WidgetLayerCache::Step WidgetLayerCache::takeFrame(std::optional<std::string> signature) {
  if (!signature || signature != last_) {
    last_ = std::move(signature);
    layerHolds_ = false;
    return Step::DrawDirectly;
  }
  if (layerHolds_) return Step::ReuseLayer;
  layerHolds_ = true;
  return Step::DrawIntoLayer;
}

std::vector<ScreenRect> WidgetLayerCache::disjointCover(const std::vector<ScreenRect>& rects,
                                                        Vec2 screen) {
  std::vector<ScreenRect> cover, pieces, rest;
  for (const ScreenRect& r : rects) {
    const float x0 = std::max(0.0f, std::floor(r.x)), y0 = std::max(0.0f, std::floor(r.y));
    const float x1 = std::min(screen.x, std::ceil(r.x + r.width));
    const float y1 = std::min(screen.y, std::ceil(r.y + r.height));
    if (x1 <= x0 || y1 <= y0) continue;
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

}  // namespace app
