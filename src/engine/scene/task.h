// Work that goes on over several frames: routines, delayed calls and tweens.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/game_time.h"

namespace engine {

/// The moments of a frame at which tasks get their turn.
enum class Phase { kStep, kFrame, kEndOfFrame };

/// One piece of such work. It belongs to a component and stops with it.
class Task {
 public:
  virtual ~Task() = default;

  /// Gives the task its turn, unless it has ended.
  void Run(Phase phase, const GameTime& time);
  /// Ends the task. Safe at any moment, also from inside the task.
  void Stop();
  bool HasEnded() const { return ended_; }

 private:
  virtual void Advance(Phase phase, const GameTime& time) = 0;
  /// Lets go of whatever the task holds; called once, never during `Advance`.
  virtual void Release() = 0;

  bool ended_ = false;
  bool advancing_ = false;
};

/// Refers to a running task, or to nothing.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(const std::shared_ptr<Task>& task) : task_(task) {}

  bool IsRunning() const;
  /// Stops the task if it still runs.
  void Stop() const;

 private:
  std::weak_ptr<Task> task_;
};

/// Runs all tasks, oldest first.
class Scheduler {
 public:
  void Add(std::shared_ptr<Task> task) { tasks_.push_back(std::move(task)); }
  /// Tasks that are added meanwhile wait for the next round.
  void Run(Phase phase, const GameTime& time);

 private:
  std::vector<std::shared_ptr<Task>> tasks_;
};

/// Whether game time has reached `moment`, forgiving the rounding of summed frame times.
inline bool HasCome(double moment, const GameTime& time) {
  constexpr double kRounding = 1e-5;
  return time.now >= moment - kRounding;
}

}  // namespace engine
