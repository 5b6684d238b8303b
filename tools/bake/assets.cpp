/*
 * Gathers the jobs of every kind into one list, runs them, and then compares the finished pictures
 * with each other.
 */
#include "bake/assets.h"

#include "bake/picture/family.h"
#include "bake/picture/picture_jobs.h"
#include "bake/plain_files.h"
#include "bake/sound/sound_jobs.h"

namespace bake {

Report BakeAssets(const std::filesystem::path& sources, const std::filesystem::path& output) {
  // The picture jobs keep references into this list, so it has to outlive RunJobs.
  const std::vector<Family> families = LoadFamilies(sources / "art");

  Jobs jobs;
  AddPictureJobs(families, jobs);
  AddSoundJobs(sources / "sounds", jobs);
  AddFontJobs(jobs);
  AddDataJobs(sources / "data", jobs);
  AddContentsJob(jobs);

  Report report = RunJobs(jobs, output);
  // Failed jobs leave blank stamps, and two of those would pass for twins.
  if (report.errors.empty()) report.errors = FindTwins(families, report.stamps);
  return report;
}

}  // namespace bake
