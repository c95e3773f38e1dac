#pragma once
// A driver script with named checkpoints, played in process on the shipped content as the
// scenario tests play the game, and what they read from its answers.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "HeadlessScript.h"

namespace testing_support {

// Each checkpoint is a `state` (or `events`) whose answer is kept under its name.
class DriverScript {
 public:
  using json = nlohmann::json;

  DriverScript& operator<<(const std::string& command) {
    commands_.push_back(command);
    return *this;
  }
  // Holds until the screen opens, then lets go.
  DriverScript& walkTo(const std::string& screen) {
    return *this << "hold"
                 << "wait-until shown " + screen + " 1500"
                 << "release"
                 << "wait 1";
  }
  // A command whose answer is kept under name.
  DriverScript& keep(const std::string& name, const std::string& command) {
    checks_[name] = commands_.size();
    return *this << command;
  }
  DriverScript& check(const std::string& name) { return keep(name, "state"); }
  DriverScript& events(const std::string& name) { return keep(name, "events"); }

  // Plays the script to its end in a driver over saveDir; every answer must be ok.
  void play(const std::string& saveDir) {
    answers_ = playHeadless(saveDir, scriptOf(commands_));
    ASSERT_EQ(answers_.size(), commands_.size());
    for (std::size_t i = 0; i < answers_.size(); ++i)
      EXPECT_EQ(answers_[i]["ok"], true) << commands_[i] << ": " << answers_[i];
  }
  const json& at(const std::string& check) const { return answers_.at(checks_.at(check)); }
  // Every event logged from the start, in order.
  std::vector<json> allEvents() const {
    std::vector<json> all;
    for (std::size_t i = 0; i < commands_.size() && i < answers_.size(); ++i)
      if (commands_[i] == "events")
        for (const json& e : answers_[i]["events"]) all.push_back(e);
    return all;
  }

 private:
  std::vector<std::string> commands_;
  std::map<std::string, std::size_t> checks_;
  std::vector<json> answers_;
};

// The entry of a shown object in a state, or null when it is not shown.
inline nlohmann::json shownEntry(const nlohmann::json& state, const std::string& path) {
  for (const nlohmann::json& e : state.at("shown"))
    if (e.at("path") == path) return e;
  return nullptr;
}
inline bool isShown(const nlohmann::json& state, const std::string& path) {
  return !shownEntry(state, path).is_null();
}
inline std::string textOf(const nlohmann::json& state, const std::string& path) {
  const nlohmann::json entry = shownEntry(state, path);
  return entry.is_null() ? "(not shown)" : entry.value("text", "");
}

// The score and pending gain of a trait of the selected profile in a state.
inline std::pair<int, int> scoreIn(const nlohmann::json& state, const char* trait) {
  for (const nlohmann::json& e : state["selectedProfile"]["PersonalityScores"])
    if (e["PersonalityType"] == trait) return {e["Score"], e["TempScore"]};
  ADD_FAILURE() << "no " << trait << " score";
  return {};
}

}  // namespace testing_support
