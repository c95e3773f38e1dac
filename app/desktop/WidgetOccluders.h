#pragma once
#include <vector>

#include "platform/UiLayout.h"

namespace app {

// A rectangle of whole pixels in GL's lower-left origin.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  bool operator==(const PixelRect&) const = default;
};

// The pixels that opaque widgets will cover whatever the 3D scene draws under them: the
// inside of every plain panel of full alpha (no picture), its rounded corners and smoothed
// sides left out. The scene marks them as nearest in its depth buffer before its meshes, so
// that a software renderer spends nothing on what a question's card or the heads-up display
// hides; the widget layer is laid there without blending.
std::vector<PixelRect> opaqueWidgetRects(const std::vector<platform::LaidOutWidget>& widgets,
                                         platform::Vec2 screen);

}  // namespace app
