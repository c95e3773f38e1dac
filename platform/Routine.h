#pragma once
// Timed sequences: C++20 coroutines that a component starts and the engine resumes once per
// frame at most.
//
//   platform::Routine Hint::showLater() {
//     co_await platform::wait(3.0);
//     ...
//   }
//   startRoutine(showLater());
//
// A routine may co_await another one, which runs as its child; a Task<T> hands back a value,
// and firstOf waits for the first of several:
//
//   platform::Task<int> Walker::moveBy(int steps) { ...; co_return moved; }
//   platform::Routine Walker::stopPoint(int steps) {
//     co_await platform::wait(0.3);
//     co_await untilAnswered();
//     const int moved = co_await moveBy(steps);
//     if (co_await platform::firstOf(blink(), platform::wait(2.0)) == 1) ...
//   }
//
// Rules:
// - A started routine runs at once, up to its first wait.
// - wait(s) counts the frame times of the frames after the one it was called in, so it
//   finishes on the first frame at which s seconds of this routine's own waiting have passed.
// - waitUntil(c) / waitWhile(c) check c once per frame, from the next frame on.
// - nextFrame() resumes in the next frame; endOfFrame() at the end of the current frame,
//   after every per-frame call, routine, tween and trigger.
// - co_await child runs the child at once, up to its first wait; the parent goes on in the
//   frame the child ends, with the child's co_return value. A child's waits count exactly as
//   they would in the parent. A routine runs only when started or awaited: one made and
//   dropped never runs, and each can be awaited once.
// - co_await firstOf(a, b, ...) starts a, b, ... in that order, each up to its first wait,
//   and goes on with the index of the first to end, in the frame it ends; the others stop
//   there and then (one that ends at its start stops the later ones before they start).
//   Their values are dropped. A wait may stand beside them: firstOf(answered(), wait(5)).
// - A routine belongs to its component: it stops for good, with every child it awaits, when
//   the component's object is hidden or destroyed, or the component is destroyed, and never
//   resumes after that.
// - A throw inside a routine or any of its children is logged with the component (see
//   Guarded.h) and ends that routine with its children; the component's others go on.
// - Write routines as member functions taking their arguments by value; a capturing lambda
//   dies before its coroutine does.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Coroutine.h"

namespace platform {

enum class WaitKind { Running, Seconds, Until, While, NextFrame, EndOfFrame, Children };

namespace detail {

// What each coroutine of a routine shares with the scheduler: what it waits for, and the
// children it awaits. The scheduler resumes the leaves of this tree.
struct RoutineFrame {
  // What every pass reads first, together in the coroutine frame's first cache line.
  // The children awaited now: one, or several under firstOf.
  std::vector<RoutineFrame*> children;
  std::uint64_t lastPass = 0;        // the scheduler pass that last looked at it
  std::uint64_t suspendedFrame = 0;  // the frame of its latest suspension
  WaitKind wait = WaitKind::Running;
  bool started = false;

  std::function<bool()> condition;
  double seconds = 0;
  double elapsed = 0;
  coro::coroutine_handle<> handle;
  RoutineFrame* parent = nullptr;
  std::exception_ptr error;
};

template <class Promise>
RoutineFrame& frameOf(coro::coroutine_handle<Promise> handle) {
  static_assert(std::is_base_of_v<RoutineFrame, Promise>,
                "only a platform::Routine or platform::Task can co_await a routine or a wait");
  return handle.promise();
}

inline void awaitChildren(RoutineFrame& parent, std::vector<RoutineFrame*> children) {
  parent.wait = WaitKind::Children;
  for (RoutineFrame* child : children) child->parent = &parent;
  parent.children = std::move(children);
}

// A frame may run once: as a started routine, as an awaited child or in a firstOf.
inline void requireFresh(const RoutineFrame* frame) {
  if (!frame || frame->started)
    throw std::logic_error(
        "a routine was awaited or started a second time (or after being moved from); make a "
        "new one for each co_await, firstOf or startRoutine");
}

template <class T>
struct ReturnSlot {
  std::optional<T> value;
  void return_value(T v) { value = std::move(v); }
  T take() { return std::move(*value); }
};
template <>
struct ReturnSlot<void> {
  void return_void() {}
  void take() {}
};

}  // namespace detail

// A routine that hands back a T; Routine (Task<void>) is what startRoutine takes.
template <class T = void>
class Task {
 public:
  struct promise_type : detail::RoutineFrame, detail::ReturnSlot<T> {
    Task get_return_object() {
      const auto self = coro::coroutine_handle<promise_type>::from_promise(*this);
      handle = self;
      return Task(self);
    }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&&) = delete;
  Task(const Task&) = delete;
  ~Task() {
    if (handle_) handle_.destroy();
  }

  // co_await runs it as a child of the awaiting routine.
  bool await_ready() const {
    detail::requireFresh(handle_ ? &handle_.promise() : nullptr);
    return false;
  }
  template <class Promise>
  void await_suspend(coro::coroutine_handle<Promise> parent) {
    detail::awaitChildren(detail::frameOf(parent), {&handle_.promise()});
  }
  T await_resume() { return handle_.promise().take(); }

  // Hands the coroutine over (to the scheduler or a firstOf), which destroys it.
  Handle release() { return std::exchange(handle_, {}); }

 private:
  explicit Task(Handle handle) : handle_(handle) {}
  Handle handle_;
};

using Routine = Task<void>;

namespace detail {

struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0;
  std::function<bool()> condition;

  bool await_ready() const noexcept { return false; }
  template <class Promise>
  void await_suspend(coro::coroutine_handle<Promise> handle) {
    RoutineFrame& frame = frameOf(handle);
    frame.wait = kind;
    frame.seconds = seconds;
    frame.elapsed = 0;
    frame.condition = std::move(condition);
  }
  void await_resume() const noexcept {}
};

// The routines of a firstOf; it owns them until it is done.
class FirstOf {
 public:
  explicit FirstOf(std::vector<RoutineFrame*> frames) : frames_(std::move(frames)) {}
  FirstOf(FirstOf&& other) noexcept : frames_(std::move(other.frames_)) { other.frames_.clear(); }
  FirstOf& operator=(FirstOf&&) = delete;
  ~FirstOf() { stopAll(); }

  bool await_ready() const {
    for (const RoutineFrame* frame : frames_) requireFresh(frame);
    return false;
  }
  template <class Promise>
  void await_suspend(coro::coroutine_handle<Promise> parent) {
    awaitChildren(frameOf(parent), frames_);
  }
  // The first one that ended; the rest stop now.
  std::size_t await_resume() {
    std::size_t first = 0;
    while (first < frames_.size() && !frames_[first]->handle.done()) ++first;
    stopAll();
    return first;
  }

 private:
  void stopAll() {
    for (RoutineFrame* frame : frames_)
      if (frame) frame->handle.destroy();
    frames_.clear();
  }

  std::vector<RoutineFrame*> frames_;
};

// Out of line: clang 14's -fsanitize=function cannot build an inline coroutine that is not
// a member function.
Routine asRoutine(WaitAwaiter waitFor);
template <class T>
Task<T> asRoutine(Task<T> task) {
  return task;
}

template <class T>
RoutineFrame* adoptFrame(Task<T> task) {
  auto handle = task.release();
  return handle ? &handle.promise() : nullptr;
}

}  // namespace detail

inline detail::WaitAwaiter wait(double seconds) { return {WaitKind::Seconds, seconds, {}}; }
inline detail::WaitAwaiter waitUntil(std::function<bool()> condition) {
  return {WaitKind::Until, 0, std::move(condition)};
}
inline detail::WaitAwaiter waitWhile(std::function<bool()> condition) {
  return {WaitKind::While, 0, std::move(condition)};
}
inline detail::WaitAwaiter nextFrame() { return {WaitKind::NextFrame, 0, {}}; }
inline detail::WaitAwaiter endOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }

// co_await firstOf(a, b, ...) gives the index of the first of the routines (or waits) to
// end, and stops the others.
template <class... Routines>
detail::FirstOf firstOf(Routines... routines) {
  static_assert(sizeof...(Routines) > 0, "firstOf needs at least one routine to wait for");
  return detail::FirstOf({detail::adoptFrame(detail::asRoutine(std::move(routines)))...});
}

// Identifies a started routine so its owner can stop it; 0 is none.
using RoutineId = std::uint64_t;

}  // namespace platform
