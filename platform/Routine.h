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
// Rules:
// - A started routine runs at once, up to its first co_await.
// - wait(s) counts the frame times of the frames after the one it was called in, so it
//   finishes on the first frame at which s seconds of this routine's own waiting have passed.
// - waitUntil(c) / waitWhile(c) check c once per frame, from the next frame on.
// - nextFrame() resumes in the next frame; endOfFrame() at the end of the current frame,
//   after every per-frame call, routine, tween and trigger.
// - A routine belongs to its component: it stops for good when the component's object is
//   hidden or destroyed, or the component is destroyed, and never resumes after that.
// - Write routines as member functions taking their arguments by value; a capturing lambda
//   dies before its coroutine does.
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "platform/Coroutine.h"

namespace platform {

enum class WaitKind { Running, Seconds, Until, While, NextFrame, EndOfFrame };

class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::Running;
    double seconds = 0;
    double elapsed = 0;
    std::function<bool()> condition;
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
    }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Hands the coroutine to the scheduler, which destroys it when it ends or is stopped.
  Handle release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

namespace detail {
struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0;
  std::function<bool()> condition;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) {
    auto& promise = handle.promise();
    promise.wait = kind;
    promise.seconds = seconds;
    promise.elapsed = 0;
    promise.condition = std::move(condition);
  }
  void await_resume() const noexcept {}
};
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

// Identifies a started routine so its owner can stop it; 0 is none.
using RoutineId = std::uint64_t;

}  // namespace platform
