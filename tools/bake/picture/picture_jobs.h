#pragma once

#include <string>
#include <vector>

#include "bake/job.h"
#include "bake/picture/family.h"
#include "bake/stamps.h"

namespace bake {

/// Adds a job for each picture, and one for their index, "pictures.json". `families` must outlive the jobs.
void AddPictureJobs(const std::vector<Family>& families, Jobs& jobs);

/// An error for each member that was baked to the same picture, or clip, as another of its family.
std::vector<std::string> FindTwins(const std::vector<Family>& families, const Stamps& stamps);

}  // namespace bake
