// Drawing again only where the picture changed gives the very pixels of drawing it whole, on real scenes.
#include <cstring>
#include <sstream>

#include "chests/chest_slots.h"
#include "engine/render/offscreen.h"
#include "progression/wheel/spin_wheel.h"
#include "support/match_test.h"

namespace carrom {
namespace {

/// "" when both are alike; else how many pixels differ, and where the first is.
std::string Differences(const Bitmap& drawn, const Bitmap& expected) {
  const auto bytes = static_cast<std::size_t>(expected.pitch()) * static_cast<std::size_t>(expected.height());
  if (std::memcmp(drawn.data(), expected.data(), bytes) == 0) return "";
  int count = 0;
  std::ostringstream first;
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      const Pixel a = drawn.At(x, y);
      const Pixel b = expected.At(x, y);
      if (a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) continue;
      if (count++ > 0) continue;
      first << "the first, (" << x << ", " << y << "), is " << +a.r << ' ' << +a.g << ' ' << +a.b << " for "
            << +b.r << ' ' << +b.g << ' ' << +b.b;
    }
  }
  return count == 0 ? "" : std::to_string(count) + " pixels differ; " + first.str();
}

/// Draws every frame of what it watches twice, again where it changed and whole, and compares them: once on a
/// picture of the renderer's own and once on a device that keeps what is drawn on it, as a window's kept back
/// buffer does. SDL's own renderer always draws whole, so these are drawn with OpenGL.
class DrawingChangesTest : public MatchTest {
 protected:
  /// As large as a window on a common display shows it.
  static constexpr Vec2 kScreen{540, 960};

  DrawingChangesTest() : MatchTest(DriverOptions{.screen = kScreen}) {}

  void Watch(double seconds) {
    for (double watched = 0; watched < seconds && !HasFatalFailure(); watched += kFrameSeconds) {
      Frame();
      Compare();
    }
  }

 private:
  /// The same frames drawn again where they changed and whole, on a picture of the renderer's own or on a
  /// device that keeps what is drawn on it.
  struct Pair {
    explicit Pair(bool kept) {
      if (!kept) return;
      changes.DrawLikeAKeptWindow();
      whole.DrawLikeAKeptWindow();
    }
    void Compare(const DrawList& list, int frame) {
      ASSERT_EQ(Differences(changes.DrawChanges(list), whole.Draw(list)), "") << "frame " << frame;
    }
    Offscreen changes{App::Current(), Offscreen::Device::kBest};
    Offscreen whole{App::Current(), Offscreen::Device::kBest};
  };

  void Compare() {
    DrawList list;
    BuildDrawList(Scene(), list);
    if (!on_picture_) on_picture_.emplace(false);
    if (!kept_) kept_.emplace(true);
    on_picture_->Compare(list, frames_);
    kept_->Compare(list, frames_);
    ++frames_;
  }

  std::optional<Pair> on_picture_;
  std::optional<Pair> kept_;
  int frames_ = 0;
};

TEST_F(DrawingChangesTest, HomeSittingStill) {
  Wait(5);
  Watch(2);
}

TEST_F(DrawingChangesTest, APopupFliesInAndOut) {
  Watch(0.1);
  Tap("Settings");
  Watch(1);
  Back();
  Watch(1);
}

TEST_F(DrawingChangesTest, TheTablesOverTheHomeScreenTurn) {
  Press("DiscPool");
  Watch(1);
  Tap("NextTable");
  Watch(1);
}

TEST_F(DrawingChangesTest, AListScrollsOnAfterTheFlick) {
  Press("EquipmentTab");
  Press("Strikers");
  Watch(0.1);
  Drag(kScreen * Vec2{0.5f, 0.8f}, kScreen * Vec2{0.5f, 0.35f}, 0.1);
  Watch(1.5);
}

TEST_F(DrawingChangesTest, TheBreak) {
  Start();
  WaitUntil([] { return Match().IsAiming(); });
  Watch(0.1);
  const Vec2 striker = Camera::Main->WorldToScreen(TheStriker().position());
  Drag(striker, striker + Vec2{0, kScreen.y / 9}, 0.2);
  Watch(3);
}

TEST_F(DrawingChangesTest, TheWheelSpins) {
  Press("PrizeWheel");
  keys::FreeSpinValueTotal.Set(1);
  SpinWheel::Instance->FreeSpinMethod();
  Watch(3);
}

TEST_F(DrawingChangesTest, AChestIsOpened) {
  chest_slots::Store(ChestType::Gold, 0, "Table");
  keys::ChestReadyOpen(0).Set();
  Frame();
  Press("Chest0Ready");
  WaitForControl("ChestTap");
  for (int card = 0; card < 2; ++card) {
    Watch(1);
    TapAt(kScreen * Vec2{0.04f, 0.47f});
  }
  Watch(1);
}

}  // namespace
}  // namespace carrom
