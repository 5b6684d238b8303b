/*
 * Tests the driver that the other game tests use to tap, read and scroll. Each test builds its own
 * nodes on a sheet that covers the whole game, so nothing of the game below can be tapped or read
 * by mistake. The buttons record their clicks in a shared list, which shows what a tap really
 * reached.
 */
#include "engine/ui/scroll_view.h"
#include "shell/services/ads_manager.h"
#include "shell/ui/theme.h"
#include "support/game_test.h"

namespace carrom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// The driver on a sheet of the test's own making, which covers the game.
class DriverTest : public GameTest {
 protected:
  DriverTest() {
    // One above the loading layer, so that the sheet lies over that as well.
    sheet.order = theme::order::kLoading + 1;
    Cover(sheet);
  }

  static Box At(Vec2 centre, Vec2 size = {300, 200}) {
    return {.position = centre, .size = size, .anchor = {}};
  }
  static void Cover(Node& node) {
    // The block hides what is beneath from sight, and the control catches the taps meant for it.
    node.Add<Block>(kWhite);
    node.Add<Control>();
  }
  Node& AddButton(Node& parent, const std::string& name, Vec2 centre) {
    Node& node = parent.AddChild(name, At(centre));
    node.Add<Button>().Clicked.Subscribe(node, [this, &node] { clicked.push_back(&node); });
    return node;
  }
  Node& AddText(const std::string& text, Vec2 centre) {
    Node& node = sheet.AddChild("Text", At(centre));
    node.Add<Label>(text, theme::kName);
    return node;
  }

  Node& sheet = Scene().kept().AddChild("Sheet", At({540, 960}, {1080, 1920}));
  std::vector<Node*> clicked;
};

TEST_F(DriverTest, TapsOnlyWhatAFingerReachesAndSaysWhyNot) {
  AddButton(sheet, "Hidden", {200, 200}).Hide();
  AddButton(sheet, "Outside", {-200, 200});
  AddButton(sheet, "Covered", {200, 600});
  AddButton(sheet, "Twin", {200, 600});
  // At 400 by 300, the lid covers the whole 300 by 200 of "Covered" and of the first "Twin".
  Cover(sheet.AddChild("Lid", At({200, 600}, {400, 300})));
  AddButton(sheet, "Twin", {800, 200}).Hide();
  Node& twin = AddButton(sheet, "Twin", {800, 1000});
  // Lies on the middle of the last twin but leaves its edges free. The driver has to pass over the
  // two twins that cannot be reached and then find a spot beside the badge.
  Cover(sheet.AddChild("Badge", At({800, 1000}, {100, 100})));

  const std::pair<const char*, const char*> refusals[] = {{"Hidden", "is hidden"},
                                                          {"Outside", "is off screen"},
                                                          {"Covered", "is covered by \"Lid\""},
                                                          {"Nonesuch", "is not in the scene"}};
  for (const auto& refusal : refusals) {
    EXPECT_THAT([&] { Tap(refusal.first); }, ThrowsMessage<DriveError>(HasSubstr(refusal.second)));
  }
  Tap("Twin");
  EXPECT_THAT(clicked, ElementsAre(&twin));
  // The lid, the badge and the sheet carry a control but no button, and are not listed.
  EXPECT_THAT(Controls(), ElementsAre(testing::Field(&ReachableControl::name, "Twin")));
}

TEST_F(DriverTest, SeesOnlyWhatAPlayerCanRead) {
  // The list of texts below must match exactly, so the banner is sent away and given a second to
  // go.
  AdsManager::Instance->hideBanner();
  Wait(1);
  AddText("plain", {200, 200});
  AddText("faded", {200, 400}).opacity = 0.01f;
  // The box reaches from 1050 to 1350, so it overlaps the 1080 wide sheet, but its middle is off
  // screen and the text does not count as readable.
  AddText("outside", {1200, 400});
  AddText("behind a panel", {200, 800});
  sheet.AddChild("Panel", At({200, 800})).Add<Block>(kWhite);
  AddText("behind a scrim", {200, 1200});
  sheet.AddChild("Scrim", At({200, 1200})).Add<Block>(theme::kScrim);

  EXPECT_THAT(Texts(), ElementsAre("plain", "behind a scrim"));
  // Part of a text is enough for Sees.
  EXPECT_TRUE(Sees("scrim"));
  EXPECT_FALSE(Sees("panel"));
}

TEST_F(DriverTest, ScrollsBothWaysWithoutClickingAnything) {
  Node& view = sheet.AddChild("View", At({540, 960}, {600, 800}));
  Node& content = view.AddChild("Content");
  view.Add<ScrollView>(ScrollView::Axis::kVertical, content, 4000);
  // The rows lie 200 apart, from 100 to 3900, and the view shows 800 at a time. The names below
  // thus call for a long way down and then two ways back up.
  for (int row = 0; row < 20; ++row) {
    AddButton(content, "Row" + std::to_string(row), {300, 100 + 200 * static_cast<float>(row)});
  }

  for (const char* name : {"Row19", "Row7", "Row0"}) {
    EXPECT_FALSE(CanTap(name));
    ScrollTo(name);
    EXPECT_TRUE(CanTap(name));
  }
  // The drags start on or pass over the row buttons, and none of that may count as a click.
  EXPECT_THAT(clicked, testing::IsEmpty());
}

}  // namespace
}  // namespace carrom
