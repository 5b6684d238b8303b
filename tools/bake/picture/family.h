#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bake/picture/svg_text.h"

namespace bake {

/// One picture to draw, with every placeholder filled in.
struct Drawing {
  std::string path;               ///< Its resource path, such as "UI/ButtonGo".
  std::string document;           ///< SVG.
  std::vector<std::string> defs;  ///< Fragments to insert into the document.

  /// Where it is baked to, relative to the output folder.
  std::string File() const { return "pictures/" + path + ".png"; }
};

/// A still picture or a clip.
struct Member {
  std::string path;
  std::filesystem::path source;
  Size size;
  double scale = 1;  ///< Baked pixels per design pixel.
  std::optional<std::array<double, 4>>
      border;                     ///< Of a nine-slice: left, top, right, bottom, in design pixels.
  std::optional<double> fps;      ///< Only a clip has it.
  std::vector<Drawing> drawings;  ///< The picture, or the frames of the clip.
};

/// The pictures listed in one folder's family.json; assets/art/README.md describes the format.
struct Family {
  std::string name;
  std::vector<Member> members;
};

/// Every family below `art`. Throws, naming the file, if one is faulty.
std::vector<Family> LoadFamilies(const std::filesystem::path& art);

}  // namespace bake
