/*
 * Copies the player's name, the clock's current time and the active items' labels, so later
 * changes to the player leave the record as it was.
 */
#include "platform/RecordingFeedbackKit.h"

#include "platform/FeedbackPlayer.h"

namespace platform {

void RecordingFeedbackKit::played(FeedbackPlayer& player) {
  Play play{player.name(), clock_, {}};
  for (auto& item : player.items)
    if (item.active) play.activeItems.push_back(item.label);
  plays_.push(std::move(play));
}

std::vector<RecordingFeedbackKit::Play> RecordingFeedbackKit::takePlays() { return plays_.take(); }

}  // namespace platform
