#pragma once
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Picture.h"

namespace platform {

enum class Primitive { Box, Capsule, Cylinder, Sphere, Plane, Cone };

// Draws a lit primitive: a unit shape (box 1x1x1; capsule, cylinder and cone 1 wide and 2
// tall, the cone's tip up; sphere 1 wide; plane 10x10 lying flat) under the object's transform, in
// a colour or a texture. Emission makes it glow: from 0, lit by the scene, to 1, its own colour in
// any light (lamps, windows, flames).
class MeshRenderer : public ComponentOf<MeshRenderer> {
 public:
  Primitive primitive = Primitive::Box;
  Color color = Color::white();
  Picture texture;
  float emission = 0;
};

}  // namespace platform
