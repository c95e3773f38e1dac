#include "app/desktop/WidgetOccluders.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Image.h"

namespace app {

namespace {

// A rounded rect holds the rect inset by 1 - 1/sqrt(2) of its radius on every side; a
// pixel more keeps clear of the smoothed edge.
constexpr float kCornerInset = 0.3f;
constexpr float kEdgeInset = 1;

}  // namespace

std::vector<PixelRect> opaqueWidgetRects(const std::vector<platform::LaidOutWidget>& widgets,
                                         platform::Vec2 screen) {
  std::vector<PixelRect> rects;
  for (const platform::LaidOutWidget& w : widgets) {
    const auto* image = w.object->getComponent<platform::Image>();
    if (!image || !image->enabled() || !image->picture.empty() || image->color.a < 1) continue;
    const float radius = image->cornerRadius * std::min(w.scale.x, w.scale.y);
    const float inset = kEdgeInset + kCornerInset * std::max(radius, 0.0f);
    const float x0 = std::max(std::ceil(w.rect.x + inset), 0.0f);
    const float x1 = std::min(std::floor(w.rect.x + w.rect.width - inset), screen.x);
    const float top = std::max(std::ceil(w.rect.y + inset), 0.0f);
    const float bottom = std::min(std::floor(w.rect.y + w.rect.height - inset), screen.y);
    if (x1 <= x0 || bottom <= top) continue;
    rects.push_back({static_cast<int>(x0), static_cast<int>(screen.y - bottom),
                     static_cast<int>(x1 - x0), static_cast<int>(bottom - top)});
  }
  return rects;
}

}  // namespace app
