// Resumable routines, as C++ coroutines:
//
//   Routine Door::Close(float delay) {
//     co_await Seconds(delay);
//     while (!IsShut()) co_await NextFrame();
//     co_await Lock();  // another routine, to its end
//   }
//
// Write them as member functions that take their arguments by value. g++ 12 mishandles lambdas that are
// coroutines, and lambdas or braced aggregates written inside a `co_await` expression: name those first.
#pragma once

#include <coroutine>
#include <memory>
#include <utility>

#include "engine/scene/task.h"

namespace engine {

/// What a routine waits for.
struct Wait {
  Phase phase = Phase::kFrame;
  float seconds = 0;
};

/// Until `seconds` of game time have passed, and at least until the next frame.
constexpr Wait Seconds(float seconds) { return {Phase::kFrame, seconds}; }
/// Until the next frame's updates are done.
constexpr Wait NextFrame() { return {Phase::kFrame, 0}; }
/// Until the next physics step and its callbacks are done.
constexpr Wait NextStep() { return {Phase::kStep, 0}; }
/// Until this frame's late updates are done.
constexpr Wait EndOfFrame() { return {Phase::kEndOfFrame, 0}; }

/// A routine that has not begun. Hand it to `Component::StartRoutine`, or `co_await` it.
class [[nodiscard]] Routine {
 public:
  struct promise_type;

  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  /// A task whose first turn, in any phase, runs `routine` up to its first wait.
  static std::shared_ptr<Task> ToTask(Routine routine);

 private:
  class Runner;

  explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

  std::coroutine_handle<promise_type> frame_;
};

struct Routine::promise_type {
  Wait wait;
  Routine inner;  ///< The routine that this one waits for, if any.

  Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { throw; }

  std::suspend_always await_transform(Wait next) {
    wait = next;
    return {};
  }
  std::suspend_always await_transform(Routine&& routine) {
    inner = std::move(routine);
    return {};
  }
};

}  // namespace engine
