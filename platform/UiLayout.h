#pragma once
// Where the widgets land on a screen, for front ends and tests alike.
//
// Rules:
// - A widget is any shown object under a shown, enabled Canvas (the Canvas's own object
//   included). Canvases inside another canvas's tree are laid out as ordinary widgets.
// - Each canvas is laid out at its reference resolution: scale = screen width / reference
//   width, and the canvas is screen height / scale reference units tall.
// - A widget's rectangle comes from its RectTransform inside its parent's rectangle; one
//   without a RectTransform fills its parent. Then the object's local position shifts it
//   and its local scale scales it (and its children) about the pivot.
// - Draw order: canvases by sortOrder (equal orders in tree order), then each canvas's tree
//   depth first, parents before children.
#include <vector>

#include "platform/Math.h"

namespace platform {

class Canvas;
class Engine;
class GameObject;

// A rectangle in screen pixels, origin at the top left, y pointing down.
struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;

  bool contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
};

struct LaidOutWidget {
  GameObject* object = nullptr;
  const Canvas* canvas = nullptr;
  ScreenRect rect;
  // Screen pixels per reference unit: the canvas scale times the local scales on the way.
  Vec2 scale{1, 1};
  // The canvas scale alone (pixels per reference unit before any local scale).
  float canvasScale = 1;
};

// Every shown widget of the live scenes for a screen of that size (pixels), in draw order.
std::vector<LaidOutWidget> layOutWidgets(Engine& engine, Vec2 screenSize);

// The topmost widget at the point (screen pixels) that takes presses: a Button, a
// PointerArea, or an Image with blocksPresses, each enabled. Widgets are tried in reverse
// draw order; nullptr when none is there. A blocking Image is returned too, so a press on
// it reaches nothing below.
GameObject* pressTargetAt(const std::vector<LaidOutWidget>& widgets, Vec2 point);

}  // namespace platform
