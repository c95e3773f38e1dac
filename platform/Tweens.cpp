/*
 * Builds the tweens that drive an object's transform and registers them with the engine's runner.
 * A factory goes through make, which shares one state between the runner and the returned handle.
 * On the first run readStart stores the channel's value in start_; after that, show writes an
 * absolute value worked out from start_ and the time, so errors don't add up over frames and a
 * loop can show any point again. The channel picks which transform value is read and written, and
 * the tween class supplies the curve.
 */
#include "platform/Tweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/TweenRunner.h"
#include "platform/Weak.h"

namespace platform {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The value of a transform that a tween drives.
struct Channel {
  // Plain function pointers, so the lambdas that fill a Channel must capture nothing.
  Vec3 (*read)(const Transform&);
  void (*write)(Transform&, Vec3);
};

const Channel kLocalScale{[](const Transform& t) { return t.localScale(); },
                          [](Transform& t, Vec3 v) { t.setLocalScale(v); }};
const Channel kPosition{[](const Transform& t) { return t.position(); },
                        [](Transform& t, Vec3 v) { t.setPosition(v); }};
const Channel kLocalPosition{[](const Transform& t) { return t.localPosition(); },
                             [](Transform& t, Vec3 v) { t.setLocalPosition(v); }};
// The local x alone, carried as the x of a vector whose y and z mean nothing.
const Channel kLocalX{[](const Transform& t) { return Vec3(t.localPosition().x, 0, 0); },
                      [](Transform& t, Vec3 v) {
                        // The vector is read afresh at each write, so a y or z set since the last
                        // frame is kept.
                        Vec3 position = t.localPosition();
                        position.x = v.x;
                        t.setLocalPosition(position);
                      }};

// Destroyed this frame, itself or through an ancestor: it goes at the end of the frame.
bool isGoing(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (o->isPendingDestroy()) return true;
  return false;
}

// A tween of one channel of one object's transform.
class TransformTween : public TweenState {
 public:
  TransformTween(GameObject& target, Channel channel, double duration)
      : TweenState(duration), target_(&target), channel_(channel) {}

  bool targetsAlive() const override {
    const GameObject* object = target_.get();
    return object && !isGoing(*object);
  }
  void rewindValues() override {
    // Before the first run start_ is still zero, and writing it would move the object to the
    // origin or scale it to nothing.
    if (hasRun()) write(start_);
  }
  const GameObject* targetObject() const override { return target_.get(); }

 protected:
  GameObject* target() const { return target_.get(); }
  void readStart() override {
    if (GameObject* object = target_.get()) start_ = channel_.read(object->transform());
  }
  void write(Vec3 value) {
    if (GameObject* object = target_.get()) channel_.write(object->transform(), value);
  }
  // Elapsed / duration; a tween of no length is always at its end.
  double progress(double time) const {
    // The test for no length avoids 0 / 0, a NaN that clamp would let through.
    return duration() > 0 ? std::clamp(time / duration(), 0.0, 1.0) : 1.0;
  }

  Vec3 start_{0, 0, 0};

 private:
  // Weak because the runner or a handle may still hold the tween after the object is destroyed;
  // reads and writes of the transform are then skipped.
  Weak<GameObject> target_;
  Channel channel_;
};

class ToTween : public TransformTween {
 public:
  ToTween(GameObject& target, Channel channel, Vec3 end, double duration)
      : TransformTween(target, channel, duration), end_(end) {}

 protected:
  void show(double time) override {
    const double p = progress(time);
    // The end is written as given, so landing on it doesn't depend on the ease or on float
    // rounding.
    if (p >= 1) {
      write(end_);
      return;
    }
    write(glm::mix(start_, end_, static_cast<float>(easedProgress(ease(), p))));
  }

 private:
  Vec3 end_;
};

class PunchTween : public TransformTween {
 public:
  PunchTween(GameObject& target, Vec3 strength, double duration, int vibrato, float elasticity)
      : TransformTween(target, kLocalScale, duration),
        strength_(strength),
        vibrato_(std::max(1, vibrato)),
        elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

 protected:
  void show(double time) override {
    const double p = progress(time);
    if (p >= 1) {
      write(start_);
      return;
    }
    // With vibrato 10, p = 0.05 gives sin(π/2) · 0.95 = 0.95, and p = 0.15 gives sin(3π/2) · 0.85
    // = -0.85, which elasticity 0.5 softens to -0.425.
    double swing = std::sin(p * vibrato_ * kPi) * (1 - p);
    if (swing < 0) swing *= elasticity_;
    write(start_ + strength_ * static_cast<float>(swing));
  }

 private:
  Vec3 strength_;
  int vibrato_;
  float elasticity_;
};

// An even z with an even angle spreads directions evenly over the sphere, which three even
// coordinates would not. The order of the two draws matters: swapping them changes the shake a
// seed gives.
Vec3 randomDirection(Random& random) {
  const float z = random.range(-1.0f, 1.0f);
  const float angle = random.range(0.0f, static_cast<float>(2 * kPi));
  // The max keeps rounding near the poles from handing sqrt a negative number.
  const float ring = std::sqrt(std::max(0.0f, 1 - z * z));
  return {ring * std::cos(angle), ring * std::sin(angle), z};
}

// Some unit vector perpendicular to the unit vector d.
Vec3 perpendicularTo(Vec3 d) {
  // Crossing with a nearly parallel axis would give a vector close to zero, which can't be
  // normalised reliably. Below 0.9 the cross product with x is at least about 0.44 long; otherwise
  // d leans along x, and the one with y is at least 0.9 long.
  const Vec3 away = std::abs(d.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
  return glm::normalize(glm::cross(d, away));
}

// The opposite of previous, turned by up to randomness degrees about a random perpendicular axis.
Vec3 turnedOpposite(Vec3 previous, float randomness, Random& random) {
  // Spinning one perpendicular about previous reaches every perpendicular axis. With randomness 0
  // the turn is nothing and the result is exactly opposite; with 180 it may come all the way back
  // to previous.
  const Quat spin = glm::angleAxis(random.range(0.0f, static_cast<float>(2 * kPi)), previous);
  const Vec3 axis = spin * perpendicularTo(previous);
  const Quat turn = glm::angleAxis(glm::radians(random.range(0.0f, randomness)), axis);
  // Each direction is made from the last, so normalising stops rounding errors from growing along
  // the chain.
  return glm::normalize(turn * -previous);
}

class ShakeTween : public TransformTween {
 public:
  ShakeTween(GameObject& target, double duration, Vec3 strength, int vibrato, float randomness,
             bool snapping, bool fadeOut)
      : TransformTween(target, kLocalPosition, duration),
        strength_(strength),
        vibrato_(std::max(1, vibrato)),
        randomness_(std::clamp(randomness, 0.0f, 180.0f)),
        snapping_(snapping),
        fadeOut_(fadeOut) {}

 protected:
  void readStart() override {
    // The base stores start_, which show needs for every point; the offsets drawn below are
    // relative to it.
    TransformTween::readStart();
    GameObject* object = target();
    if (!object) return;
    Random& random = object->engine().random();
    Vec3 direction = randomDirection(random);
    for (int k = 1; k <= vibrato_; ++k) {
      if (k > 1) direction = turnedOpposite(direction, randomness_, random);
      // With vibrato 3 the fades are 0.75, 0.5 and 0.25, so the last leg back to the start
      // continues the same even decline.
      const float fade = fadeOut_ ? 1 - static_cast<float>(k) / (vibrato_ + 1) : 1;
      points_.push_back(strength_ * direction * fade);
    }
  }

  void show(double time) override {
    const double p = progress(time);
    // Returning at p = 1 also keeps the indexing below in range, as segment would otherwise be
    // vibrato_ + 1. The points are empty if the target was gone when the start was read.
    if (p <= 0 || p >= 1 || points_.empty()) {
      write(start_);
      return;
    }
    // There are vibrato_ + 1 legs, the first leaving the start and the last returning to it. With
    // vibrato 3, p = 0.4 gives along = 1.6: segment 1, 0.6 of the way from points_[0] to
    // points_[1].
    const double along = p * (vibrato_ + 1);
    const int segment = static_cast<int>(along);
    const Vec3 from = segment == 0 ? Vec3(0, 0, 0) : points_[segment - 1];
    const Vec3 to = segment == vibrato_ ? Vec3(0, 0, 0) : points_[segment];
    Vec3 position = start_ + glm::mix(from, to, static_cast<float>(along - segment));
    // The sum is rounded, not the offset: start 0.4 plus offset 0.3 is shown as 1, not 0.4.
    if (snapping_) position = glm::round(position);
    write(position);
  }

 private:
  Vec3 strength_;
  int vibrato_;
  float randomness_;
  bool snapping_;
  bool fadeOut_;
  std::vector<Vec3> points_;  // offsets from the start
};

template <class Kind, class... Args>
Tween make(GameObject& target, Args&&... args) {
  auto state = std::make_shared<Kind>(target, std::forward<Args>(args)...);
  // The runner must get its copy before the state is moved into the handle, which leaves this
  // pointer null.
  target.engine().tweens().add(state);
  return Tween(std::move(state));
}

}  // namespace

Tween punchScale(GameObject& target, Vec3 strength, float duration, int vibrato, float elasticity) {
  return make<PunchTween>(target, strength, duration, vibrato, elasticity);
}

Tween shakePosition(GameObject& target, float duration, Vec3 strength, int vibrato,
                    float randomness, bool snapping, bool fadeOut) {
  return make<ShakeTween>(target, duration, strength, vibrato, randomness, snapping, fadeOut);
}

Tween scaleTo(GameObject& target, Vec3 scale, float duration) {
  return make<ToTween>(target, kLocalScale, scale, duration);
}

Tween moveTo(GameObject& target, Vec3 position, float duration) {
  return make<ToTween>(target, kPosition, position, duration);
}

Tween moveLocalTo(GameObject& target, Vec3 localPosition, float duration) {
  return make<ToTween>(target, kLocalPosition, localPosition, duration);
}

Tween moveLocalX(GameObject& target, float x, float duration) {
  // The zeros are never written to the object, as this channel's write takes only x.
  return make<ToTween>(target, kLocalX, Vec3(x, 0, 0), duration);
}

Sequence sequence(Engine& engine) {
  // It begins with no length and so would end at its first run; whatever it is to play must be
  // added before that.
  auto state = std::make_shared<SequenceState>();
  engine.tweens().add(state);
  return Sequence(state);
}

}  // namespace platform
