#pragma once
// When the widgets may come from a picture of them drawn in an earlier frame: a software
// renderer pays for every pixel each widget covers, every frame, though most screens hold
// still. The frame's widgets are summed up in a signature (all that decides their pixels);
// once a signature holds for a second frame the widgets are drawn into the layer, which is
// then laid over the scene for as long as it holds. A signature that changes every frame (a
// tween, a bar that moves) draws directly, as if there were no cache.
#include <optional>
#include <string>
#include <vector>

#include "platform/UiLayout.h"

namespace app {

class WidgetLayerCache {
 public:
  enum class Step { DrawDirectly, DrawIntoLayer, ReuseLayer };

  // The signature of widgets[from] onwards on a screen of that size; none when they cannot
  // be cached (a preview's picture, which its pass redraws every frame).
  static std::optional<std::string> signatureOf(const std::vector<platform::LaidOutWidget>& widgets,
                                                std::size_t from, platform::Vec2 screen);
  // This frame's step for its signature, remembered for the next frame.
  Step takeFrame(std::optional<std::string> signature);
  // Whole-pixel rectangles inside the screen that cover the given ones (each grown to whole
  // pixels) and nothing more, none overlapping another, so no pixel is laid twice.
  static std::vector<platform::ScreenRect> disjointCover(
      const std::vector<platform::ScreenRect>& rects, platform::Vec2 screen);

 private:
  std::optional<std::string> last_;
  bool layerHolds_ = false;
};

}  // namespace app
