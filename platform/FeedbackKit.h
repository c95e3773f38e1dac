#pragma once
#include <string>

namespace platform {

class FeedbackPlayer;

// Carries out what feedback players play (camera shakes, haptics, ...). The headless kit
// only records; a front end may add effects.
class FeedbackKit {
 public:
  virtual ~FeedbackKit() = default;
  virtual void initialized(FeedbackPlayer& player) = 0;
  virtual void played(FeedbackPlayer& player) = 0;
};

}  // namespace platform
