#pragma once
#include <functional>
#include <vector>

#include "platform/Component.h"

namespace platform {

// A pressable widget. Press actions added at run time are not copied with the object.
class Button : public ComponentOf<Button> {
 public:
  Button() = default;
  Button(const Button& other) : ComponentOf(other), interactable_(other.interactable_) {}

  void addAction(std::function<void()> action) { actions_.push_back(std::move(action)); }
  void removeAllActions() { actions_.clear(); }
  std::size_t actionCount() const { return actions_.size(); }

  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable) { interactable_ = interactable; }
  // Shown, enabled and interactable.
  bool canBePressed() const { return interactable_ && isActiveAndEnabled(); }

  // Runs the actions in the order added; an action may add or remove actions, which take
  // effect from the next press. One that throws is logged and the others still run.
  void runActions();

 private:
  bool interactable_ = true;
  std::vector<std::function<void()>> actions_;
};

}  // namespace platform
