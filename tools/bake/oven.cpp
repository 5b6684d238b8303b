/*
 * Works out which jobs are due, deletes files that no job makes any more, and runs the due jobs on
 * several threads. Stamps loaded from the output folder are compared with fresh digests of the
 * recipes. The new stamps are built up in the report, where a due job has a blank one until its
 * file is written, so a failed job is tried again by the next bake.
 */
#include "bake/oven.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "bake/files.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// Borrows the job from the caller's list and keeps the digest of its recipe for the new stamp.
struct DueJob {
  const Job* job;
  std::string recipe;
};

// Refuses any ".." component, even in "a/../b", which would end up inside; a name such as "a..b"
// passes.
bool StaysInside(const fs::path& relative) {
  return relative.is_relative() && std::ranges::find(relative, "..") == relative.end();
}

/// Gives every job a stamp in `report`, the old one if it still holds, and returns the jobs left to run.
std::vector<DueJob> FindDueJobs(const Jobs& jobs, const fs::path& output, const Stamps& old, Report& report) {
  std::vector<DueJob> due;
  for (const auto& job : jobs) {
    const std::string& file = job->Output();
    if (!StaysInside(file))
      throw std::runtime_error(job->Source() + ": " + file + " leaves the output folder");
    // The blank stamp claims the name, so a second job for the same file is caught before two
    // threads can write it. It also tells RemoveStaleFiles that the file is still wanted.
    if (!report.stamps.emplace(file, Stamp{}).second) {
      throw std::runtime_error(job->Source() + ": " + file + " is made twice");
    }
    std::string recipe = Digest(job->Recipe());
    const auto stamp = old.find(file);
    // A file that has been deleted is baked again even if its recipe is the same.
    if (stamp != old.end() && stamp->second.recipe == recipe && fs::exists(output / file)) {
      report.stamps[file] = stamp->second;
      ++report.unchanged;
    } else {
      due.push_back({job.get(), std::move(recipe)});
    }
  }
  return due;
}

void RemoveStaleFiles(const fs::path& output, const Stamps& old, Report& report) {
  for (const auto& [file, stamp] : old) {
    // These names come from the saved stamps, not from a job, so they are checked before anything
    // is deleted.
    if (report.stamps.contains(file) || !StaysInside(file)) continue;
    report.removed += fs::remove(output / file);
    // Climbs from "a/b/c.png" to "a/b" and then "a", stopping at the first folder that cannot be
    // removed. The relative path runs out before the output folder itself is reached.
    for (fs::path folder = fs::path(file).parent_path(); !folder.empty(); folder = folder.parent_path()) {
      std::error_code not_empty;
      if (!fs::remove(output / folder, not_empty)) break;
    }
  }
}

// Each worker takes the next index from a shared counter until none is left, so a slow job holds
// up only its own thread. Baking and writing happen outside the lock, which guards just the
// report.
void RunInParallel(const std::vector<DueJob>& due, const fs::path& output, Report& report) {
  std::atomic<std::size_t> next = 0;
  std::mutex report_lock;
  const auto work = [&] {
    for (std::size_t i = next++; i < due.size(); i = next++) {
      const auto& [job, recipe] = due[i];
      // An exception that left the thread's function would end the whole program.
      try {
        const std::string bytes = job->Bake();
        WriteFile(output / job->Output(), bytes);
        const Stamp stamp{recipe, Digest(bytes)};
        const std::scoped_lock lock(report_lock);
        report.stamps[job->Output()] = stamp;
        ++report.baked;
      } catch (const std::exception& error) {
        const std::scoped_lock lock(report_lock);
        report.errors.push_back(job->Source() + ": " + job->Output() + ": " + error.what());
      }
    }
  };
  // The hardware count may be 0 when it is unknown. The threads join when this vector is
  // destroyed, which comes before the counter, the lock and the lambda because it is declared
  // last.
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::jthread& worker : workers) worker = std::jthread(work);
}

}  // namespace

Report RunJobs(const Jobs& jobs, const fs::path& output) {
  Report report;
  const Stamps old = LoadStamps(output);
  const std::vector<DueJob> due = FindDueJobs(jobs, output, old, report);
  // A file to remove would make the stamps differ, so here there is nothing to bake or to delete.
  if (due.empty() && report.stamps == old) return report;

  RemoveStaleFiles(output, old, report);
  // Saved first as unfinished, so that an interrupted bake leaves no old stamp on a new file.
  SaveStamps(output, report.stamps);
  RunInParallel(due, output, report);
  SaveStamps(output, report.stamps);
  // Threads finish in no fixed order.
  std::ranges::sort(report.errors);
  return report;
}

}  // namespace bake
