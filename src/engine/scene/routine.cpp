/*
 * Drives a coroutine, with the routines nested in it, as one task. Advance resumes it up to its
 * next wait and notes that wait's phase, time and frame, which IsDue tests before resuming again.
 */
#include "engine/scene/routine.h"

namespace engine {

class Routine::Runner final : public Task {
 public:
  explicit Runner(Routine routine) : routine_(std::move(routine)) {}

 private:
  /// Runs `routine` up to its next wait and returns that; null when it has ended or the task was stopped.
  const Wait* Resume(Routine& routine) {
    promise_type& promise = routine.frame_.promise();
    while (!HasEnded()) {
      // The innermost routine goes first. Once it has ended, its outer one carries on in the same
      // pass, so nesting costs no extra frame.
      if (promise.inner.frame_) {
        if (const Wait* wait = Resume(promise.inner)) return wait;
        promise.inner = Routine();
        continue;
      }
      routine.frame_.resume();
      if (routine.frame_.done()) break;
      if (!promise.inner.frame_) return &promise.wait;
    }
    return nullptr;
  }

  void Advance(Phase phase, const GameTime& time) override {
    if (begun_ && !IsDue(phase, time)) return;
    begun_ = true;
    const Wait* wait = Resume(routine_);
    if (wait == nullptr) return Stop();
    phase_ = wait->phase;
    due_ = time.now + wait->seconds;
    suspended_in_frame_ = time.frame;
  }

  bool IsDue(Phase phase, const GameTime& time) const {
    if (phase != phase_) return false;
    // A wait of 0 seconds still lasts until the next frame. Waits for other phases go by the phase
    // alone and ignore the time.
    return phase != Phase::kFrame || (time.frame > suspended_in_frame_ && HasCome(due_, time));
  }

  void Release() override { routine_ = Routine(); }

  Routine routine_;
  bool begun_ = false;
  Phase phase_ = Phase::kFrame;
  double due_ = 0;
  std::int64_t suspended_in_frame_ = 0;
};

std::shared_ptr<Task> Routine::ToTask(Routine routine) {
  return std::make_shared<Runner>(std::move(routine));
}

}  // namespace engine
