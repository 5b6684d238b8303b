#include <algorithm>
#include <cstring>
#include <span>

#include "engine/graphics/camera.h"
#include "engine/graphics/clip_player.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/graphics/particles.h"
#include "engine/render/changes.h"
#include "engine/render/offscreen.h"
#include "engine/render/text_layout.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr Pixel kRed{255, 0, 0, 255};

/// Around every pixel that passes `test`.
Rect BoundsOf(const Bitmap& bitmap, bool (*test)(Pixel)) {
  Rect bounds{{1e6, 1e6}, {}};
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      if (!test(bitmap.At(x, y))) continue;
      const Vec2 at{static_cast<float>(x), static_cast<float>(y)};
      bounds = {{std::min(bounds.min.x, at.x), std::min(bounds.min.y, at.y)},
                {std::max(bounds.max.x, at.x + 1), std::max(bounds.max.y, at.y + 1)}};
    }
  }
  return bounds;
}

/// Whether both hold the very same pixels.
bool SamePixels(const Bitmap& a, const Bitmap& b) {
  const auto bytes = static_cast<std::size_t>(b.pitch()) * static_cast<std::size_t>(b.height());
  return a.width() == b.width() && a.height() == b.height() && std::memcmp(a.data(), b.data(), bytes) == 0;
}

TEST(BitmapTest, ShrinkingAndFilteringTakeNoColourFromClearPixels) {
  Bitmap bitmap(6, 3);
  for (int y = 0; y < 3; ++y) bitmap.Row(y)[0] = kRed;
  Bitmap shrunk = bitmap.Shrunk(2, 1);
  shrunk.BleedEdges();
  EXPECT_THAT(shrunk.Row(0), ElementsAre(Pixel{255, 0, 0, 85}, Pixel{255, 0, 0, 0}));
}

/// A text laid out in a box, and what should come of it.
struct LayoutCase {
  const char* text;
  bool wraps;
  Vec2 box;
  std::vector<std::string> lines;
  float size;
};

/// Lays out each case in a font of size 10 in which every character is 1 em wide.
void ExpectLayouts(std::span<const LayoutCase> cases, float smallest = 0) {
  const auto measure = [](const std::string& line) {
    return static_cast<float>(std::ranges::count_if(line, [](char byte) { return (byte & 0xC0) != 0x80; }));
  };
  for (const auto& [text, wraps, box, lines, size] : cases) {
    const TextLayout layout =
        LayOutText(text, {.size = 10, .wraps = wraps, .smallest = smallest}, box, measure);
    EXPECT_EQ(layout.lines, lines) << text;
    EXPECT_FLOAT_EQ(layout.size, size) << text;
  }
}

TEST(TextLayoutTest, BreaksAndShrinksNoMoreThanItMust) {
  const LayoutCase cases[] = {
      {"aaa bbb", false, {100, 50}, {"aaa bbb"}, 10},
      {"aaa bbb", false, {35, 50}, {"aaa bbb"}, 5},
      {"aaa bbb cc", true, {70, 50}, {"aaa bbb", "cc"}, 10},
      {"aaa bbb", true, {60, 12}, {"aaa bbb"}, 60.f / 7},
      {"a bbbbbbbb", true, {40, 50}, {"a", "bbbbbbbb"}, 5},
      {"a\n\nb", true, {100, 17.5f}, {"a", "", "b"}, 5},
      {"a", true, {0, 10}, {}, 0},
  };
  ExpectLayouts(cases);
}

TEST(TextLayoutTest, CutsLinesShortOfWholeCharactersRatherThanShrinkBelowItsSmallest) {
  const LayoutCase cases[] = {
      {"aaaaaaaa", false, {50, 20}, {"aaaaaa\u2026"}, 50.f / 7},
      {"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9",
       false,
       {50, 20},
       {"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u2026"},
       50.f / 7},
      {"aaaaa bbbbbb", false, {50, 20}, {"aaaaa\u2026"}, 50.f / 6},
      {"aaaaaaa", false, {50, 20}, {"aaaaaaa"}, 50.f / 7},
      {"aaaaaaaa", false, {50, 5}, {"aaaaaaaa"}, 5},
      {"aaa bbbbbbbbbbbb", true, {50, 30}, {"aaa", "bbbbbb\u2026"}, 50.f / 7},
      {"aaaaaaaa", false, {8, 20}, {"\u2026"}, 8},
  };
  ExpectLayouts(cases, 7);
  // A style whose size is below its smallest is cut at its own size, never where it fits.
  const LayoutCase below_smallest[] = {
      {"aaaaaaa", false, {70, 20}, {"aaaaaaa"}, 10},
      {"aaaaaaaa", false, {70, 20}, {"aaaaaa\u2026"}, 10},
  };
  ExpectLayouts(below_smallest, 12);
}

TEST(JoinRegionsTest, NearChangesJoinAndScatteredOnesBecomeOneAroundThemAll) {
  const Rect a{{0, 0}, {10, 10}};
  const Rect b{{12, 0}, {20, 10}};
  const Rect far{{500, 500}, {510, 510}};
  EXPECT_THAT(JoinRegions({a, {}, b, far}, 8), ElementsAre(Union(a, b), far));
  EXPECT_THAT(JoinRegions({a, b, far}, 1), ElementsAre(Union(a, far)));
  std::vector<Rect> sparks;
  for (int i = 0; i < 1000; ++i) {
    const Vec2 at{static_cast<float>(i % 40) * 300, static_cast<float>(i / 40) * 300};
    sparks.push_back({at, at + Vec2{4, 4}});
  }
  EXPECT_THAT(JoinRegions(sparks, 8), ElementsAre(Rect{{0, 0}, {11704, 7204}}));
}

using GraphicsTest = EngineTest;

TEST_F(GraphicsTest, ParticlesComeInABurstFlowWhileShownAndDieOut) {
  Node& emitter = Scene().canvas().AddChild("Sparks", at::Fill());
  emitter.Hide();
  emitter.Add<Particles>(ParticleStyle{.picture = LoadPicture("UI/Glow"),
                                       .burst = 20,
                                       .per_second = 10,
                                       .lifetime = 1,
                                       .size = 20,
                                       .speed = 50});
  const auto count = [] {
    DrawList list;
    BuildDrawList(Scene(), list);
    return static_cast<double>(list.size());
  };
  EXPECT_EQ(count(), 0);
  emitter.Show();
  RunFrames(1);
  EXPECT_EQ(count(), 20);
  RunFor(0.5f);
  EXPECT_NEAR(count(), 25, 1);
  RunFor(1);
  // Each lives from 0.55 to 1 times the lifetime.
  EXPECT_THAT(count(), testing::AllOf(testing::Ge(5), testing::Le(11)))
      << "the burst has died, the flow goes on";
  emitter.Hide();
  emitter.Show();
  RunFrames(1);
  EXPECT_EQ(count(), 20) << "hiding ends those that were flying";
}

TEST_F(GraphicsTest, TheCameraZoomsByItsFieldOfViewAndConvertsBothWays) {
  Node& eye = Scene().world().AddChild("Eye", at::Point({0, 0.52f}));
  Camera& camera = eye.Add<Camera>(5.33f, 90.f);
  EXPECT_LT(Distance(camera.WorldToScreen({0, 0.52f}), {540, 960}), 0.01f);
  EXPECT_LT(Distance(camera.WorldToScreen({-3, 0.52f + 5.33f}), {0, 0}), 1);
  EXPECT_LT(Distance(camera.WorldToViewport({3, 0.52f - 5.33f}), {1, 0}), 0.001f);
  const Vec2 point{1.2f, -2.3f};
  EXPECT_LT(Distance(camera.ScreenToWorld(camera.WorldToScreen(point)), point), 1e-5f);

  const float before = Distance(camera.WorldToScreen({}), camera.WorldToScreen({1, 0}));
  camera.field_of_view = 2 * std::atan(std::tan(45 * kRadiansPerDegree) / 2) / kRadiansPerDegree;
  EXPECT_NEAR(Distance(camera.WorldToScreen({}), camera.WorldToScreen({1, 0})), 2 * before, 0.01f);
}

TEST_F(GraphicsTest, AClipShowsItsFramesInTimeAndRoundAgain) {
  Node& face = Scene().canvas().AddChild("Face", at::Fill());
  auto& player = face.Add<ClipPlayer>(face.Add<Image>());
  const Picture clip = LoadPicture("Emoji/0");
  player.PlayClip(clip);
  std::vector<Picture> shown;
  for (int frame = 0; frame < 3 * clip->frames; ++frame) {
    app->Frame(1 / clip->fps);
    shown.push_back(face.Get<Image>()->picture);
  }
  EXPECT_EQ(shown[0], ClipPlayer::FrameOf(clip, 1));
  EXPECT_EQ(shown[clip->frames - 2], ClipPlayer::FrameOf(clip, clip->frames - 1));
  EXPECT_EQ(shown[clip->frames - 1], ClipPlayer::FrameOf(clip, 0));
  player.Stop();
  app->Frame(1 / clip->fps);
  EXPECT_EQ(face.Get<Image>()->picture, shown.back());
}

/// At half the design's size, on a black ground.
class RenderTest : public EngineTest, public testing::WithParamInterface<Offscreen::Device> {
 protected:
  RenderTest() {
    AppConfig config = app->config();
    config.screen = {540, 960};
    app.emplace(config);
    AddBox(Scene().canvas(), {540, 960}, {1080, 1920}).Add<Block>(kBlack);
  }

  static Node& AddBox(Node& parent, Vec2 centre, Vec2 size) {
    return parent.AddChild("Box", {.position = centre, .size = size, .anchor = {}});
  }
  static DrawList ListOfScene() {
    DrawList list;
    BuildDrawList(Scene(), list);
    return list;
  }
  /// With `preset`, its texts are set before the device opens.
  Bitmap Draw(bool preset = false) {
    const DrawList list = ListOfScene();
    return Offscreen(*app, GetParam(), preset ? &list : nullptr).Draw(list);
  }
  /// Moves `moving` to each place in turn, and checks that drawing only the changes gives the whole redraw:
  /// on a picture, on a device that keeps it, and on one that holds nothing of a frame once it is shown, as a
  /// window's back buffer.
  void ExpectChangesDrawnAsWhole(Node& moving, std::initializer_list<Vec2> places) {
    const struct {
      const char* name;
      void (Offscreen::*setup)();
    } ways[] = {{"on a picture", nullptr},
                {"kept", &Offscreen::DrawLikeAKeptWindow},
                {"like a window", &Offscreen::DrawLikeAWindow}};
    for (const auto& [name, setup] : ways) {
      Offscreen changes(*app, GetParam());
      Offscreen whole(*app, GetParam());
      if (setup != nullptr) {
        (changes.*setup)();
        (whole.*setup)();
      }
      for (const Vec2 place : places) {
        moving.SetPosition(place);
        const DrawList list = ListOfScene();
        ASSERT_TRUE(SamePixels(changes.DrawChanges(list), whole.Draw(list)))
            << name << ", " << place.x << ", " << place.y;
      }
    }
  }
};

TEST_P(RenderTest, ClipsAndAddsLight) {
  Node& window = AddBox(Scene().canvas(), {300, 300}, {200, 200});
  window.clips = true;
  AddBox(window, {100, 100}, {800, 800}).Add<Block>(Color{1, 0, 0});
  auto& light = AddBox(Scene().canvas(), {300, 300}, {20, 20}).Add<Block>(Color{0, 1, 0});
  light.blend = Blend::kAdditive;

  const Bitmap picture = Draw();
  EXPECT_EQ(BoundsOf(picture, [](Pixel pixel) { return pixel.r > 0; }), (Rect{{100, 100}, {200, 200}}));
  EXPECT_EQ(picture.At(150, 150), (Pixel{255, 255, 0, 255}));
}

TEST_P(RenderTest, TextIsOutlinedAndCentredOnItsCapitalsWhetherOrNotItWasSetInAdvance) {
  constexpr TextStyle kStyle{.font = "Lato-Black", .size = 100, .outline = 0.12f, .outline_color = {1, 0, 0}};
  AddBox(Scene().canvas(), {400, 600}, {600, 300}).Add<Label>("HOH", kStyle);

  for (const bool preset : {false, true}) {
    const Bitmap picture = Draw(preset);
    const Rect letters = BoundsOf(picture, [](Pixel pixel) { return pixel.g > 127; });
    const Rect outline = BoundsOf(picture, [](Pixel pixel) { return pixel.r > 127; });
    EXPECT_LE(Distance(letters.Centre(), {200, 300}), 1) << preset;
    EXPECT_NEAR(letters.Size().y, 37, 1.5) << preset;
    EXPECT_LE(Distance(outline.min, letters.Grown(6).min), 1.5) << preset;
    EXPECT_LE(Distance(outline.max, letters.Grown(6).max), 1.5) << preset;
  }
}

TEST_P(RenderTest, SlicesJoinUpBetweenPixels) {
  AddBox(Scene().canvas(), {501.3f, 700.9f}, {733.3f, 411.1f}).Add<Image>(LoadPicture("UI/Paper"));

  const Bitmap picture = Draw();
  for (int x = 80; x < 420; ++x) ASSERT_GT(picture.At(x, 350).r, 200) << x;
  for (int y = 260; y < 440; ++y) ASSERT_GT(picture.At(250, y).r, 200) << y;
}

TEST_P(RenderTest, FilledImagesShowTheirShare) {
  const auto add_disc = [](Vec2 centre, float fill, Image::FillShape shape) {
    Image& disc = AddBox(Scene().canvas(), centre, {200, 200}).Add<Image>(LoadPicture("UI/Circle"));
    disc.fill = fill;
    disc.fill_shape = shape;
  };
  add_disc({300, 300}, 0.25f, Image::FillShape::kRing);
  add_disc({700, 300}, 0.5f, Image::FillShape::kBar);
  add_disc({300, 700}, 0.75f, Image::FillShape::kRing);

  const Bitmap picture = Draw();
  const auto lit = [&picture](int x, int y) { return picture.At(x, y).r > 127; };
  // Around each centre, at half size: top right, bottom right, bottom left, top left.
  const std::pair<int, int> quarters[] = {{20, -20}, {20, 20}, {-20, 20}, {-20, -20}};
  std::vector<bool> shown;
  for (const auto& [x, y] : quarters) shown.push_back(lit(150 + x, 150 + y));
  for (const auto& [x, y] : quarters) shown.push_back(lit(150 + x, 350 + y));
  EXPECT_THAT(shown, ElementsAre(true, false, false, false, true, true, true, false));
  EXPECT_TRUE(lit(330, 150));
  EXPECT_FALSE(lit(370, 150));
}

TEST_P(RenderTest, WhatAnOpaquePictureHalfHidesIsDrawnAgainWhereItShows) {
  // Under the cloth's corner, beside it, above it and below it, and under it whole.
  Node& moving = AddBox(Scene().canvas(), {300, 300}, {120, 120});
  moving.Add<Block>(Color{1, 0, 0});
  AddBox(Scene().canvas(), {600, 600}, {500, 500}).Add<Image>(LoadPicture("UI/Cloth"));
  // The cloth keeps its shape, and so spans 492 to 708 across.
  ExpectChangesDrawnAsWhole(moving, {Vec2{300, 300}, Vec2{500, 360}, Vec2{480, 600}, Vec2{600, 360},
                                     Vec2{600, 600}, Vec2{720, 600}, Vec2{600, 860}, Vec2{300, 300}});
}

TEST_P(RenderTest, AWindowShowsTheWholeRedrawWhileACurtainComesAndGoes) {
  AddBox(Scene().canvas(), {540, 960}, {1080, 1920}).Add<Block>(Color{0.5f, 0.5f, 0.5f});
  Node& moving = AddBox(Scene().canvas(), {300, 300}, {120, 120});
  moving.Add<Block>(Color{1, 0, 0});
  Node& curtain = AddBox(Scene().canvas(), {540, 960}, {1080, 1920});
  curtain.Add<Block>(Color{0, 0, 1});
  Offscreen window(*app, GetParam());
  window.DrawLikeAWindow();
  Offscreen whole(*app, GetParam());
  // The frames that the curtain comes and goes in change all of the picture, and are drawn whole; those
  // between, in parts.
  const struct {
    Vec2 place;
    bool curtain;
  } frames[] = {{{300, 300}, false}, {{320, 300}, false}, {{340, 300}, true},
                {{360, 300}, false}, {{380, 300}, false}, {{380, 300}, false}};
  for (const auto& [place, curtained] : frames) {
    moving.SetPosition(place);
    curtain.SetActive(curtained);
    const DrawList list = ListOfScene();
    ASSERT_TRUE(SamePixels(window.DrawChanges(list), whole.Draw(list)))
        << place.x << (curtained ? ", curtained" : "");
  }
}

TEST_P(RenderTest, EdgesThroughTheMiddleOfPixelsFallOnTheSameRowsWhetherAFrameIsDrawnWholeOrInParts) {
  // Thin bars whose edges run through the middle of a row or a column of pixels, as a border's often do at a
  // window's scale, and a pixel there is filled by one side alone: at half size, from 100.5 to 102.5 down and
  // on to 103.5, and from 100.5 to 101.5 across.
  AddBox(Scene().canvas(), {400, 203}, {600, 4}).Add<Block>(Color{0.25f, 0.75f, 1});
  AddBox(Scene().canvas(), {400, 206}, {600, 2}).Add<Block>(Color{1, 0.5f, 0});
  AddBox(Scene().canvas(), {202, 700}, {2, 400}).Add<Block>(Color{1, 1, 0});
  Node& moving = AddBox(Scene().canvas(), {700, 700}, {40, 40});
  moving.Add<Block>(Color{1, 0, 0});
  ExpectChangesDrawnAsWhole(moving, {Vec2{700, 700}, Vec2{720, 700}, Vec2{740, 700}});
}

TEST_P(RenderTest, APictureFlattenedToALineHidesNothing) {
  // Turned and flattened to nothing across, as a card is halfway through a flip: its corners lie on the
  // corners of its bounds, but it covers no pixel.
  Node& moving = AddBox(Scene().canvas(), {300, 300}, {120, 120});
  moving.Add<Block>(Color{1, 0, 0});
  Node& flipped = AddBox(Scene().canvas(), {300, 300}, {800, 800});
  flipped.Add<Image>(LoadPicture("UI/Cloth"));
  flipped.rotation = 45;
  flipped.scale = {1, 0};
  ExpectChangesDrawnAsWhole(moving, {Vec2{300, 300}, Vec2{320, 320}});
}

INSTANTIATE_TEST_SUITE_P(Devices, RenderTest,
                         testing::Values(Offscreen::Device::kBest, Offscreen::Device::kSoftware),
                         [](const auto& info) { return info.index == 0 ? "Best" : "Software"; });

}  // namespace
}  // namespace engine
