#pragma once
#include "platform/Math.h"

namespace platform {

class GameObject;

// Position, rotation and scale of an object relative to its parent; the world values are
// worked out through the parent chain on every call.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  void setLocalPosition(Vec3 position) { localPosition_ = position; }
  void setLocalRotation(Quat rotation) { localRotation_ = rotation; }
  void setLocalScale(Vec3 scale) { localScale_ = scale; }
  Vec3 localEulerAngles() const { return toEulerDegrees(localRotation_); }
  void setLocalEulerAngles(Vec3 degrees) { localRotation_ = eulerDegrees(degrees); }

  Vec3 position() const;
  Quat rotation() const;
  // The product of the scales up the chain (rotation is ignored, as for a lossy scale).
  Vec3 lossyScale() const;
  void setPosition(Vec3 world);
  void setRotation(Quat world);
  Vec3 eulerAngles() const { return toEulerDegrees(rotation()); }

  // Turns by Euler angles in degrees about the object's own axes.
  void rotateLocal(Vec3 degrees);
  // Turns by an angle in degrees about an axis given in world space.
  void rotateWorld(Vec3 axis, float degrees);

  Mat4 localMatrix() const;
  Mat4 worldMatrix() const;
  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }

 private:
  GameObject* owner_;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
};

}  // namespace platform
