/*
 * Runs opaqueWidgetRects over a table of single panels and compares the pixel rectangles in which
 * each one hides the scene. Each row gets its own engine and a widget built by hand, so the layout
 * plays no part. An empty result means that the panel hides nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/desktop/WidgetOccluders.h"
#include "platform/Engine.h"
#include "platform/Image.h"

namespace {

using app::PixelRect;
using platform::Color;

constexpr platform::Vec2 kScreen{720, 1280};

struct Panel {
  const char* what;
  Color color;
  // In canvas units, so the scale of 2 makes 20 into 40 pixels. The corner then takes 40 * (1 -
  // 0.707) = 11.7 and the side 1 more, which moves a left edge of 30 to 42.7, rounded inwards to
  // 43.
  float cornerRadius;
  std::string picture;
  platform::ScreenRect rect;
  // The rows are flipped: a panel with top 200 and height 100 ends at 1280 - 300 = 980, and one
  // pixel in gives 981.
  std::vector<PixelRect> covered;  // GL's lower-left origin
  bool shown = true;
};

// A question's card and the heads-up display's panels, at a canvas scale of 2.
const Panel kPanels[] = {
    {"a square opaque panel, a pixel in from its sides",
     {1, 1, 1, 1},
     0,
     "",
     {100, 200, 300, 100},
     {{101, 981, 298, 98}}},
    {"a rounded card, its corners left out",
     {1, 1, 1, 1},
     20,
     "",
     {30, 700, 660, 500},
     {{43, 93, 634, 474}}},
    {"a panel between pixels, kept to the whole pixels inside it",
     {0, 0, 1, 1},
     0,
     "",
     {10.5f, 10.5f, 100, 50},
     {{12, 1221, 97, 47}}},
    {"a panel off the screen's edge, cut to the screen",
     {1, 1, 1, 1},
     0,
     "",
     {-50, -50, 200, 100},
     {{0, 1231, 149, 49}}},
    {"a see-through panel", {1, 1, 1, 0.9f}, 0, "", {0, 0, 720, 200}, {}},
    {"a picture, which may hold see-through pixels",
     {1, 1, 1, 1},
     0,
     "icon-key",
     {0, 0, 100, 100},
     {}},
    {"a panel narrower than its rounding", {1, 1, 1, 1}, 40, "", {0, 0, 20, 100}, {}},
    {"a hidden panel", {1, 1, 1, 1}, 0, "", {0, 0, 720, 1280}, {}, false},
};

TEST(WidgetOccluders, OnlyTheInsideOfOpaquePlainPanelsCoversTheScene) {
  for (const Panel& panel : kPanels) {
    platform::Engine engine;
    platform::GameObject& o = engine.create("Panel");
    auto& image = o.addComponent<platform::Image>();
    image.color = panel.color;
    image.cornerRadius = panel.cornerRadius;
    image.picture.id = panel.picture;
    image.setEnabled(panel.shown);
    platform::LaidOutWidget widget;
    widget.object = &o;
    widget.rect = panel.rect;
    widget.scale = {2, 2};
    EXPECT_EQ(app::opaqueWidgetRects({widget}, kScreen), panel.covered) << panel.what;
  }
}

}  // namespace
