#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

// The root of a widget tree. Widgets are laid out at the reference resolution and scaled to
// the screen so the reference width fits; higher sort orders draw on top.
class Canvas : public ComponentOf<Canvas> {
 public:
  Vec2 referenceResolution{720, 1280};
  int sortOrder = 0;
};

}  // namespace platform
