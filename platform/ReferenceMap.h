#pragma once
#include <type_traits>
#include <unordered_map>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace platform {

// While a tree is copied: the copy of each original object and component, so that the
// copies' references into the tree point at the copies, as an author would expect.
class ReferenceMap {
 public:
  void add(const GameObject& original, GameObject& copy) { objects_[&original] = &copy; }
  void add(const Component& original, Component& copy) { components_[&original] = &copy; }

  // Redirects a reference if it points into the copied tree; leaves it alone otherwise.
  void operator()(GameObject*& ref) const {
    if (auto it = objects_.find(ref); it != objects_.end()) ref = it->second;
  }
  template <class T, std::enable_if_t<std::is_base_of_v<Component, T>, int> = 0>
  void operator()(T*& ref) const {
    if (auto it = components_.find(ref); it != components_.end()) ref = static_cast<T*>(it->second);
  }

 private:
  std::unordered_map<const GameObject*, GameObject*> objects_;
  std::unordered_map<const Component*, Component*> components_;
};

}  // namespace platform
