#pragma once
// A scene object: a named node of the tree, with a transform, a tag, a layer, its own
// shown/hidden flag and components.
//
// Rules:
// - Shown in the hierarchy = shown itself, every ancestor shown, and part of a live scene.
//   Templates (Engine::createTemplate) are never live: their components never run.
// - Showing or hiding runs the components' onCreate/onEnable/onDisable at once, parents
//   before children.
// - Destroying (Engine::destroy) takes effect at the end of the frame; until then the object
//   is still there but flagged.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/Transform.h"

namespace platform {

class Engine;

class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  Engine& engine() const { return *engine_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }
  // Sets the layer of this object and of all its descendants.
  void setLayerRecursively(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void setActive(bool active);
  bool isTemplate() const;
  bool isPendingDestroy() const { return pendingDestroy_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  GameObject* parent() const { return parent_; }
  // Moves the object under a new parent (nullptr: a root of its scene), as the last child.
  // With keepWorld the world position, rotation and scale stay as they were.
  void setParent(GameObject* parent, bool keepWorld = true);
  std::size_t childCount() const { return children_.size(); }
  GameObject& child(std::size_t index) const { return *children_.at(index); }
  // A snapshot of the children, safe to hold while the tree changes.
  std::vector<GameObject*> children() const;
  // The direct child with that name, shown or hidden.
  GameObject* findChild(std::string_view name) const;
  // The first object with that name in this subtree, depth first, this object first, hidden
  // objects included.
  GameObject* findInSubtree(std::string_view name);
  // Object names from the root down to this object, joined by '/'.
  std::string path() const;
  bool isDescendantOf(const GameObject& ancestor) const;

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "addComponent takes a Component type");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    attach(std::move(owned));
    return ref;
  }
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> found;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) found.push_back(t);
    return found;
  }
  // The first component of type T in this subtree, depth first, this object first.
  template <class T>
  T* getComponentInSubtree(bool includeHidden) {
    T* found = nullptr;
    visitSubtree(includeHidden, [&](GameObject& o) {
      found = o.getComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> getComponentsInSubtree(bool includeHidden) {
    std::vector<T*> found;
    visitSubtree(includeHidden, [&](GameObject& o) {
      for (T* t : o.getComponents<T>()) found.push_back(t);
      return true;
    });
    return found;
  }
  std::size_t componentCount() const { return components_.size(); }
  Component& component(std::size_t index) const { return *components_.at(index); }

  // Calls visit(object) depth first, this object first, while it returns true. Hidden
  // subtrees are skipped unless includeHidden. Safe against changes made by visit.
  template <class Visit>
  bool visitSubtree(bool includeHidden, Visit&& visit) {
    if (!includeHidden && !activeSelf_) return true;
    if (!visit(*this)) return false;
    for (GameObject* c : children())
      if (!c->visitSubtree(includeHidden, visit)) return false;
    return true;
  }

  std::weak_ptr<const void> lifetimeToken() const { return lifetime_; }

 private:
  friend class Engine;
  GameObject(Engine& engine, std::string name);

  void attach(std::unique_ptr<Component> component);
  // Runs onCreate/onEnable or onDisable down the subtree after a change of shown state.
  void propagateActivation(bool nowActive);
  void activateComponents();
  void deactivateComponents();
  std::unique_ptr<GameObject> detachChild(GameObject& child);

  Engine* engine_;
  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool pendingDestroy_ = false;
  bool inLiveScene_ = false;
  Transform transform_{*this};
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<const void> lifetime_ = std::make_shared<int>(0);
};

}  // namespace platform
