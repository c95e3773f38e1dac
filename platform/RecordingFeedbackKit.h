#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/FeedbackKit.h"
#include "platform/KeptNewest.h"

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
  const std::deque<Play>& plays() const { return plays_.items(); }

 private:
  const double& clock_;
  // A long run keeps only this many; tests and the driver take them far more often.
  KeptNewest<Play> plays_{10000};
};

}  // namespace platform
