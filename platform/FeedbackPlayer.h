#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/Component.h"

namespace platform {

// One effect of a feedback player: a labelled item that can be switched off. An item
// labelled "Sound" names the sound it plays.
struct FeedbackItem {
  FeedbackItem(std::string label, bool active = true, std::string sound = {})
      : label(std::move(label)), active(active), sound(std::move(sound)) {}

  std::string label;
  bool active = true;
  std::string sound;
};

// A named sequence of camera, animation and haptic effects, played by the feedback kit. Its
// name is its object's name.
class FeedbackPlayer : public ComponentOf<FeedbackPlayer> {
 public:
  std::vector<FeedbackItem> items;

  const std::string& name() const;
  void initialize();
  void play();
  int initializeCount() const { return initialized_; }
  int playCount() const { return played_; }

 private:
  int initialized_ = 0;
  int played_ = 0;
};

}  // namespace platform
