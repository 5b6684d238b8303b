#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace bake {

/// The making of one file of the output folder. Jobs run side by side, so they share nothing that changes.
class Job {
 public:
  /// `output` is relative to the output folder; `source` is the file that an error is blamed on.
  Job(std::string output, std::string source) : output_(std::move(output)), source_(std::move(source)) {}
  virtual ~Job() = default;

  const std::string& Output() const { return output_; }
  const std::string& Source() const { return source_; }

  /// Everything that decides the result, and no time or absolute path: while it is unchanged the job is
  /// skipped. It should hold a revision of the baking code, to be raised when that code gives another result.
  virtual std::string Recipe() const = 0;

  /// Makes the file's bytes. Throws a `std::exception` if it cannot.
  virtual std::string Bake() const = 0;

 private:
  std::string output_;
  std::string source_;
};

using Jobs = std::vector<std::unique_ptr<Job>>;

}  // namespace bake
