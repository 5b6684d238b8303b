/*
 * Renders the puck and queen pictures at board size and checks by contrast ratio that the light,
 * dark and queen sets stay apart. MeanLuminance reduces a drawing to one number, weighting each
 * pixel by its alpha so that clear pixels count for nothing. Luminances sorts a set, so comparing
 * one set's darkest with another's lightest covers every pair between them.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "bake/picture/bitmap.h"
#include "bake/picture/family.h"

namespace bake {
namespace {

constexpr int kSizeOnBoard = 54;

double Linear(std::uint8_t channel) {
  const double value = channel / 255.0;
  // Channel values are not proportional to light, so the sRGB curve is undone before averaging:
  // 128 becomes about 0.216, not 0.502.
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double MeanLuminance(const Drawing& drawing) {
  const Bitmap bitmap =
      RenderSvg(WithDefinitions(drawing.document, drawing.defs), kSizeOnBoard, kSizeOnBoard);
  double light = 0;
  double cover = 0;
  for (const Pixel pixel : bitmap.pixels) {
    light += pixel.a * (0.2126 * Linear(pixel.r) + 0.7152 * Linear(pixel.g) + 0.0722 * Linear(pixel.b));
    cover += pixel.a;
  }
  return light / cover;
}

/// The luminances of the numbered pictures in a folder, darkest first.
std::vector<double> Luminances(const std::vector<Family>& families, std::string_view folder) {
  std::vector<double> luminances;
  for (const Family& family : families) {
    for (const Member& member : family.members) {
      // The whole folder must match, so "FinalPuck" leaves out the pictures in "FinalPuck/Dark".
      if (member.path.substr(0, member.path.rfind('/')) != folder) continue;
      luminances.push_back(MeanLuminance(member.drawings.front()));
    }
  }
  std::ranges::sort(luminances);
  return luminances;
}

double Contrast(double lighter, double darker) { return (lighter + 0.05) / (darker + 0.05); }

TEST(PuckSets, AnyTwoCanBeToldApartWithoutColour) {
  const std::vector<Family> families = LoadFamilies(CARROM_ASSET_SOURCES "/art");
  const auto light = Luminances(families, "MarbleImages/marble83_83/FinalPuck");
  const auto dark = Luminances(families, "MarbleImages/marble83_83/FinalPuck/Dark");
  const auto queens = Luminances(families, "MarbleImages/Queen83_83/FinalQueen");
  ASSERT_FALSE(light.empty() || dark.empty() || queens.empty());

  EXPECT_GE(Contrast(light.front(), dark.back()), 4);
  EXPECT_GE(Contrast(light.front(), queens.back()), 1.25);
  EXPECT_GE(Contrast(queens.front(), dark.back()), 2.5);
}

}  // namespace
}  // namespace bake
