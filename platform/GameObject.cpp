/*
 * Keeps the object tree and tells components when they become shown or hidden. Whether an object
 * is shown is worked out from its ancestors on each ask, not stored, so setActive and setParent
 * compare the answer before and after their change and call propagateActivation only when it
 * differs. The engine does the waking and disabling of each component.
 */
#include "platform/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Engine.h"

namespace platform {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  const GameObject* o = this;
  while (true) {
    if (!o->activeSelf_) return false;
    // The root alone decides whether the tree is live; the flags of objects below it are not read.
    if (!o->parent_) return o->inLiveScene_;
    o = o->parent_;
  }
}

bool GameObject::isTemplate() const {
  const GameObject* root = this;
  while (root->parent_) root = root->parent_;
  return std::any_of(engine_->templateRoots_.begin(), engine_->templateRoots_.end(),
                     [&](const auto& t) { return t.get() == root; });
}

void GameObject::setLayerRecursively(int layer) {
  visitSubtree(true, [&](GameObject& o) {
    o.layer_ = layer;
    return true;
  });
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  const bool was = activeInHierarchy();
  activeSelf_ = active;
  const bool now = activeInHierarchy();
  if (was != now) propagateActivation(now);
}

void GameObject::propagateActivation(bool nowActive) {
  if (nowActive) {
    activateComponents();
  } else {
    deactivateComponents();
  }
  for (GameObject* c : children()) {
    // A callback above may already have changed the child's state; follow what is true now.
    if (c->activeSelf_ && c->activeInHierarchy() == nowActive) c->propagateActivation(nowActive);
  }
}

void GameObject::activateComponents() {
  // Walks a snapshot because a callback may attach components; the shown state is asked again for
  // each one, since an earlier callback may have hidden the object.
  std::vector<Component*> snapshot;
  for (auto& c : components_) snapshot.push_back(c.get());
  for (Component* c : snapshot)
    if (!c->destroyed_ && activeInHierarchy()) engine_->wakeComponent(*c);
}

void GameObject::deactivateComponents() {
  std::vector<Component*> snapshot;
  for (auto& c : components_) snapshot.push_back(c.get());
  for (Component* c : snapshot) {
    // A component's routines stop before its onDisable runs, and even if it was disabled already.
    c->stopAllRoutines();
    engine_->disableComponent(*c);
  }
}

void GameObject::attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  Component* c = component.get();
  components_.push_back(std::move(component));
  // On a shown object onCreate and onEnable run inside this call; otherwise they wait until it is
  // shown.
  if (activeInHierarchy()) engine_->wakeComponent(*c);
}

std::vector<GameObject*> GameObject::children() const {
  std::vector<GameObject*> out;
  out.reserve(children_.size());
  for (auto& c : children_) out.push_back(c.get());
  return out;
}

GameObject* GameObject::findChild(std::string_view name) const {
  for (auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

GameObject* GameObject::findInSubtree(std::string_view name) {
  GameObject* found = nullptr;
  visitSubtree(true, [&](GameObject& o) {
    if (o.name_ == name) found = &o;
    return found == nullptr;
  });
  return found;
}

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

bool GameObject::isDescendantOf(const GameObject& ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

// The argument must be a direct child of this object. Ownership passes to the caller, and dropping
// the result frees the whole subtree.
std::unique_ptr<GameObject> GameObject::detachChild(GameObject& child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const auto& c) { return c.get() == &child; });
  std::unique_ptr<GameObject> owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  return owned;
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
  if (parent == parent_) return;
  // A cycle would cut the subtree off from every root.
  if (parent && (parent == this || parent->isDescendantOf(*this)))
    throw std::logic_error("\"" + path() + "\" cannot be put under its own descendant \"" +
                           parent->path() + "\"");
  // World values are read before the move, while the old parent still counts.
  const Vec3 position = transform_.position();
  const Quat rotation = transform_.rotation();
  const Vec3 scale = transform_.lossyScale();
  const bool was = activeInHierarchy();

  std::unique_ptr<GameObject> owned;
  if (parent_) {
    owned = parent_->detachChild(*this);
  } else {
    auto* roots = engine_->rootListOf(*this);
    auto it =
        std::find_if(roots->begin(), roots->end(), [&](const auto& r) { return r.get() == this; });
    owned = std::move(*it);
    roots->erase(it);
  }
  engine_->adopt(std::move(owned), parent);

  if (keepWorld) {
    transform_.setPosition(position);
    transform_.setRotation(rotation);
    const Vec3 parentScale = parent ? parent->transform().lossyScale() : Vec3(1);
    // The local scale is the old world scale over the new parent's: 2 under a parent of scale 4
    // becomes 0.5.
    transform_.setLocalScale(scale / parentScale);
  }
  const bool now = activeInHierarchy();
  // Moving between two shown places runs no callbacks.
  if (was != now) propagateActivation(now);
}

}  // namespace platform
