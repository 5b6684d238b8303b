#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/job.h"
#include "bake/stamps.h"

namespace bake {

/// What a bake did.
struct Report {
  int baked = 0;
  int unchanged = 0;
  int removed = 0;
  std::vector<std::string> errors;  ///< Each starts with the source at fault.
  Stamps stamps;                    ///< Of every output, baked now or earlier.
};

/// Brings `output` up to date: runs, in parallel, the jobs whose recipe has changed, and removes the files
/// of earlier bakes that no job makes any more. A failed job does not stop the others.
Report RunJobs(const Jobs& jobs, const std::filesystem::path& output);

}  // namespace bake
