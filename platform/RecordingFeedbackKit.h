#pragma once
#include <string>
#include <vector>

#include "platform/FeedbackKit.h"

namespace platform {

// The headless feedback kit: remembers which players were played, in order, with the items
// that were active at the time.
class RecordingFeedbackKit : public FeedbackKit {
 public:
  struct Play {
    std::string player;
    double time;
    std::vector<std::string> activeItems;
  };

  explicit RecordingFeedbackKit(const double& clock) : clock_(clock) {}

  void initialized(FeedbackPlayer&) override {}
  void played(FeedbackPlayer& player) override;

  std::vector<Play> takePlays();
  const std::vector<Play>& plays() const { return plays_; }

 private:
  const double& clock_;
  std::vector<Play> plays_;
};

}  // namespace platform
