// The men, queens and strikers as they are seen on the board: small, turning, and by players of any colour
// vision.
#include <algorithm>
#include <cmath>
#include <string_view>

#include <gtest/gtest.h>

#include "bake/picture/bitmap.h"
#include "bake/picture/family.h"
#include "shell/data/keys.h"

namespace bake {
namespace {

/// In pixels: a man on the board of a 1080-wide screen, and the smallest that any piece is drawn, on a
/// 540-wide one.
constexpr int kSizeOnBoard = 54;
constexpr int kSmallestOnBoard = 24;

struct Piece {
  std::string path;
  Bitmap bitmap;
};

/// The numbered pictures in a folder, drawn `size` pixels wide.
std::vector<Piece> PiecesIn(std::string_view folder, int size) {
  static const std::vector<Family> families = LoadFamilies(CARROM_ASSET_SOURCES "/art");
  std::vector<Piece> pieces;
  for (const Family& family : families) {
    for (const Member& member : family.members) {
      if (member.path.substr(0, member.path.rfind('/')) != folder) continue;
      const Drawing& drawing = member.drawings.front();
      pieces.push_back({member.path, RenderSvg(WithDefinitions(drawing.document, drawing.defs), size, size)});
    }
  }
  return pieces;
}

double Linear(std::uint8_t channel) {
  const double value = channel / 255.0;
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double MeanLuminance(const Bitmap& bitmap) {
  double light = 0;
  double cover = 0;
  for (const Pixel pixel : bitmap.pixels) {
    light += pixel.a * (0.2126 * Linear(pixel.r) + 0.7152 * Linear(pixel.g) + 0.0722 * Linear(pixel.b));
    cover += pixel.a;
  }
  return light / cover;
}

/// The luminances of a folder's pieces, darkest first.
std::vector<double> Luminances(std::string_view folder) {
  std::vector<double> luminances;
  for (const Piece& piece : PiecesIn(folder, kSizeOnBoard)) luminances.push_back(MeanLuminance(piece.bitmap));
  std::ranges::sort(luminances);
  return luminances;
}

double Contrast(double lighter, double darker) { return (lighter + 0.05) / (darker + 0.05); }

// Any set may meet any other, so the extremes stand for every pair.
TEST(PuckSets, AnyTwoCanBeToldApartWithoutColour) {
  const auto light = Luminances("MarbleImages/marble83_83/FinalPuck");
  const auto dark = Luminances("MarbleImages/marble83_83/FinalPuck/Dark");
  const auto queens = Luminances("MarbleImages/Queen83_83/FinalQueen");
  for (const auto* sets : {&light, &dark, &queens}) ASSERT_EQ(std::ssize(*sets), carrom::kPuckSetCount);

  EXPECT_GE(Contrast(light.front(), dark.back()), 4);
  EXPECT_GE(Contrast(light.front(), queens.back()), 1.25);
  EXPECT_GE(Contrast(queens.front(), dark.back()), 2.5);
}

/// How unlike two pictures are, from 0 for the same to 1 for black against white, over what either covers.
double Unlikeness(const Bitmap& one, const Bitmap& other) {
  double difference = 0;
  double cover = 0;
  for (std::size_t i = 0; i < one.pixels.size(); ++i) {
    const Pixel a = one.pixels[i];
    const Pixel b = other.pixels[i];
    const auto channel = [](std::uint8_t value, std::uint8_t alpha) { return value * alpha / 255.0 / 255.0; };
    const double red = channel(a.r, a.a) - channel(b.r, b.a);
    const double green = channel(a.g, a.a) - channel(b.g, b.a);
    const double blue = channel(a.b, a.a) - channel(b.b, b.a);
    difference += std::sqrt((red * red + green * green + blue * blue) / 3);
    cover += std::max(a.a, b.a) / 255.0;
  }
  return difference / cover;
}

// A set shares its body with every other set, so a man is told by its emblem and its colours, which must not
// be another's; a striker has the whole disc to be itself.
TEST(BoardPieces, EachLooksUnlikeEveryOtherOfItsKindAtItsSmallest) {
  const std::pair<const char*, double> kinds[] = {
      {"MarbleImages/striker83_83/FinalStriker", 0.12},
      {"MarbleImages/marble83_83/FinalPuck", 0.065},
      {"MarbleImages/marble83_83/FinalPuck/Dark", 0.065},
  };
  for (const auto& [folder, least] : kinds) {
    const std::vector<Piece> pieces = PiecesIn(folder, kSmallestOnBoard);
    ASSERT_GT(pieces.size(), 20u) << folder;
    for (auto one = pieces.begin(); one != pieces.end(); ++one) {
      for (auto other = one + 1; other != pieces.end(); ++other)
        EXPECT_GE(Unlikeness(one->bitmap, other->bitmap), least)
            << one->path << " looks like " << other->path;
    }
  }
}

}  // namespace
}  // namespace bake
