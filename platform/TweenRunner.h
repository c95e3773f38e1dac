#pragma once
// The tween machinery: the timeline every tween and sequence shares, and the runner the
// engine steps once per frame, after routines and before physics.
//
// Rules of the runner:
// - A tween first runs in the tween pass of the frame it was made in; one made during the
//   pass (in a callback) first runs in the next frame. Every run advances it by the frame
//   time, its first run included, so at 60 fps a 1 s tween made before the pass of frame 1
//   ends in frame 60.
// - Start values are read at the first run, not when the tween is made.
// - Loop ends are reached within a microsecond, so summed frame times an ulp short of a
//   loop's length still end it in that frame. Time past a loop's end goes on into the next
//   loop in the same frame. A tween of no length ends at its first run, whatever its loops.
// - A tween whose object is destroyed, or flagged to go at the end of this frame (itself or
//   an ancestor), is killed at its next run without calling back and never touches the
//   object again. A hidden object's tweens keep running.
// - Callbacks may make, kill, rewind or restart tweens: during the pass the list of tweens
//   only gains arrivals for the next frame, and the killed ones leave after the pass. A
//   callback that throws is logged (see Guarded.h) and the tween goes on as if it returned.
#include <functional>
#include <memory>
#include <vector>

#include "platform/Tween.h"

namespace platform {

class Engine;
class GameObject;
class Log;

// One tween's timeline: loops, completion and control. Kinds of tween say what a point of
// one loop looks like (show) and what they depend on (targetsAlive).
class TweenState {
 public:
  explicit TweenState(double duration);
  TweenState(const TweenState&) = delete;
  TweenState& operator=(const TweenState&) = delete;
  virtual ~TweenState() = default;

  void setOnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }
  // Where a throwing callback is reported; the runner sets it when it takes the tween.
  void setLog(Log& log) { log_ = &log; }
  void setLoops(int count, LoopType type);
  void setAutoKill(bool autoKill) { autoKill_ = autoKill; }
  void setEase(Ease ease) { ease_ = ease; }

  // Control from a handle; each does nothing on a killed tween or one inside a sequence.
  void rewind();
  void restart();
  void kill(bool complete);

  // Killed, itself or through the sequence that holds it.
  bool isKilled() const;
  bool isPlaying() const;
  double elapsed() const { return position_; }
  double duration() const { return duration_; }

  // The runner's step: dies with its objects, else reads start values on the first run,
  // plays forwards and completes.
  void advance(double frameTime);

  // --- For sequences ---------------------------------------------------------------------
  bool hasRun() const { return started_; }
  bool isInSequence() const { return sequence_ != nullptr; }
  // This tween is other, or sits in other at any depth.
  bool isWithin(const TweenState& other) const;
  void moveInto(TweenState& sequence) { sequence_ = &sequence; }
  // Shows a time of its single loop, reading the start values first if it has not run.
  void place(double time);
  void callOnComplete();
  // Puts back the start values of whatever the tween has touched.
  virtual void rewindValues() = 0;
  // False once an object the tween writes to is gone or going.
  virtual bool targetsAlive() const = 0;
  // The object a throwing callback is reported on, if any.
  virtual const GameObject* targetObject() const = 0;

 protected:
  virtual void readStart() {}
  // Shows a point of one loop, time from 0 to duration, as played forwards.
  virtual void show(double time) = 0;
  Ease ease() const { return ease_; }
  void extendTo(double duration);
  // Calls a callback of this tween; a throw from it is logged and the tween goes on.
  void runCallback(const std::function<void()>& callback, const char* moment) const;

 private:
  const TweenState& outermost() const;
  void startIfNew();
  // Shows a position of the current loop, turned around on the backward loops of a yoyo.
  void showLoop(double position);
  // Plays forwards across loop ends; true when the last loop has ended.
  bool play(double time);
  void complete();

  double duration_;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::OutQuad;
  bool autoKill_ = true;
  std::function<void()> onComplete_;
  Log* log_ = nullptr;

  double position_ = 0;
  int loop_ = 0;
  bool started_ = false;
  bool playing_ = true;
  bool completed_ = false;
  bool killed_ = false;
  unsigned runs_ = 0;  // counts rewinds, so a play can tell it was cut short
  // The sequence that plays this tween; it owns it, so it outlives it.
  const TweenState* sequence_ = nullptr;
};

// A timeline of other tweens, gaps and callbacks (see Sequence in Tween.h).
class SequenceState : public TweenState {
 public:
  SequenceState() : TweenState(0) {}

  void append(std::shared_ptr<TweenState> tween);
  void join(std::shared_ptr<TweenState> tween);
  void appendInterval(double seconds);
  void appendCallback(std::function<void()> callback);

  void rewindValues() override;
  bool targetsAlive() const override;
  // Its first tween's target.
  const GameObject* targetObject() const override;

 protected:
  void show(double time) override;

 private:
  struct Item {
    double start;
    double end;
    std::shared_ptr<TweenState> tween;  // or a callback
    std::function<void()> callback;
    bool passed = false;  // the timeline is beyond its end
  };

  void insert(double at, std::shared_ptr<TweenState> tween);
  void requireOpen() const;

  std::vector<Item> items_;
  double lastStart_ = 0;
  double cursor_ = 0;
  unsigned epoch_ = 0;  // counts rewinds, so a pass can tell it was cut short
};

class TweenRunner {
 public:
  explicit TweenRunner(Engine& engine);
  TweenRunner(const TweenRunner&) = delete;
  ~TweenRunner();

  // Readies the service with its defaults. The runner is ready from construction and has
  // no settings, so this changes nothing; it is here for the screens that ask for it.
  void init() {}
  // Takes a new tween (the factories in Tweens.h call this).
  void add(std::shared_ptr<TweenState> tween);
  // The frame's tween pass.
  void step(float frameTime);
  // Whether a tween plays, so the next pass moves something.
  bool isPlayingAny() const;
  // Tweens kept for later passes, and those among them whose targets are gone (a tween dies
  // with its object, so after a pass there are none).
  std::size_t liveCount() const { return tweens_.size() + arrivals_.size(); }
  std::size_t orphanCount() const;

 private:
  Log& log_;
  std::vector<std::shared_ptr<TweenState>> tweens_;
  std::vector<std::shared_ptr<TweenState>> arrivals_;
  bool passing_ = false;
};

}  // namespace platform
