/*
 * Hands queued jobs to a fixed set of threads: `Push` appends under the mutex and wakes one
 * worker, and `Serve` takes from the front.
 */
#include "engine/core/worker_pool.h"

#include "engine/core/system_limits.h"

namespace engine {

WorkerPool::WorkerPool(int workers, const std::string& what) {
  try {
    for (int i = 0; i < workers; ++i)
      workers_.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
  } catch (const std::system_error& error) {
    // Those made must stop before the members that they wait on go.
    workers_.clear();
    RefuseThread(what, error);
  }
}

WorkerPool::~WorkerPool() {
  // Asking all of them first lets them wind down side by side, as `clear` joins them one after
  // another.
  for (std::jthread& worker : workers_) worker.request_stop();
  workers_.clear();
}

void WorkerPool::Push(std::packaged_task<void()> job) {
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  arrived_.notify_one();
}

void WorkerPool::Serve(const std::stop_token& stop) {
  for (;;) {
    std::packaged_task<void()> job;
    {
      std::unique_lock lock(mutex_);
      if (!arrived_.wait(lock, stop, [this] { return !jobs_.empty(); })) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // Runs outside the lock, so that other workers and `Push` can reach the queue meanwhile.
    job();
  }
}

}  // namespace engine
