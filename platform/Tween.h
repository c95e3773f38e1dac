#pragma once
// Handles to tweens and sequences, made by the factories in Tweens.h. Copies share one tween.
// A handle is safe to keep after its tween is gone: every operation then does nothing and
// the queries say inactive, not playing, 0 s. Operations are const, as on a pointer, so a
// callback can hold its own tween's handle by value.
//
// Rules:
// - Loops: a tween plays once unless setLoops. Restart plays every loop from the start
//   values, Yoyo plays every second loop backwards along the same curve. A count below 0
//   loops without end; 0 counts as 1.
// - onComplete runs once, when the last loop ends. Never for endless loops on their own,
//   never when the tween dies with its object or is killed without completing.
// - autoKill (on by default): a completed tween is discarded right after its onComplete,
//   whatever the callback did. Off: it stays, paused at its end, so rewind or restart can
//   run later or from the callback itself.
// - rewind puts the start values back and pauses; restart rewinds and plays again. Both
//   keep the start values read at the first run.
// - kill(true) first jumps to the end (of the last loop; of the current one when endless)
//   and calls onComplete, unless the tween has completed already.
// - Eases shape the to-tweens (OutQuad unless set); punches, shakes and sequences ignore it.
// - A tween inside a sequence is played by the sequence: set it up before appending it. Its
//   own loops are then ignored, rewind, restart and kill on it do nothing (use the
//   sequence's), and isActive and isPlaying follow the sequence.
#include <functional>
#include <memory>

namespace platform {

class TweenState;
class SequenceState;

enum class LoopType { Restart, Yoyo };

// Progress curves over p in [0, 1], each from 0 to 1.
enum class Ease {
  Linear,    // p
  InQuad,    // p²: starts slow
  OutQuad,   // 1 − (1 − p)²: ends slow
  InOutQuad  // 2p² to the middle, then mirrored
};
double easedProgress(Ease ease, double p);

class Tween {
 public:
  // A handle to no tween.
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

  const Tween& onComplete(std::function<void()> callback) const;
  const Tween& setLoops(int count, LoopType type = LoopType::Restart) const;
  const Tween& setAutoKill(bool autoKill) const;
  const Tween& setEase(Ease ease) const;

  void rewind() const;
  void restart() const;
  void kill(bool complete = false) const;

  // Not yet killed, discarded or gone with its object.
  bool isActive() const;
  // Active, and neither paused by rewind nor completed.
  bool isPlaying() const;
  // Time played in the current loop, from 0 to duration().
  float elapsed() const;
  // The length of one loop in seconds.
  float duration() const;

 protected:
  // The tween while it is active, else null.
  std::shared_ptr<TweenState> live() const;

 private:
  friend class Sequence;
  std::weak_ptr<TweenState> state_;
};

// A timeline of tweens, gaps and callbacks; itself a tween, so it loops, completes, rewinds
// and can go into another sequence. Rules:
// - append puts a tween at the end of the timeline; join puts it in parallel with the last
//   thing appended, starting with it; appendInterval adds a gap; appendCallback puts a call
//   at the end. The timeline ends when its last item does.
// - Build it in the frame it is made: once it has run it takes nothing more, and it takes
//   only tweens that have not run and sit in no sequence yet (both are errors).
// - Each tween reads its start values when the timeline first reaches it, so a tween starts
//   where the one before it left off.
// - Callbacks run each time the timeline passes them, in either direction (yoyo); a tween's
//   own onComplete runs when the timeline passes its end going forwards.
// - A restarting loop first puts every tween it reached back to its start, last first.
// - It dies with the object of any of its tweens. Without tweens it belongs to no object
//   and lives across scene loads until it ends or is killed.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const std::shared_ptr<SequenceState>& state);

  const Sequence& append(const Tween& tween) const;
  const Sequence& join(const Tween& tween) const;
  const Sequence& appendInterval(float seconds) const;
  const Sequence& appendCallback(std::function<void()> callback) const;

 private:
  SequenceState* liveSequence() const;
};

}  // namespace platform
