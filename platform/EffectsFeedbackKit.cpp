/*
 * Turns a play into sound and haptics: it sets the clock, lets the recording base note the play,
 * then walks the player's items.
 */
#include "platform/EffectsFeedbackKit.h"

#include "platform/Engine.h"
#include "platform/FeedbackPlayer.h"

namespace platform {

EffectsFeedbackKit::EffectsFeedbackKit(Engine& engine, std::unique_ptr<SoundKit> sounds,
                                       std::function<void()> hapticPulse)
    : RecordingFeedbackKit(now),
      engine_(engine),
      sounds_(std::move(sounds)),
      hapticPulse_(std::move(hapticPulse)) {}

void EffectsFeedbackKit::played(FeedbackPlayer& player) {
  // Refreshed before the base call, because the base reads its time from here.
  now = engine_.time();
  RecordingFeedbackKit::played(player);
  bool pulse = false;
  for (const auto& item : player.items) {
    if (!item.active) continue;
    if (item.label == "Sound" && !item.sound.empty() && engine_.masterVolume() > 0)
      sounds_->play(item.sound, engine_.masterVolume());
    // Only noted here, so two active "Haptics" items still give one pulse.
    if (item.label == "Haptics") pulse = true;
  }
  if (pulse && hapticPulse_) hapticPulse_();
}

}  // namespace platform
