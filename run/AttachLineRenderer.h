#pragma once
// A development aid: each frame it casts a ray forward from its object over every layer but
// the previews' layer 8, and on a hit keeps a yellow line to the hit point for tools to draw
// and logs "Did Hit".
#include <optional>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace Vantorel::Managers {

class AttachLineRenderer : public platform::ComponentOf<AttachLineRenderer> {
 public:
  struct Line {
    platform::Vec3 from;
    platform::Vec3 to;
    platform::Color color;
  };

  // This frame's line; none when the ray hit nothing.
  std::optional<Line> line;

 protected:
  void onUpdate() override;
};

}  // namespace Vantorel::Managers
