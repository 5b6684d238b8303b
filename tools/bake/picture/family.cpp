/*
 * Reads each family.json and expands its entries into members with finished drawings. An entry is
 * read once for each of its rows, with variables from the table, the entry and the row laid over
 * each other in that order. Templates fills them into paths and SVG text, and a clip repeats this
 * for each frame with another phase. LoadFamilies puts the file's name before any error from
 * below.
 */
#include "bake/picture/family.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "bake/files.h"
#include "bake/picture/templates.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Works on its own copy, so one row's variables do not leak into the next. A name that is already
// there gets the new value.
Scope With(Scope scope, const json& vars) {
  for (const auto& [name, value] : vars.items()) {
    // A string goes in without its quotes; anything else goes in as JSON text, so 12 becomes "12".
    scope.vars[name] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return scope;
}

// Call it only when the border is set. Borders that exactly fill the picture, leaving no middle,
// are accepted.
void CheckBorder(const Member& member) {
  const auto [left, top, right, bottom] = *member.border;
  if (left + right > member.size.width || top + bottom > member.size.height) {
    throw std::runtime_error(member.path + ": the border is larger than the picture");
  }
}

class FamilyReader {
 public:
  explicit FamilyReader(const fs::path& file)
      : folder_(file.parent_path()), table_(json::parse(ReadFile(file))), templates_(folder_) {}

  Family Read() {
    // The family is named after its folder: "art/coins/family.json" gives "coins".
    Family family{folder_.filename()};
    const Scope shared = With({}, table_.value("vars", json::object()));
    for (const json& entry : table_.at("pictures")) {
      Scope scope = With(shared, entry.value("vars", json::object()));
      int index = 0;
      for (const json& row : RowsOf(entry)) {
        // Counts from 0 within each entry. The row is laid over it afterwards, so a row with its
        // own "index" wins.
        scope.vars["index"] = std::to_string(index++);
        family.members.push_back(ReadMember(entry, With(scope, row)));
      }
    }
    return family;
  }

 private:
  /// An entry's "each" holds its rows, or names one of the "tables" that several entries share.
  json RowsOf(const json& entry) const {
    // Without "each" there is a single empty row, so the entry is read once.
    const json rows = entry.value("each", json::array({json::object()}));
    return rows.is_string() ? table_.at("tables").at(rows.get<std::string>()) : rows;
  }

  Member ReadMember(const json& entry, Scope scope) {
    const std::string svg = templates_.Expand(entry.at("svg").get<std::string>(), scope);
    Member member{.path = templates_.Expand(entry.at("path").get<std::string>(), scope),
                  .source = folder_ / svg,
                  .scale = entry.value("scale", 1.0)};
    if (entry.contains("frames")) {
      const int frames = entry.at("frames");
      member.fps = entry.at("fps").get<double>();
      if (frames < 1 || *member.fps <= 0)
        throw std::runtime_error(member.path + ": frames and fps must be positive");
      for (int frame = 0; frame < frames; ++frame) {
        // The phase stops short of 1, so a loop does not show its starting picture twice: 4 frames
        // get 0, 0.25, 0.5 and 0.75.
        scope.phase = static_cast<double>(frame) / frames;
        member.drawings.push_back(ReadDrawing(member.path + "/" + std::to_string(frame), svg, scope));
      }
    } else {
      member.drawings.push_back(ReadDrawing(member.path, svg, scope));
    }
    // The first drawing gives the size for the whole clip; the check on `frames` ensures that
    // there is one.
    member.size = Measure(member.drawings.front(), svg);
    if (entry.contains("border")) {
      member.border = entry.at("border").get<std::array<double, 4>>();
      CheckBorder(member);
    }
    return member;
  }

  // The fragments are expanded in the same scope as the document, so they too can change from
  // frame to frame.
  Drawing ReadDrawing(const std::string& path, const std::string& svg, const Scope& scope) {
    Drawing drawing{path, templates_.ExpandFile(svg, scope)};
    for (const json& defs : table_.value("defs", json::array())) {
      drawing.defs.emplace_back(InnerContent(templates_.ExpandFile(defs.get<std::string>(), scope)));
    }
    return drawing;
  }

  // Adds the SVG's name to the error, as the caller adds only that of family.json.
  static Size Measure(const Drawing& drawing, const std::string& svg) {
    try {
      return SizeOf(drawing.document);
    } catch (const std::exception& error) {
      throw std::runtime_error(svg + ": " + error.what());
    }
  }

  // The order of these fields matters: `templates_` is built from `folder_`, which has to be
  // initialised first.
  fs::path folder_;
  json table_;
  Templates templates_;
};

}  // namespace

std::vector<Family> LoadFamilies(const fs::path& art) {
  std::vector<Family> families;
  for (const fs::path& file : FilesBelow(art)) {
    if (file.filename() != "family.json") continue;
    try {
      families.push_back(FamilyReader(file).Read());
    } catch (const std::exception& error) {
      throw std::runtime_error(file.string() + ": " + error.what());
    }
  }
  return families;
}

}  // namespace bake
