#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

// The layout rectangle of a widget inside its parent's rectangle, in reference units
// (a Canvas's reference resolution). The anchors are fractions of the parent rectangle
// (0,0 lower left; 1,1 upper right); offsetMin and offsetMax move the lower-left and the
// upper-right corners away from their anchors. The object's local position shifts the
// rectangle and its local scale scales it about the pivot (as tweens do).
class RectTransform : public ComponentOf<RectTransform> {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 offsetMin{-50, -50};
  Vec2 offsetMax{50, 50};
  Vec2 pivot{0.5f, 0.5f};

  // A rectangle of the given size centred on a point of the parent (fractions).
  void setCentered(Vec2 anchor, Vec2 size) {
    anchorMin = anchorMax = anchor;
    offsetMin = -size * 0.5f;
    offsetMax = size * 0.5f;
  }
  // Fills the parent, inset by the margins.
  void setStretched(float inset = 0) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    offsetMin = {inset, inset};
    offsetMax = {-inset, -inset};
  }
};

}  // namespace platform
