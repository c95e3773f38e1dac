/*
 * Records which listed state was played last and when, with a short history, and answers lookups
 * of the parameters.
 */
#include "platform/Animator.h"

#include <algorithm>

#include "platform/Engine.h"

namespace platform {

bool Animator::hasState(const std::string& state) const {
  return std::find(states.begin(), states.end(), state) != states.end();
}

void Animator::play(const std::string& state) {
  if (!enabled()) return;
  if (!hasState(state)) {
    engine().log().warning("animation controller \"" + controller + "\" on \"" +
                           gameObject().path() + "\" has no state \"" + state +
                           "\"; add it to the controller's states");
    return;
  }
  current_ = state;
  // Playing the current state again restarts its time and adds another history entry.
  stateStart_ = engine().time();
  // The oldest goes before the new one is added, so the history stays within 64.
  if (history_.size() >= 64) history_.erase(history_.begin());
  history_.push_back(state);
}

float Animator::getFloat(const std::string& name) const {
  // A lookup with find leaves the map unchanged; a parameter never set reads as 0.
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

int Animator::getInteger(const std::string& name) const {
  auto it = integers_.find(name);
  return it == integers_.end() ? 0 : it->second;
}

}  // namespace platform
