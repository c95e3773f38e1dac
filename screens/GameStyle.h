#pragma once
// The look of the game's scenes and screens, for their scene kits.
#include "platform/SceneKit.h"

namespace screens {

inline platform::SceneStyle gameStyle() {
  platform::SceneStyle style;
  style.background = {0.96f, 0.9f, 0.78f, 1};
  style.text = {0.2f, 0.15f, 0.3f, 1};
  return style;
}

}  // namespace screens
