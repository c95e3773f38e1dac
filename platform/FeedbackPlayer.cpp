/*
 * Counts each call on the player, then passes the player to whichever feedback kit the engine
 * holds at that moment.
 */
#include "platform/FeedbackPlayer.h"

#include "platform/Engine.h"
#include "platform/FeedbackKit.h"

namespace platform {

const std::string& FeedbackPlayer::name() const { return gameObject().name(); }

void FeedbackPlayer::initialize() {
  ++initialized_;
  engine().feedbacks().initialized(*this);
}

void FeedbackPlayer::play() {
  ++played_;
  engine().feedbacks().played(*this);
}

}  // namespace platform
