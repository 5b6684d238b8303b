#pragma once

#include <filesystem>
#include <string>

#include "bake/job.h"

namespace bake {

/// A file whose bytes are known already.
class PlainFileJob : public Job {
 public:
  PlainFileJob(std::string output, std::string source, std::string bytes)
      : Job(std::move(output), std::move(source)), bytes_(std::move(bytes)) {}

  std::string Recipe() const override { return bytes_; }
  std::string Bake() const override { return bytes_; }

 private:
  std::string bytes_;
};

/// Copies the game's two fonts and their licences from their Debian packages to "fonts/".
void AddFontJobs(Jobs& jobs);

/// Copies the tables below `folder` to "data/".
void AddDataJobs(const std::filesystem::path& folder, Jobs& jobs);

/// Lists the outputs of all the jobs so far in contents.txt, by which the game checks its installation.
void AddContentsJob(Jobs& jobs);

}  // namespace bake
