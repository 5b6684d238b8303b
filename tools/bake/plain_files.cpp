/*
 * Makes jobs whose bytes are read or built when the job is added, so baking merely hands them
 * back.
 */
#include "bake/plain_files.h"

#include "bake/files.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr std::pair<const char*, const char*> kFontFiles[] = {
    {"fonts/Lato-Black.ttf", "/usr/share/fonts/truetype/lato/Lato-Black.ttf"},
    {"fonts/Lato-LICENSE.txt", "/usr/share/doc/fonts-lato/copyright"},
    {"fonts/Quicksand-Bold.ttf", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"},
    {"fonts/Quicksand-LICENSE.txt", "/usr/share/doc/fonts-quicksand/copyright"},
};

void AddCopy(const fs::path& output, const fs::path& source, Jobs& jobs) {
  jobs.push_back(std::make_unique<PlainFileJob>(output, source, ReadFile(source)));
}

}  // namespace

void AddFontJobs(Jobs& jobs) {
  for (const auto& [output, source] : kFontFiles) AddCopy(output, source, jobs);
}

void AddDataJobs(const fs::path& folder, Jobs& jobs) {
  // Keeps subfolders: a/b.json below the folder becomes data/a/b.json.
  for (const fs::path& file : FilesBelow(folder))
    AddCopy("data" / file.lexically_relative(folder), file, jobs);
}

// Call this after everything else has added its jobs: later ones would be left out of the list.
// The list does not name contents.txt itself, as its job is added after the loop.
void AddContentsJob(Jobs& jobs) {
  std::string names;
  for (const auto& job : jobs) names += job->Output() + '\n';
  jobs.push_back(std::make_unique<PlainFileJob>("contents.txt", "the list of files", std::move(names)));
}

}  // namespace bake
