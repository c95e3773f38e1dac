/*
 * Converts between an object's local values and world space. Only local values are stored; the
 * world getters recurse through the parents up to the root, and the world setters undo the
 * parent's part before storing.
 */
#include "platform/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/GameObject.h"

namespace platform {

Mat4 Transform::localMatrix() const {
  // On a point this scales first, then rotates, then moves, since each glm call multiplies on the
  // right.
  Mat4 m = glm::translate(Mat4(1), localPosition_);
  m *= glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

Mat4 Transform::worldMatrix() const {
  const GameObject* parent = owner_->parent();
  return parent ? parent->transform().worldMatrix() * localMatrix() : localMatrix();
}

Vec3 Transform::position() const {
  const GameObject* parent = owner_->parent();
  if (!parent) return localPosition_;
  // The object's own rotation and scale do not move its origin, so only the parent's matrix
  // applies. The 1 in w lets that matrix's translation count.
  return Vec3(parent->transform().worldMatrix() * glm::vec4(localPosition_, 1));
}

Quat Transform::rotation() const {
  const GameObject* parent = owner_->parent();
  return parent ? parent->transform().rotation() * localRotation_ : localRotation_;
}

Vec3 Transform::lossyScale() const {
  const GameObject* parent = owner_->parent();
  return parent ? parent->transform().lossyScale() * localScale_ : localScale_;
}

void Transform::setPosition(Vec3 world) {
  const GameObject* parent = owner_->parent();
  // Needs a parent matrix that can be inverted, so no scale up the chain may be 0.
  localPosition_ =
      parent ? Vec3(glm::inverse(parent->transform().worldMatrix()) * glm::vec4(world, 1)) : world;
}

void Transform::setRotation(Quat world) {
  const GameObject* parent = owner_->parent();
  localRotation_ = parent ? glm::inverse(parent->transform().rotation()) * world : world;
}

void Transform::rotateLocal(Vec3 degrees) {
  // Multiplying on the right turns about the object's own axes; rotateWorld multiplies on the left
  // to turn about world axes.
  localRotation_ = localRotation_ * eulerDegrees(degrees);
}

void Transform::rotateWorld(Vec3 axis, float degrees) {
  // The axis may have any length except 0, which cannot be normalized.
  const Quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  setRotation(turn * rotation());
}

}  // namespace platform
