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

/// Draws every frame of what it watches twice, again where it changed and whole, and compares them: on a
/// picture of the renderer's own, on a device that keeps what is drawn on it, as a window's kept back buffer
/// does, and on one that holds nothing of a frame once it is shown, as any other window's back buffer. SDL's
/// own renderer always draws whole, so these are drawn with OpenGL.
class DrawingChangesTest : public MatchTest {
 protected:
  /// As large as a window on a common display shows it.
  static constexpr Vec2 kScreen{540, 960};

  explicit DrawingChangesTest(Vec2 screen = kScreen) : MatchTest(DriverOptions{.screen = screen}) {}

  void Watch(double seconds) {
    for (double watched = 0; watched < seconds && !HasFatalFailure(); watched += kFrameSeconds) {
      Frame();
      Compare();
    }
  }

 private:
  /// The same frames drawn again where they changed and whole, both in one of the ways above.
  struct Pair {
    Pair(const char* name, void (Offscreen::*setup)()) : way(name) {
      if (setup == nullptr) return;
      (changes.*setup)();
      (whole.*setup)();
    }
    void Compare(const DrawList& list, int frame) {
      ASSERT_EQ(Differences(changes.DrawChanges(list), whole.Draw(list)), "") << way << ", frame " << frame;
    }
    const char* way;
    Offscreen changes{App::Current(), Offscreen::Device::kBest};
    Offscreen whole{App::Current(), Offscreen::Device::kBest};
  };

  void Compare() {
    DrawList list;
    BuildDrawList(Scene(), list);
    if (pairs_.empty()) {
      const std::pair<const char*, void (Offscreen::*)()> ways[] = {
          {"on a picture", nullptr},
          {"kept", &Offscreen::DrawLikeAKeptWindow},
          {"like a window", &Offscreen::DrawLikeAWindow}};
      for (const auto& [way, setup] : ways) pairs_.push_back(std::make_unique<Pair>(way, setup));
    }
    for (const auto& pair : pairs_) {
      pair->Compare(list, frames_);
      if (HasFatalFailure()) return;
    }
    ++frames_;
  }

  std::vector<std::unique_ptr<Pair>> pairs_;
  int frames_ = 0;
};

/// At the size that a window on a display 1080 pixels high opens with.
class DrawingChangesInAWindowTest : public DrawingChangesTest {
 protected:
  DrawingChangesInAWindowTest() : DrawingChangesTest({558, 992}) {}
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

TEST_F(DrawingChangesInAWindowTest, TheAchievementsAndTheDailyQuestsComeToRest) {
  // Their progress bars have a thin rim, which the window's scale puts on the middle of a row of pixels.
  Press("AchievementsTab");
  Watch(1.5);
  Press("ShowQuests");
  Watch(1.5);
}

}  // namespace
}  // namespace carrom
