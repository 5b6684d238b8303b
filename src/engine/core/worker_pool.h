// A fixed number of threads that take work in turn.
#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

namespace engine {

/// Runs what it is given on `workers` threads of its own, in the order given, so that however much there is
/// to do, no more threads are asked of the system than were made at first.
class WorkerPool {
 public:
  /// `what` names the work for the player, in the `FatalError` that says so when a thread cannot be made.
  WorkerPool(int workers, const std::string& what);
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;
  /// Drops the work that has not begun, whose futures then hold a `std::future_error`, and waits for the
  /// rest.
  ~WorkerPool();

  /// What `work()` returns, or throws, once a worker has done it.
  template <class Work>
  std::shared_future<std::invoke_result_t<Work>> Submit(Work work) {
    std::packaged_task<std::invoke_result_t<Work>()> task(std::move(work));
    auto result = task.get_future().share();
    Push(std::packaged_task<void()>([task = std::move(task)]() mutable { task(); }));
    return result;
  }

 private:
  void Push(std::packaged_task<void()> job);
  void Serve(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any arrived_;
  std::deque<std::packaged_task<void()>> jobs_;
  std::vector<std::jthread> workers_;  // last, so that they stop before what they use goes
};

}  // namespace engine
