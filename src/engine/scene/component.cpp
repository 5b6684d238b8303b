/*
 * Runs a component's timed work and tells it when it starts or stops being live. Routines, tweens
 * and delayed calls all pass through Begin, which gives the task to the scheduler and keeps a
 * handle to it, marked with its kind and method, by which the stopping methods choose. RefreshLive
 * is where OnEnable and OnDisable are called, and ShutDown goes through it too.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

class DelayedCall final : public Task {
 public:
  DelayedCall(float seconds, float period, std::function<void()> call)
      : due_(Time().now + seconds), made_in_frame_(Time().frame), period_(period), call_(std::move(call)) {}

 private:
  void Advance(Phase phase, const GameTime& time) override {
    // Begin runs each new task at once, so without the frame test a delay of 0 would make the call
    // inside After itself.
    if (phase != Phase::kFrame || time.frame == made_in_frame_ || !HasCome(due_, time)) return;
    // Counted from the due time, not from now, so lateness does not add up: with a period of 0.5,
    // a call due at 1 but made at 1.02 is next due at 1.5.
    due_ += period_;
    // A call that is made only once is no longer pending while it runs.
    if (period_ <= 0) Stop();
    call_();
  }

  void Release() override { call_ = nullptr; }

  double due_;
  std::int64_t made_in_frame_;
  float period_;
  std::function<void()> call_;
};

}  // namespace

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  RefreshLive();
}

void Component::Remove() { App::Current().stage().Remove(*this); }

TaskHandle Component::StartRoutine(Routine routine) {
  return Begin(TaskKind::kRoutine, {}, Routine::ToTask(std::move(routine)));
}

TaskHandle Component::Play(Tween tween) {
  return Begin(TaskKind::kTween, {}, Tween::ToTask(std::move(tween)));
}

TaskHandle Component::Schedule(float seconds, float period, MethodKey method, std::function<void()> call) {
  return Begin(TaskKind::kCall, method, std::make_shared<DelayedCall>(seconds, period, std::move(call)));
}

TaskHandle Component::Begin(TaskKind kind, MethodKey method, const std::shared_ptr<Task>& task) {
  TaskHandle handle(task);
  // Ended tasks are cleared out only here, which is why HasCall also asks whether a handle is
  // still running.
  std::erase_if(tasks_, [](const OwnedTask& owned) { return !owned.handle.IsRunning(); });
  // Recorded before the first run, so that the task can already be found and stopped by what it
  // does there.
  tasks_.push_back({kind, method, handle});
  App::Current().scheduler().Add(task);
  task->Run(Phase::kFrame, Time());
  return handle;
}

void Component::StopAllRoutines() {
  StopTasks([](const OwnedTask& task) { return task.kind == TaskKind::kRoutine; });
}

void Component::CancelAllCalls() {
  StopTasks([](const OwnedTask& task) { return task.kind == TaskKind::kCall; });
}

void Component::StopAllTweens() {
  StopTasks([](const OwnedTask& task) { return task.kind == TaskKind::kTween; });
}

void Component::CancelCalls(MethodKey method) {
  StopTasks([method](const OwnedTask& task) { return task.method == method; });
}

bool Component::HasCall(MethodKey method) const {
  return std::ranges::any_of(
      tasks_, [method](const OwnedTask& task) { return task.method == method && task.handle.IsRunning(); });
}

void Component::StopTasks(const std::function<bool(const OwnedTask&)>& which) {
  // What a stopped task lets go of may start another, so this goes over a copy.
  for (const OwnedTask& task : std::vector(tasks_)) {
    if (which(task)) task.handle.Stop();
  }
}

void Component::RefreshLive() {
  const bool live = may_live_ && enabled_ && node_->IsShown();
  if (live == live_) return;
  // Set ahead of the callbacks, so that one which calls SetEnabled compares against the new state.
  live_ = live;
  if (!live) return OnDisable();
  if (!started_) App::Current().stage().QueueStart(*this);
  OnEnable();
}

void Component::ShutDown() {
  may_live_ = false;
  RefreshLive();
  // The exchange lets OnDestroy run once at most, and not at all if `created_` was never set.
  if (std::exchange(created_, false)) OnDestroy();
  // Comes last, to end also what OnDisable or OnDestroy has started.
  StopTasks([](const OwnedTask&) { return true; });
}

}  // namespace engine
