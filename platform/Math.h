#pragma once
// Vector maths for the whole game: glm's types under short names.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// A rotation from Euler angles in degrees, applied z, then x, then y (about the parent's axes).
Quat eulerDegrees(Vec3 degrees);
// The Euler angles in degrees of a rotation made by eulerDegrees.
Vec3 toEulerDegrees(Quat rotation);

}  // namespace platform
