#pragma once
// The game's feedback kit: it records every play as the recording kit does, plays the
// player's active "Sound" items through a sound kit at the engine's master volume (none at
// volume 0), and hands each play with an active "Haptics" item to the haptic pulse (the
// front end's; on the desktop a flash of the screen's edge).
#include <functional>
#include <memory>

#include "platform/RecordingFeedbackKit.h"
#include "platform/SoundKit.h"

namespace platform {

class Engine;

namespace detail {
// Holds the clock the recording base reads, so that it is built before the base.
struct FeedbackClock {
  double now = 0;
};
}  // namespace detail

class EffectsFeedbackKit : private detail::FeedbackClock, public RecordingFeedbackKit {
 public:
  EffectsFeedbackKit(Engine& engine, std::unique_ptr<SoundKit> sounds,
                     std::function<void()> hapticPulse = {});

  void played(FeedbackPlayer& player) override;

  SoundKit& sounds() { return *sounds_; }
  void setHapticPulse(std::function<void()> pulse) { hapticPulse_ = std::move(pulse); }
  void setSoundKit(std::unique_ptr<SoundKit> sounds) { sounds_ = std::move(sounds); }

 private:
  Engine& engine_;
  std::unique_ptr<SoundKit> sounds_;
  std::function<void()> hapticPulse_;
};

}  // namespace platform
