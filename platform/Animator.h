#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace platform {

// An animation controller: named states, float and integer parameters, and the state last
// played. Transitions between states are authored content; here a play switches at once.
// Playing a state the controller does not list logs a warning and changes nothing, as an
// author would want to hear about it. A disabled controller plays nothing.
class Animator : public ComponentOf<Animator> {
 public:
  // The controller asset's name (the front end picks its motion by it) and its states.
  std::string controller;
  std::vector<std::string> states;

  void play(const std::string& state);
  const std::string& currentState() const { return current_; }
  // Every state played, oldest first (the last 64).
  const std::vector<std::string>& history() const { return history_; }
  double stateStartTime() const { return stateStart_; }
  bool hasState(const std::string& state) const;

  void setFloat(const std::string& name, float value) { floats_[name] = value; }
  float getFloat(const std::string& name) const;
  void setInteger(const std::string& name, int value) { integers_[name] = value; }
  int getInteger(const std::string& name) const;

 private:
  std::string current_;
  std::vector<std::string> history_;
  double stateStart_ = 0;
  std::map<std::string, float> floats_;
  std::map<std::string, int> integers_;
};

}  // namespace platform
