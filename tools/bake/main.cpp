/*
 * Runs a bake from the command line and then, if asked, draws contact sheets. The sheets are drawn
 * from the baked files, so they wait for a bake without errors. Bad arguments, failed jobs and
 * exceptions all end in EXIT_FAILURE.
 */
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bake/assets.h"
#include "bake/picture/contact_sheet.h"
#include "bake/picture/family.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: carrom-bake [--sources DIR] [--output DIR] [--sheets DIR [FAMILY]]\n"
    "Bakes what has changed; --sheets also draws a contact sheet of one family, or of each.\n";

struct Options {
  fs::path sources = CARROM_ASSET_SOURCES;
  fs::path output = CARROM_BAKED_ASSETS;
  // Empty means that no sheets are wanted.
  fs::path sheets;
  // Empty means every family.
  std::string family;
};

// Returns nothing for an unknown word or an option without its value, and main then prints the
// usage.
std::optional<Options> ParseOptions(const std::vector<std::string>& words) {
  Options options;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const bool has_value = i + 1 < words.size();
    if (words[i] == "--sources" && has_value) {
      // The increment consumes the value, so the loop goes on with the word after it.
      options.sources = words[++i];
    } else if (words[i] == "--output" && has_value) {
      options.output = words[++i];
    } else if (words[i] == "--sheets" && has_value) {
      options.sheets = words[++i];
    } else if (!options.sheets.empty() && options.family.empty() && !words[i].starts_with('-')) {
      // A bare word is the family only after --sheets and its folder, and only once: "--sheets out
      // coins" sets both, while "coins --sheets out" is refused.
      options.family = words[i];
    } else {
      return std::nullopt;
    }
  }
  return options;
}

// Returns whether every job succeeded. The counts are printed either way.
bool Bake(const Options& options) {
  const auto start = std::chrono::steady_clock::now();
  const bake::Report report = bake::BakeAssets(options.sources, options.output);
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  for (const std::string& error : report.errors) std::fprintf(stderr, "error: %s\n", error.c_str());
  std::printf("Baked %d, unchanged %d, removed %d in %.2f s\n", report.baked, report.unchanged,
              report.removed, taken.count());
  return report.errors.empty();
}

void DrawSheets(const Options& options) {
  // BakeAssets keeps its families to itself, so they are loaded again here.
  std::vector<bake::Family> families = bake::LoadFamilies(options.sources / "art");
  if (!options.family.empty()) {
    std::erase_if(families, [&](const bake::Family& family) { return family.name != options.family; });
    // Without this a misspelt name would draw nothing and still count as success.
    if (families.empty()) throw std::runtime_error("there is no family called " + options.family);
  }
  for (const bake::Family& family : families) {
    const fs::path sheet = options.sheets / (family.name + ".png");
    bake::DrawContactSheet(family, options.output, sheet);
    std::printf("Drew %s\n", sheet.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The range starts at argv + 1 to leave out the program's own name.
  const std::optional<Options> options = ParseOptions({argv + 1, argv + argc});
  if (!options) {
    std::fputs(kUsage, stderr);
    return EXIT_FAILURE;
  }
  try {
    if (!Bake(*options)) return EXIT_FAILURE;
    if (!options->sheets.empty()) DrawSheets(*options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
