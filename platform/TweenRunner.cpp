/*
 * Plays tweens frame by frame. step() advances each tween that sits outside a sequence: advance()
 * reads the start values on the first run, play() moves the position through the loops, and show()
 * applies it. A sequence is a tween whose show() places its items at their own times, so inner
 * tweens follow the outermost one, also for whether they are killed or playing. Callbacks may
 * rewind, kill or add tweens in the middle of this; runs_, epoch_ and passing_ let the running
 * code notice.
 */
#include "platform/TweenRunner.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/Engine.h"
#include "platform/Guarded.h"

namespace platform {

namespace {
// Summed frame times miss exact sums such as 42 / 60 by an ulp either way.
constexpr double kReach = 1e-6;
}  // namespace

// --- One tween's timeline ----------------------------------------------------------------

TweenState::TweenState(double duration) : duration_(std::max(0.0, duration)) {}

void TweenState::setLoops(int count, LoopType type) {
  // Endless is stored as -1 whatever the negative count, and play() looks for a last loop only
  // when loops_ is above 0.
  loops_ = count < 0 ? -1 : std::max(1, count);
  loopType_ = type;
}

const TweenState& TweenState::outermost() const {
  const TweenState* top = this;
  while (top->sequence_) top = top->sequence_;
  return *top;
}

bool TweenState::isKilled() const { return outermost().killed_; }

bool TweenState::isPlaying() const {
  const TweenState& top = outermost();
  return !top.killed_ && top.playing_;
}

// Counts the tween itself as well as the sequences around it, so insert() can refuse a cycle of
// any depth.
bool TweenState::isWithin(const TweenState& other) const {
  for (const TweenState* t = this; t; t = t->sequence_)
    if (t == &other) return true;
  return false;
}

void TweenState::extendTo(double duration) { duration_ = std::max(duration_, duration); }

// Start values are read once, on the first run and not at creation, so the tween begins from
// wherever its target is by then.
void TweenState::startIfNew() {
  if (started_) return;
  started_ = true;
  readStart();
}

// Used by a sequence to put an item at a time of the sequence's choosing, which is why the item's
// own loops play no part. A time past either end is clamped, so an overshooting frame still lands
// exactly on the end value.
void TweenState::place(double time) {
  startIfNew();
  position_ = std::clamp(time, 0.0, duration_);
  show(position_);
}

void TweenState::runCallback(const std::function<void()>& callback, const char* moment) const {
  if (log_) {
    guardCall(*log_, targetObject(), moment, callback);
  } else {
    callback();
  }
}

void TweenState::callOnComplete() {
  // A copy, since the callback may replace itself.
  if (auto callback = onComplete_) runCallback(callback, "a tween's onComplete");
}

void TweenState::showLoop(double position) {
  // Odd loops of a yoyo are mirrored: with a duration of 2, position 0.5 in loop 1 shows 1.5.
  const bool backwards = loopType_ == LoopType::Yoyo && loop_ % 2 == 1;
  show(backwards ? duration_ - position : position);
}

bool TweenState::play(double time) {
  // A callback that rewinds or kills the tween ends this play where it stands.
  const unsigned run = runs_;
  position_ += time;
  // One long frame can end several loops. With a duration of 1, three loops and a position that
  // reaches 2.2, two loops end here, leaving 1.2 and then 0.2, and the third loop is shown at 0.2.
  // The end of each loop is shown on the way, so a sequence does not miss its last items.
  while (position_ >= duration_ - kReach) {
    showLoop(duration_);
    if (killed_ || runs_ != run) return false;
    // A tween of no length ends at once, whatever its loops.
    if ((loops_ > 0 && loop_ + 1 >= loops_) || duration_ <= kReach) {
      position_ = duration_;
      return true;
    }
    // The tolerance can end a loop slightly before its duration, which would leave a tiny negative
    // position.
    position_ = std::max(0.0, position_ - duration_);
    ++loop_;
    // A yoyo must not be rewound here, since its next loop plays back from the end values.
    if (loopType_ == LoopType::Restart) rewindValues();
  }
  showLoop(position_);
  return false;
}

// The flags are set before the callback so that a restart inside it is not overwritten. The kill
// comes after it and so wins over such a restart.
void TweenState::complete() {
  playing_ = false;
  completed_ = true;
  callOnComplete();
  if (autoKill_) killed_ = true;
}

void TweenState::advance(double frameTime) {
  if (killed_) return;
  // Checked before anything is shown, so nothing is applied to a target that is gone, and before
  // playing_, so a paused tween also ends with its object.
  if (!targetsAlive()) {
    killed_ = true;
    return;
  }
  if (!playing_) return;
  startIfNew();
  if (play(frameTime)) complete();
}

void TweenState::rewind() {
  if (killed_ || sequence_) return;
  // Tells a play() or kill() that is still running, with this call coming from one of its
  // callbacks, to stop.
  ++runs_;
  rewindValues();
  position_ = 0;
  loop_ = 0;
  playing_ = false;
  completed_ = false;
}

void TweenState::restart() {
  if (killed_ || sequence_) return;
  rewind();
  playing_ = true;
}

void TweenState::kill(bool complete) {
  if (killed_ || sequence_) return;
  if (complete && !completed_ && targetsAlive()) {
    startIfNew();
    const unsigned run = runs_;
    bool ended;
    if (loops_ < 0) {
      // An endless tween has no last loop, so only the current one is finished; for a yoyo on its
      // way back that is the start value.
      showLoop(duration_);
      ended = !killed_ && runs_ == run;
    } else {
      // Infinity stays infinite when a duration is taken off, so play() runs through all remaining
      // loops and stops at the end of the last.
      ended = play(std::numeric_limits<double>::infinity());
    }
    if (ended) {
      playing_ = false;
      completed_ = true;
      callOnComplete();
    }
  }
  // Set last, so a callback that rewinds or restarts the tween does not keep it alive.
  killed_ = true;
}

// --- Sequences ---------------------------------------------------------------------------

void SequenceState::requireOpen() const {
  if (hasRun())
    throw std::logic_error(
        "a sequence takes new items only before its first run: build it in the frame it is "
        "made");
  if (isInSequence())
    throw std::logic_error(
        "a sequence inside another takes no new items: fill it before appending it");
}

void SequenceState::insert(double at, std::shared_ptr<TweenState> tween) {
  // All checks come before moveInto, so a refused tween leaves the sequence as it was.
  requireOpen();
  if (tween->isInSequence())
    throw std::logic_error("this tween is in a sequence already: make one tween per sequence");
  if (tween->hasRun())
    throw std::logic_error("this tween has run already: append tweens in the frame they are made");
  if (isWithin(*tween))
    throw std::logic_error("a sequence cannot hold itself or a sequence it sits in");
  tween->moveInto(*this);
  const double end = at + tween->duration();
  items_.push_back(Item{at, end, std::move(tween), {}});
  extendTo(end);
}

void SequenceState::append(std::shared_ptr<TweenState> tween) {
  // Read before insert(), which may extend the duration. Append A (1 s), join B (2 s), append C (1
  // s): A and B start at 0, the duration becomes 2, and C runs from 2 to 3.
  const double at = duration();
  insert(at, std::move(tween));
  lastStart_ = at;
}

void SequenceState::join(std::shared_ptr<TweenState> tween) {
  insert(lastStart_, std::move(tween));
}

void SequenceState::appendInterval(double seconds) {
  requireOpen();
  // A gap is not an item; it only moves the end of the timeline. A tween joined next starts
  // together with the gap.
  lastStart_ = duration();
  extendTo(lastStart_ + std::max(0.0, seconds));
}

void SequenceState::appendCallback(std::function<void()> callback) {
  requireOpen();
  lastStart_ = duration();
  // A callback is an item of no length with a null tween.
  items_.push_back(Item{lastStart_, lastStart_, nullptr, std::move(callback)});
}

const GameObject* SequenceState::targetObject() const {
  for (const Item& item : items_)
    if (item.tween) return item.tween->targetObject();
  return nullptr;
}

bool SequenceState::targetsAlive() const {
  return std::all_of(items_.begin(), items_.end(),
                     [](const Item& item) { return !item.tween || item.tween->targetsAlive(); });
}

void SequenceState::rewindValues() {
  // Tells a show() that is still running to stop, since the flags it works on are reset below.
  ++epoch_;
  // Going last to first matters when several tweens change the same value: the earliest tween's
  // start value is written last and remains.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (it->tween) it->tween->rewindValues();
    it->passed = false;
  }
  cursor_ = 0;
}

void SequenceState::show(double time) {
  // A callback that kills or rewinds the sequence ends this pass where it stands.
  const unsigned epoch = epoch_;
  const auto interrupted = [&] { return isKilled() || epoch_ != epoch; };
  // An equal time counts as forwards, so items at time 0 run on the very first pass.
  const bool forwards = time >= cursor_;
  cursor_ = time;
  if (forwards) {
    for (Item& item : items_) {
      if (item.passed || item.start > time + kReach) continue;
      if (item.tween) item.tween->place(time - item.start);
      if (time < item.end - kReach) continue;
      // Marked before the callback runs, so that a rewind inside the callback can clear the flag
      // and have it stay cleared.
      item.passed = true;
      if (item.tween)
        item.tween->callOnComplete();
      else if (item.callback)
        runCallback(item.callback, "a sequence callback");
      if (interrupted()) return;
    }
    return;
  }
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    Item& item = *it;
    // Only passed items are played backwards. A yoyo loop shows its end before the next loop turns
    // round, so the items have been passed by then. An item from 1 to 2 is skipped at time 2.5,
    // placed at 0.5 at time 1.5, and put back to its start and unmarked at 0.8.
    if (!item.passed || item.end < time - kReach) continue;
    if (item.tween) item.tween->place(time - item.start);
    if (time > item.start + kReach) continue;
    item.passed = false;
    if (!item.tween && item.callback) runCallback(item.callback, "a sequence callback");
    if (interrupted()) return;
  }
}

// --- The runner --------------------------------------------------------------------------

TweenRunner::TweenRunner(Engine& engine) : log_(engine.log()) {}

TweenRunner::~TweenRunner() = default;

// A callback may create tweens while step() walks tweens_, and growing that vector would
// invalidate the loop. Such tweens wait in arrivals_ and first advance in the next step.
void TweenRunner::add(std::shared_ptr<TweenState> tween) {
  tween->setLog(log_);
  (passing_ ? arrivals_ : tweens_).push_back(std::move(tween));
}

void TweenRunner::step(float frameTime) {
  passing_ = true;
  for (const auto& tween : tweens_)
    if (!tween->isInSequence()) tween->advance(frameTime);
  passing_ = false;
  // Tweens moved into a sequence are the sequence's to run from now on.
  const auto leaves = [](const std::shared_ptr<TweenState>& t) {
    return t->isKilled() || t->isInSequence();
  };
  // Finished tweens are removed only after the pass, for the same reason. Arrivals that were
  // killed or put into a sequence in the meantime are never taken in.
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), leaves), tweens_.end());
  for (auto& tween : arrivals_)
    if (!leaves(tween)) tweens_.push_back(std::move(tween));
  arrivals_.clear();
}

bool TweenRunner::isPlayingAny() const {
  const auto playing = [](const std::shared_ptr<TweenState>& t) { return t->isPlaying(); };
  return std::any_of(tweens_.begin(), tweens_.end(), playing) ||
         std::any_of(arrivals_.begin(), arrivals_.end(), playing);
}

// Counts tweens whose target is gone but which no advance() has marked as killed yet.
std::size_t TweenRunner::orphanCount() const {
  const auto orphan = [](const std::shared_ptr<TweenState>& t) {
    return !t->isKilled() && !t->targetsAlive();
  };
  return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), orphan) +
                                  std::count_if(arrivals_.begin(), arrivals_.end(), orphan));
}

}  // namespace platform
