/*
 * Tests the picture baker as a whole on a tiny family of sources, then some of its parts alone:
 * rendering, definitions and keyframes. The fixture writes its sources into a temporary folder
 * before each test and deletes the folder afterwards. A test edits them through Write or List,
 * bakes again, and looks at the report, the output or the first complaint. One further test reads
 * the game's real art instead.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "bake/assets.h"
#include "bake/files.h"
#include "bake/picture/bitmap.h"
#include "bake/picture/family.h"
#include "bake/picture/keyframes.h"
#include "bake/picture/picture_jobs.h"
#include "bake/picture/svg_text.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;

// Every source measures 20 by 10, on which the expected index entries and the border limit depend.
std::string Svg(const std::string& content) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="1" width="20" height="10">)" + content +
         "</svg>";
}

class BakerTest : public testing::Test {
 protected:
  // Makes two pictures, Tiles/0 in red and Tiles/1 in blue, which the counts in the tests refer
  // to.
  BakerTest() {
    Write("defs.svg", Svg(R"(<defs><rect id="tile" width="10" height="10"/></defs>)"));
    // The list in `x` holds keyframes, so the tile moves from 0 to 10 over a clip.
    Write("tile.svg", Svg(R"(<use href="#tile" x="{{0;10}}" fill="{{colour}}"/>)"));
    List(
        R"({"path": "Tiles/{{index}}", "svg": "tile.svg", "each": [{"colour": "red"}, {"colour": "blue"}]})");
  }
  ~BakerTest() override { fs::remove_all(root_); }

  void Write(const std::string& name, const std::string& text) {
    WriteFile(sources_ / "art/tiles" / name, text);
  }
  void List(const std::string& pictures) {
    // This replaces the whole list: pictures named by an earlier call are no longer asked for.
    Write("family.json", R"({"defs": ["defs.svg"], "pictures": [)" + pictures + "]}");
  }
  Report Bake() { return BakeAssets(sources_, output_); }

  // A fault may be thrown or put in the report; either way its text comes back, and an empty
  // string means that there was none.
  std::string FirstError() {
    try {
      const Report report = Bake();
      return report.errors.empty() ? "" : report.errors.front();
    } catch (const std::exception& error) {
      return error.what();
    }
  }

  // The process number keeps test programs that run at the same time out of each other's folders.
  // It must be declared before the two paths below, which are built from it.
  const fs::path root_ = fs::temp_directory_path() / ("carrom-baker-" + std::to_string(getpid()));
  fs::path sources_ = root_ / "sources";
  fs::path output_ = root_ / "output";
};

TEST_F(BakerTest, ASecondBakeBakesNothingEvenAfterBothFoldersMove) {
  ASSERT_THAT(Bake().errors, IsEmpty());
  EXPECT_EQ(Bake().baked, 0);

  // The copies lie under other paths, so nothing is baked only if the record of earlier work does
  // not depend on where the folders are.
  fs::copy(sources_, root_ / "other sources", fs::copy_options::recursive);
  fs::copy(output_, root_ / "other output", fs::copy_options::recursive);
  EXPECT_EQ(BakeAssets(root_ / "other sources", root_ / "other output").baked, 0);
}

TEST_F(BakerTest, BakesOnlyWhatHasChangedOrGoneMissing) {
  Bake();
  // Only the second colour differs, so Tiles/0 stays as it was.
  List(R"({"path": "Tiles/{{index}}", "svg": "tile.svg", "each": [{"colour": "red"}, {"colour": "green"}]})");
  EXPECT_EQ(Bake().baked, 1);

  // Both pictures draw the shared definition, so both are baked again.
  Write("defs.svg", Svg(R"(<defs><circle id="tile" r="8"/></defs>)"));
  EXPECT_EQ(Bake().baked, 2);

  fs::remove(output_ / "pictures/Tiles/0.png");
  EXPECT_EQ(Bake().baked, 1);
}

TEST_F(BakerTest, RemovesItsStaleFilesAndNoOthers) {
  Bake();
  WriteFile(output_ / "notes.txt", "not the baker's");
  // Neither tile is listed any more. Both go, along with their emptied folder, while the file that
  // the baker did not write stays.
  List(R"({"path": "Lone", "svg": "tile.svg", "vars": {"colour": "red"}})");

  EXPECT_EQ(Bake().removed, 2);
  EXPECT_FALSE(fs::exists(output_ / "pictures/Tiles"));
  EXPECT_TRUE(fs::exists(output_ / "notes.txt"));
}

TEST_F(BakerTest, IndexesClipsAndBordersInDesignPixels) {
  // A scale of 2 must leave the size and borders in the index unchanged. A clip gets an entry for
  // itself and one for each frame.
  List(R"({"path": "Slide", "svg": "tile.svg", "vars": {"colour": "red"}, "frames": 2, "fps": 12},
          {"path": "Panel", "svg": "tile.svg", "vars": {"colour": "red"}, "scale": 2, "border": [1, 2, 3, 4]})");
  ASSERT_THAT(Bake().errors, IsEmpty());

  EXPECT_EQ(json::parse(ReadFile(output_ / "pictures.json")), json::parse(R"({
    "Panel": {"width": 20, "height": 10, "border": [1, 2, 3, 4]},
    "Slide": {"width": 20, "height": 10, "frames": 2, "fps": 12},
    "Slide/0": {"width": 20, "height": 10},
    "Slide/1": {"width": 20, "height": 10}})"));
  EXPECT_NE(ReadFile(output_ / "pictures/Slide/0.png"), ReadFile(output_ / "pictures/Slide/1.png"));
}

TEST_F(BakerTest, FillsNestedPlaceholdersAndIncludes) {
  Write("round.svg", Svg(R"(<circle r="{{radius}}"/>)"));
  Write("host.svg", Svg("{{> {{motif}}.svg}}"));
  // The inner placeholder has to be filled first, to turn the include into round.svg. The radius
  // then leads to `{{size}}`, and that to 4.
  List(R"({"path": "Host", "svg": "host.svg", "vars": {"motif": "round", "radius": "{{size}}", "size": 4}})");

  EXPECT_EQ(LoadFamilies(sources_ / "art").at(0).members.at(0).drawings.at(0).document,
            Svg(R"(<circle r="4"/>)"));
}

TEST_F(BakerTest, RefusesAFaultySourceByNameEveryTime) {
  // In the last case the colour goes only into an id, which is not drawn, so the two tiles come
  // out alike.
  const std::pair<std::string, const char*> faults[] = {
      {Svg("{{shade}}"), "{{shade}} has no value"},
      {Svg("{{colour"), "never closed"},
      {Svg("{{1;two}}"), "not a list of numbers"},
      {Svg("{{> absent.svg}}"), "absent.svg"},
      {Svg("{{> tile.svg}}"), "holds itself"},
      {Svg(R"(<use href="#tyle"/>)"), "nothing defines #tyle"},
      {Svg("<g>"), "XML"},
      {"<svg></svg>", "needs a width"},
      {Svg(R"(<use href="#tile" id="{{colour}}"/>)"), "Tiles/1 is the same picture as Tiles/0"},
  };
  for (const auto& [document, complaint] : faults) {
    Write("tile.svg", document);
    EXPECT_THAT(FirstError(), AllOf(HasSubstr("tile.svg"), HasSubstr(complaint)));
    // A failed bake must not be recorded as done, or the second one would skip the picture and
    // report nothing.
    EXPECT_THAT(FirstError(), HasSubstr(complaint)) << "on the second bake";
  }
}

TEST_F(BakerTest, RefusesAFaultyList) {
  // Two pictures without an index in their path collide. Borders of 6 and 6 come to 12, more than
  // the height of 10.
  const std::pair<std::string, const char*> faults[] = {
      {R"("path": "../../Out")", "leaves the output folder"},
      {R"("path": "Same", "each": [{}, {}])", "made twice"},
      {R"("path": "Thin", "border": [0, 6, 0, 6])", "border is larger"},
      {R"("path": "Still", "frames": 0, "fps": 12)", "must be positive"},
  };
  for (const auto& [fields, complaint] : faults) {
    List(R"({"svg": "tile.svg", "vars": {"colour": "red"}, )" + fields + "}");
    EXPECT_THAT(FirstError(), HasSubstr(complaint));
  }
}

TEST(BakedPictures, NoTwoMembersOfAFamilyAreTheSame) {
  const std::vector<Family> families = LoadFamilies(fs::path(CARROM_ASSET_SOURCES) / "art");
  // Without this, a folder in which no families are found would pass, as there would be nothing to
  // compare.
  ASSERT_FALSE(families.empty());
  EXPECT_THAT(FindTwins(families, LoadStamps(CARROM_BAKED_ASSETS)), IsEmpty());
}

TEST(Bitmap, EdgesKeepTheirColourSoThatFilteringLeavesNoFringe) {
  // Drawn at twice its size, the rectangle ends at 10.5 pixels: pixel 10 is half covered, and
  // pixel 13 lies outside. The latter must take on the yellow yet stay fully transparent.
  Bitmap bitmap = RenderSvg(Svg(R"(<rect width="5.25" height="10" fill="#ff0"/>)"), 40, 20);
  BleedColour(bitmap);

  const Pixel half_covered = bitmap.pixels[10];
  const Pixel outside = bitmap.pixels[13];
  EXPECT_THAT(half_covered, testing::FieldsAre(255, 255, 0, AllOf(testing::Gt(120), testing::Lt(136))));
  EXPECT_THAT(outside, testing::FieldsAre(255, 255, 0, 0));
}

TEST(Definitions, ALaterDefinitionReplacesAnEarlierOne) {
  const auto tile = [](const std::string& colour) {
    return R"(<defs><rect id="tile" width="20" height="10" fill=")" + colour + R"("/></defs>)";
  };
  const std::string document = WithDefinitions(Svg(R"(<use href="#tile"/>)"), {tile("red"), tile("blue")});
  EXPECT_THAT(RenderSvg(document, 20, 10).pixels[0], testing::FieldsAre(0, 0, 255, 255));
}

TEST(Keyframes, RunStraightThroughARampAndEaseIntoTurnsAndHolds) {
  // Three keys make two spans, so 0.125 is a quarter of the way through the first, and a quarter
  // of 180 is 45.
  const double spin[] = {0, 180, 360};
  EXPECT_DOUBLE_EQ(Interpolate(spin, 0.125), 45);

  // Here 0.01 is 0.03 of the first of three spans. A straight line would already give 0.3, so a
  // value below 0.05 shows the easing. The middle falls in the hold between the two tens.
  const double hop[] = {0, 10, 10, 0};
  EXPECT_LT(Interpolate(hop, 0.01), 0.05);
  EXPECT_DOUBLE_EQ(Interpolate(hop, 0.5), 10);
  EXPECT_DOUBLE_EQ(Interpolate(hop, 1), 0);
}

}  // namespace
}  // namespace bake
