/*
 * Fills in templates by recursive substitution. Expand finds each outermost placeholder, expands
 * its inside first and hands the result to Evaluate, which includes a file, interpolates keyframes
 * or looks up a var. Files and vars go back through Expand, so they may hold placeholders too, and
 * a depth passed along ends circular ones.
 */
#include "bake/picture/templates.h"

#include <charconv>
#include <cstdio>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "bake/files.h"
#include "bake/picture/keyframes.h"
#include "bake/picture/svg_text.h"

namespace bake {
namespace {

constexpr auto kNone = std::string_view::npos;
constexpr std::string_view kOpen = "{{";
constexpr std::string_view kClose = "}}";
constexpr int kDeepestNesting = 16;

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kSpace);
  return first == kNone ? "" : text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
}

/// The length of the placeholder whose inside starts `text`.
std::size_t PlaceholderLength(std::string_view text) {
  // Counts nested pairs: for "a{{b}}}}" it goes to 2, back to 1, then to 0 at index 6, which is
  // returned.
  int open = 1;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::string_view pair = text.substr(at, 2);
    if (pair != kOpen && pair != kClose) continue;
    open += pair == kOpen ? 1 : -1;
    if (open == 0) return at;
    // Steps over the pair's second brace; otherwise "}}}}" would count as three closings.
    ++at;
  }
  throw std::runtime_error("a {{ is never closed");
}

std::string EvaluateKeyframes(std::string_view list, double phase) {
  std::vector<double> keys;
  for (const auto part : std::views::split(list, ';')) {
    const std::string_view text = Trim({part.begin(), part.end()});
    // The key is parsed straight into the new element. An empty entry, as in "1;;2" or after a
    // last ";", is an error.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), keys.emplace_back());
    if (error != std::errc() || end != text.end()) {
      throw std::runtime_error("{{" + std::string(list) + "}} is not a list of numbers");
    }
  }
  char number[32];
  std::snprintf(number, sizeof number, "%.4f", Interpolate(keys, phase));
  return number;
}

}  // namespace

std::string Templates::Expand(std::string_view text, const Scope& scope) { return Expand(text, scope, 0); }

std::string Templates::ExpandFile(const std::string& name, const Scope& scope) {
  return ExpandFile(name, scope, 0);
}

std::string Templates::Expand(std::string_view text, const Scope& scope, int depth) {
  if (depth > kDeepestNesting) throw std::runtime_error("a var or an included file holds itself");
  std::string result;
  for (std::size_t at = text.find(kOpen); at != kNone; at = text.find(kOpen)) {
    result += text.substr(0, at);
    text.remove_prefix(at + kOpen.size());
    const std::size_t length = PlaceholderLength(text);
    // Evaluate gets a view into the temporary that Expand returns, which lives only until this
    // statement ends.
    result += Evaluate(Trim(Expand(text.substr(0, length), scope, depth + 1)), scope, depth + 1);
    text.remove_prefix(length + kClose.size());
  }
  return result.append(text);
}

std::string Templates::ExpandFile(const std::string& name, const Scope& scope, int depth) {
  auto file = files_.find(name);
  // Each file is read once. Including others may add to the map during the expansion below, but
  // std::map leaves existing entries in place, so the text stays valid.
  if (file == files_.end()) file = files_.emplace(name, ReadFile(folder_ / name)).first;
  try {
    return Expand(file->second, scope, depth);
  } catch (const std::exception& error) {
    throw std::runtime_error(name + ": " + error.what());
  }
}

std::string Templates::Evaluate(std::string_view placeholder, const Scope& scope, int depth) {
  if (placeholder.starts_with('>')) {
    // InnerContent gives a view into the temporary expansion, so it is copied before that goes.
    return std::string(InnerContent(ExpandFile(std::string(Trim(placeholder.substr(1))), scope, depth)));
  }
  if (placeholder.find(';') != kNone) return EvaluateKeyframes(placeholder, scope.phase);
  const auto var = scope.vars.find(std::string(placeholder));
  if (var == scope.vars.end()) throw std::runtime_error("{{" + std::string(placeholder) + "}} has no value");
  return Expand(var->second, scope, depth);
}

}  // namespace bake
