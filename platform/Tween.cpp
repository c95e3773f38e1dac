/*
 * Forwards each call on a handle to the tween state it points to, if that is still active. The
 * handle holds a weak pointer; live() locks it for the length of one call and filters out killed
 * tweens, so setters become no-ops and queries return their defaults. Sequence does the same for
 * both sides: the sequence and the tween being added must both be active.
 */
#include "platform/Tween.h"

#include "platform/TweenRunner.h"

namespace platform {

double easedProgress(Ease ease, double p) {
  switch (ease) {
    case Ease::Linear:
      return p;
    case Ease::InQuad:
      return p * p;
    case Ease::OutQuad:
      // The same as 1 - (1 - p)², so halfway through the time the progress is already 0.75.
      return p * (2 - p);
    case Ease::InOutQuad:
      // Both halves meet at 0.5: p = 0.25 gives 0.125 and p = 0.75 gives 0.875.
      return p < 0.5 ? 2 * p * p : 1 - 2 * (1 - p) * (1 - p);
  }
  return p;
}

std::shared_ptr<TweenState> Tween::live() const {
  auto state = state_.lock();
  // A killed state can still be held by the runner until the end of its step, so a successful lock
  // alone does not mean the tween is active.
  return state && !state->isKilled() ? state : nullptr;
}

const Tween& Tween::onComplete(std::function<void()> callback) const {
  if (auto state = live()) state->setOnComplete(std::move(callback));
  return *this;
}

const Tween& Tween::setLoops(int count, LoopType type) const {
  if (auto state = live()) state->setLoops(count, type);
  return *this;
}

const Tween& Tween::setAutoKill(bool autoKill) const {
  if (auto state = live()) state->setAutoKill(autoKill);
  return *this;
}

const Tween& Tween::setEase(Ease ease) const {
  if (auto state = live()) state->setEase(ease);
  return *this;
}

void Tween::rewind() const {
  if (auto state = live()) state->rewind();
}

void Tween::restart() const {
  if (auto state = live()) state->restart();
}

void Tween::kill(bool complete) const {
  if (auto state = live()) state->kill(complete);
}

bool Tween::isActive() const { return live() != nullptr; }

bool Tween::isPlaying() const {
  auto state = live();
  return state && state->isPlaying();
}

float Tween::elapsed() const {
  auto state = live();
  return state ? static_cast<float>(state->elapsed()) : 0.0f;
}

float Tween::duration() const {
  auto state = live();
  return state ? static_cast<float>(state->duration()) : 0.0f;
}

Sequence::Sequence(const std::shared_ptr<SequenceState>& state) : Tween(state) {}

SequenceState* Sequence::liveSequence() const {
  // Made only from a SequenceState; the runner keeps it alive while the handle works on it.
  return static_cast<SequenceState*>(live().get());
}

// A tween that is no longer active is skipped without an error, and the timeline does not grow.
// The locked pointer is moved into the sequence, which then shares ownership of the tween.
const Sequence& Sequence::append(const Tween& tween) const {
  if (auto* sequence = liveSequence())
    if (auto state = tween.live()) sequence->append(std::move(state));
  return *this;
}

const Sequence& Sequence::join(const Tween& tween) const {
  if (auto* sequence = liveSequence())
    if (auto state = tween.live()) sequence->join(std::move(state));
  return *this;
}

const Sequence& Sequence::appendInterval(float seconds) const {
  if (auto* sequence = liveSequence()) sequence->appendInterval(seconds);
  return *this;
}

const Sequence& Sequence::appendCallback(std::function<void()> callback) const {
  if (auto* sequence = liveSequence()) sequence->appendCallback(std::move(callback));
  return *this;
}

}  // namespace platform
