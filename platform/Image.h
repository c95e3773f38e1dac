#pragma once
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Picture.h"

namespace platform {

// A picture widget (a sprite): the picture tinted by the colour; with no picture, a panel of
// the colour. cornerRadius rounds the corners (reference units).
class Image : public ComponentOf<Image> {
 public:
  Picture picture;
  Color color = Color::white();
  float cornerRadius = 0;
  // Whether presses on it stop here instead of reaching widgets below.
  bool blocksPresses = true;
};

}  // namespace platform
