#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace bake {

/// What a template is filled in from.
struct Scope {
  std::map<std::string, std::string> vars;
  double phase = 0;  ///< How far through its loop a clip is, from 0 to 1.
};

/// The files of one family, with `{{name}}`, `{{> file}}` and `{{key;key;key}}` filled in on demand.
class Templates {
 public:
  /// Every file name is relative to `folder`.
  explicit Templates(std::filesystem::path folder) : folder_(std::move(folder)) {}

  /// Fills in `text`. Placeholders may nest, and a var may hold more of them. Throws if one cannot be filled.
  std::string Expand(std::string_view text, const Scope& scope);

  /// Fills in a file; an error names it.
  std::string ExpandFile(const std::string& name, const Scope& scope);

 private:
  std::string Expand(std::string_view text, const Scope& scope, int depth);
  std::string ExpandFile(const std::string& name, const Scope& scope, int depth);
  std::string Evaluate(std::string_view placeholder, const Scope& scope, int depth);

  std::filesystem::path folder_;
  std::map<std::string, std::string> files_;
};

}  // namespace bake
