#pragma once
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Picture.h"

namespace platform {

// A texture widget: the texture tinted by the colour, stretched over the rectangle.
class RawImage : public ComponentOf<RawImage> {
 public:
  Picture texture;
  Color color = Color::white();
};

}  // namespace platform
