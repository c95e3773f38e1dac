#include "platform/RecordingFeedbackKit.h"

#include "platform/FeedbackPlayer.h"

namespace platform {

namespace {
// A long run keeps only this many plays; tests and the driver take them far more often.
constexpr std::size_t kMaxKeptPlays = 10000;
}  // namespace

void RecordingFeedbackKit::played(FeedbackPlayer& player) {
  if (plays_.size() >= kMaxKeptPlays) plays_.erase(plays_.begin());
  Play play{player.name(), clock_, {}};
  for (auto& item : player.items)
    if (item.active) play.activeItems.push_back(item.label);
  plays_.push_back(std::move(play));
}

std::vector<RecordingFeedbackKit::Play> RecordingFeedbackKit::takePlays() {
  std::vector<Play> taken;
  taken.swap(plays_);
  return taken;
}

}  // namespace platform
