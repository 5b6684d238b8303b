/*
 * Gives tasks their turns and ends them; a task stopped during its own Advance is released only
 * once that has returned.
 */
#include "engine/scene/task.h"

namespace engine {

void Task::Run(Phase phase, const GameTime& time) {
  if (ended_) return;
  advancing_ = true;
  Advance(phase, time);
  advancing_ = false;
  if (ended_) Release();
}

void Task::Stop() {
  if (ended_) return;
  ended_ = true;
  if (!advancing_) Release();
}

bool TaskHandle::IsRunning() const {
  const auto task = task_.lock();
  return task && !task->HasEnded();
}

void TaskHandle::Stop() const {
  if (const auto task = task_.lock()) task->Stop();
}

void Scheduler::Run(Phase phase, const GameTime& time) {
  // Tasks that these start wait for the next run.
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) tasks_[i]->Run(phase, time);  // NOLINT
  // Ended tasks are erased only after the loop, whose indices rely on tasks_ not shrinking.
  std::erase_if(tasks_, [](const auto& task) { return task->HasEnded(); });
}

}  // namespace engine
