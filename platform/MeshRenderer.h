#pragma once
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Picture.h"

namespace platform {

enum class Primitive { Box, Capsule, Cylinder, Sphere, Plane };

// Draws a lit primitive: a unit shape (box 1x1x1, capsule and cylinder 1 wide and 2 tall,
// sphere 1 wide, plane 10x10 lying flat) under the object's transform, in a colour or a
// texture.
class MeshRenderer : public ComponentOf<MeshRenderer> {
 public:
  Primitive primitive = Primitive::Box;
  Color color = Color::white();
  Picture texture;
};

}  // namespace platform
