/*
 * Flattens the live scenes' widget trees into a list of screen rectangles and finds the target of
 * a press in that list. layOutWidgets gathers and sorts the canvases, then Walk goes down each
 * tree, carrying a box in unscaled reference units and a placement that maps those units to
 * pixels. Widgets are appended in draw order, and pressTargetAt relies on that order when it
 * searches from the back. The list holds plain pointers, so it must not be used after its objects
 * are gone.
 */
#include "platform/UiLayout.h"

#include <algorithm>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/PointerArea.h"
#include "platform/RectTransform.h"

namespace platform {

namespace {

// Layout units to y-up screen pixels: offset + scale * point.
struct Placement {
  Vec2 offset{0, 0};
  Vec2 scale{1, 1};
  Vec2 apply(Vec2 p) const { return offset + scale * p; }
};

struct Box {
  Vec2 min, max;
};

struct Walk {
  std::vector<LaidOutWidget>& out;
  const Canvas* canvas;
  float canvasScale;
  float screenHeight;

  void add(GameObject& object, const Box& box, const Placement& placement) {
    const Vec2 a = placement.apply(box.min), b = placement.apply(box.max);
    // A negative local scale swaps the corners; sorting them keeps width and height from going
    // negative, which would make contains fail everywhere.
    const Vec2 lo = glm::min(a, b), hi = glm::max(a, b);
    LaidOutWidget w;
    w.object = &object;
    w.canvas = canvas;
    // Flips y: on a screen 1080 tall, a widget spanning 100 to 300 from the bottom gets y = 780
    // and height 200.
    w.rect = {lo.x, screenHeight - hi.y, hi.x - lo.x, hi.y - lo.y};
    w.scale = glm::abs(placement.scale);
    w.canvasScale = canvasScale;
    out.push_back(w);
  }

  // Laying out changes no tree, so the children are read in place, without a snapshot.
  void children(GameObject& parent, const Box& box, const Placement& placement) {
    // A hidden child is skipped with its whole subtree, whatever its descendants' own flags say.
    for (std::size_t i = 0; i < parent.childCount(); ++i)
      if (GameObject& child = parent.child(i); child.activeSelf()) widget(child, box, placement);
  }

  void widget(GameObject& object, const Box& parent, const Placement& parentPlacement) {
    Box box = parent;
    Vec2 pivot{0.5f, 0.5f};
    if (const auto* rt = object.getComponent<RectTransform>()) {
      const Vec2 size = parent.max - parent.min;
      // Anchors are fractions of the parent and offsets are units added to them: in a parent 800
      // wide, both anchors at 0.5 with offsets -50 and 50 give 350 to 450.
      box.min = parent.min + rt->anchorMin * size + rt->offsetMin;
      box.max = parent.min + rt->anchorMax * size + rt->offsetMax;
      pivot = rt->pivot;
    }
    const Transform& t = object.transform();
    const Vec2 shift(t.localPosition());
    const Vec2 scale(t.localScale());
    const Vec2 p = box.min + pivot * (box.max - box.min);
    Placement placement;
    // Chosen so that the pivot lands on p + shift whatever the scale. With p = 400, scale 2, no
    // shift and a plain parent placement, the offset is -400: 400 stays at 400 and 450 goes to
    // 500. The box itself stays unscaled, or children would be scaled twice.
    placement.offset = parentPlacement.apply(p - scale * p + shift);
    placement.scale = parentPlacement.scale * scale;
    add(object, box, placement);
    children(object, box, placement);
  }
};

// The shown, enabled canvases of the subtree that have no canvas above them, in tree order.
// Below a canvas, enabled or not, there are only widgets, so the search stops there.
void addTopCanvases(GameObject& object, std::vector<std::pair<Canvas*, GameObject*>>& out) {
  if (!object.activeSelf()) return;
  if (auto* canvas = object.getComponent<Canvas>()) {
    if (canvas->enabled()) out.emplace_back(canvas, &object);
    return;
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) addTopCanvases(object.child(i), out);
}

// The components are tried in turn, so a disabled Button doesn't stop an enabled PointerArea or
// blocking Image on the same object from taking the press.
bool takesPresses(const GameObject& object) {
  if (const auto* b = object.getComponent<Button>(); b && b->enabled()) return true;
  if (const auto* a = object.getComponent<PointerArea>(); a && a->enabled()) return true;
  const auto* image = object.getComponent<Image>();
  return image && image->enabled() && image->blocksPresses;
}

}  // namespace

std::vector<LaidOutWidget> layOutWidgets(Engine& engine, Vec2 screenSize) {
  std::vector<std::pair<Canvas*, GameObject*>> canvases;
  for (GameObject* root : engine.liveRoots()) addTopCanvases(*root, canvases);
  std::stable_sort(canvases.begin(), canvases.end(), [](const auto& a, const auto& b) {
    return a.first->sortOrder < b.first->sortOrder;
  });

  std::vector<LaidOutWidget> out;
  for (auto& [canvas, object] : canvases) {
    // The max avoids dividing by zero. A 1920 by 1080 screen with reference width 960 gives scale
    // 2 and a canvas 540 units tall.
    const float scale = screenSize.x / std::max(1.0f, canvas->referenceResolution.x);
    Walk walk{out, canvas, scale, screenSize.y};
    const Box box{{0, 0}, {canvas->referenceResolution.x, screenSize.y / scale}};
    Placement placement;
    placement.scale = {scale, scale};
    // The canvas object is added directly, not through widget, so its own RectTransform and local
    // transform have no effect on the layout.
    walk.add(*object, box, placement);
    walk.children(*object, box, placement);
  }
  return out;
}

GameObject* pressTargetAt(const std::vector<LaidOutWidget>& widgets, Vec2 point) {
  for (auto it = widgets.rbegin(); it != widgets.rend(); ++it)
    if (it->rect.contains(point) && takesPresses(*it->object)) return it->object;
  return nullptr;
}

}  // namespace platform
