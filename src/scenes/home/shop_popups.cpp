/*
 * Lays out the popups for items, powers, chests, the coin exchange and the free diamond, and
 * gathers their handles into one view for a UIChestPopUp on the same screen. Texts and pictures
 * that depend on what is shown start out empty, to be reached through that view. The host is
 * created from the finished view, and only then are clicks and dismissals bound, since they call
 * its methods.
 */
#include "scenes/home/shop_popups.h"

#include "shell/ui/flourishes.h"

namespace carrom {
namespace {

using kit::Tone;

constexpr float kWidth = 900;
// Leaves 70 on either side of a dialog 900 wide.
constexpr float kInnerWidth = 760;
constexpr Color kRaysOnPaper = theme::kReward.WithAlpha(0.55f);

/// The picture takes up the window, or leaves its lower part to the statistics while they are shown.
UIChestPopUp::ItemView BuildItemPopup(Node& screen, const std::string& name, std::string title) {
  // This layout serves twice, for an item and for a power, so whatever differs between the two has
  // to be set by the caller or through the view.
  const kit::TitledPopup dialog = kit::Dialog(screen, name, std::move(title), {kWidth, 1010});
  Node& paper = dialog.content;
  Image& window = kit::Art(paper, "UI/CardWindowTeal", at::Top(0, 350, kInnerWidth, 680));
  Node& frame = window.node();
  kit::Twinkles(frame, at::Fill(60, 120, 60, 220), 1);
  // Braced initialisers run in the order written, so the frame's children are added in that order
  // too: the picture first, then the name, the rarity and the statistics.
  UIChestPopUp::ItemView view{
      .popup = dialog.popup,
      .header = dialog.title,
      .window = window,
      .picture = kit::Art(frame, "", at::Fill()),
      .name = kit::Text(frame, "", at::Top(0, 56, 680, 76), theme::kTitle),
      .rarity = kit::Text(frame, "", at::Top(0, 112, 680, 44), theme::kName.Colored(theme::kPaper)),
      .stats = kit::StatBars(kit::Panel(frame, "UI/Well", at::Bottom(0, -112, kInnerWidth - 44, 184)),
                             at::Fill(18, 12, 12, 12)),
      .hint = kit::Text(paper, "", at::Bottom(0, -72, kInnerWidth, 120), theme::kBodyInk.Sized(40))};
  // The view is captured by copy because the local one is gone once this function returns. The
  // layout is chosen when the animation starts, so the statistics must be shown or hidden before
  // that.
  paper.Add<PlayWhileShown>([view] {
    Node& picture = view.picture->node();
    // The well of the statistics begins 476 down the window. The small picture ends at 304 + 160 =
    // 464, just above it, while the large one reaches 396 + 235 = 631 and would cover it.
    picture.box = view.stats.root->IsShown() ? at::Top(0, 304, 320, 320) : at::Top(0, 396, 470, 470);
    // Set anew each time, as the previous run has left the scale at 1 and there would be nothing
    // to see.
    picture.SetScale(0.6f);
    return tween::Scale(picture, 1, 0.45f, Ease::kOutBack);
  });
  return view;
}

// Nothing in this popup changes after it is built, so the popup alone is returned, without a view
// of its parts.
Popup& BuildPowerExplanation(Node& screen) {
  struct Line {
    const char* icon;
    const char* text;
  };
  constexpr std::array<Line, 5> kLines{
      {{"Images/UI/PowerIcon", "Upgrade strikers and unlock strikers and pucks to earn power points."},
       {"Icons/Key", "Points unlock powers one by one. The power you select adds to your striker:"},
       {"Icons/Force", "Force makes your shots harder."},
       {"Icons/Aim", "Aim makes your aiming line longer."},
       {"Icons/Time", "Time makes your turns longer."}}};
  const kit::TitledPopup dialog = kit::Dialog(screen, "PowerExplanation", "Powers", {kWidth, 1080});
  Node& window = kit::Panel(dialog.content, "UI/CardWindowEpic", at::Top(0, 130, kInnerWidth, 240));
  // The three samples stand at -240, 0 and 240. `x` moves on only in the last statement of the
  // body, after the aura has used it, so that aura and striker share a centre.
  for (float x = -240; const int power : {3, 12, 21}) {
    Node& aura = kit::Art(window, "PowerImage/" + std::to_string(power), at::Centre(x, 0, 230, 230)).node();
    kit::Spin(aura, 24);
    kit::Art(window, "MarbleImages/striker83_83/0", at::Centre(std::exchange(x, x + 240), 0, 120, 120));
  }
  // Rows 112 high follow each other every 124, from 334 to 830 for the five lines, which leaves a
  // gap of 12. Another line needs a taller dialog or a smaller step.
  for (float y = 334; const Line& line : kLines) {
    Node& row = dialog.content.AddChild("Line", at::Top(0, std::exchange(y, y + 124), kInnerWidth, 112));
    kit::Art(row, line.icon, at::Left(50, 0, 92, 92));
    kit::Text(row, line.text, at::Fill(116, 0, 0, 0), theme::kBodyInk.Sized(34).Aligned(Align::kLeft));
  }
  return dialog.popup;
}

/// One of the four things that a chest holds, in a grid of two by two.
kit::AmountView BuildContent(Node& paper, int place, std::string_view icon, std::string caption) {
  const auto [row, column] = std::div(place, 2);
  // Places run from left to right and then down: place 3 is in row 1 and column 1, so its well is
  // centred at 194 across and 476 + 140 = 616 down.
  Node& well = kit::Panel(paper, "UI/PaperWell",
                          at::Top(column == 0 ? -194 : 194, 476 + static_cast<float>(row) * 140, 372, 124));
  kit::Text(well, std::move(caption), at::Fill(116, 16, 12, 70),
            theme::kBodyInk.Sized(28).Aligned(Align::kLeft));
  // The caption takes the upper half of the well and the amount the lower. The amount starts
  // empty, and its label is handed back for the host to fill.
  return {well, kit::Art(well, icon, at::Left(60, 0, 92, 92)),
          kit::Text(well, "", at::Fill(116, 52, 12, 18), theme::kInk.Aligned(Align::kLeft))};
}

// One popup serves every chest, so its title, picture, amounts and price are left blank here and
// handed out as handles.
UIChestPopUp::ChestView BuildChestPopup(Node& screen) {
  const kit::TitledPopup dialog = kit::Dialog(screen, "DiamondChestInfo", "", {kWidth, 1080});
  Node& paper = dialog.content;
  kit::Rays(paper, at::Top(0, 220, 560, 560), kRaysOnPaper);
  Image& chest = kit::Art(paper, "", at::Top(0, 186, 470, 432));
  kit::Twinkles(chest.node(), at::Fill(60), 1.5f);
  Button& buy =
      kit::TextButton(paper, "BuyChest", at::Bottom(0, -76, 340, 136), Tone::kGo, "", kit::kDiamondIcon);
  // The first three contents have fixed icons, so their amount labels are enough. The guaranteed
  // one keeps its whole view, because its icon is blank as well and depends on the chest.
  return {.popup = dialog.popup,
          .Popup2HeaderTxt = dialog.title,
          .GenericPopUp2Chestimage = chest,
          .Popup2CoinText = BuildContent(paper, 0, kit::kCoinIcon, "Coins").amount,
          .Popup2DiamondText = BuildContent(paper, 1, kit::kDiamondIcon, "Diamonds").amount,
          .Popup2BlueTicketText = BuildContent(paper, 2, "Icons/Pieces", "Equipment").amount,
          .GenericPopUp2Guaranted = BuildContent(paper, 3, "", "Guaranteed"),
          .GenericPopUp2ChestBtn = buy,
          .Popup2BtnCoinText = kit::CaptionOf(buy),
          .shortage = kit::Text(paper, "", at::Bottom(0, -182, kInnerWidth, 50), theme::kBodyInk)};
}

// The only dialog here that is given an order of its own instead of the default.
UIChestPopUp::ExchangeView BuildExchangePopup(Node& screen) {
  const kit::TitledPopup dialog =
      kit::Dialog(screen, "Exchange", "Not Enough Coins", {kWidth, 860}, theme::order::kDialog);
  Node& paper = dialog.content;
  kit::Rays(paper, at::Top(0, 190, 500, 500), kRaysOnPaper);
  kit::Art(paper, "Heaps/Coins2", at::Top(0, 160, 380, 316));
  Label& coins =
      kit::Text(paper, "", at::Top(0, 350, kInnerWidth, 96), theme::kTitle.Sized(84).Colored(theme::kReward));
  kit::Text(paper, "Trade diamonds for the coins\nthat you are missing?", at::Top(0, 466, kInnerWidth, 110),
            theme::kBodyInk.Sized(40));
  Button& accept = kit::TextButton(paper, "ExchangeAccept", at::Bottom(0, -76, 320, 136), Tone::kGo, "",
                                   kit::kDiamondIcon);
  // These are matched by position, so they must keep the order of ExchangeView's fields: the
  // popup, the coins, the price on the button, the button.
  return {dialog.popup, coins, kit::CaptionOf(accept), accept};
}

// Returns an animator with two states for the host to play: "Wait" for a plain diamond, and "Won"
// for the diamond with its "+1".
Animator& BuildDiamondIcon(Node& paper) {
  kit::Rays(paper, at::Top(0, 170, 480, 480), kRaysOnPaper);
  Node& diamond = kit::Art(paper, kit::kDiamondIcon, at::Top(0, 166, 230, 230)).node();
  Node& won =
      kit::Text(paper, "+1", at::Top(200, 150, 160, 120), theme::kTitle.Sized(96).Colored(theme::kReward))
          .node();
  kit::PopIn(won);
  // The states hold references to the diamond and the "+1". Both are children of the same paper
  // and have to live as long as the animator does.
  return diamond.Add<Animator>()
      .Define("Wait",
              [&diamond, &won] {
                // Undoes "Won": the "+1" goes away, and the diamond returns to full size from
                // whatever scale it had.
                won.Hide();
                return tween::Scale(diamond, 1, 0.1f);
              })
      .Define("Won", [&won, celebration = kit::Celebration(diamond)] {
        // The celebration is prepared once, at build time, and started afresh with each call. The
        // "+1" is shown first so that it is there from the beginning of it.
        won.Show();
        return celebration();
      });
}

// The view comes in by value with the shop's two buttons already set. The popup's own parts are
// added to that copy, and the whole is returned.
UIChestPopUp::FreeDiamondView BuildFreeDiamondPopup(Node& screen, UIChestPopUp::FreeDiamondView view) {
  constexpr float kStep = kInnerWidth / free_diamond::kVideosNeeded;
  const kit::TitledPopup dialog = kit::Dialog(screen, "FreeDiamondVideos", "Free Diamond", {kWidth, 970});
  Node& paper = dialog.content;
  view.popup = dialog.popup;
  view.DiamondIcon = BuildDiamondIcon(paper);
  kit::Text(paper, "Watch three videos to get a diamond.", at::Top(0, 344, kInnerWidth, 60),
            theme::kBodyInk.Sized(40));
  // Starting one step left of the middle centres a row of three: -kStep, 0 and kStep. The loop
  // runs over the ticks in the view, so their number decides how many wells are made.
  for (float x = -kStep; Handle<Node> & tick : view.Adicon) {
    Node& video =
        kit::Panel(paper, "UI/PaperWell", at::Top(std::exchange(x, x + kStep), 470, kStep - 24, 140));
    kit::Art(video, kit::kVideoIcon, at::Centre(0, 0, 110, 110));
    // The tick's handle is written straight into the view, where its index is the video's place
    // from the left.
    tick = kit::Art(video, "Icons/Done", at::Centre(56, 26, 88, 88)).node();
    kit::PopIn(*tick);
  }
  view.FreeDiamondFillImage = kit::Bar(paper, at::Top(0, 584, kInnerWidth - 24, 52), Tone::kVideo).fill;
  view.watch = kit::TextButton(paper, "FreeDiamondWatch", at::Bottom(0, -80, 420, 136), Tone::kVideo, "Watch",
                               kit::kVideoIcon);
  return view;
}

// Works through the view's handles, so it needs every popup built and the host in place. The
// handlers keep a reference to the host, which must outlive the popups' use.
void BindControls(const UIChestPopUp::View& view, UIChestPopUp& popups) {
  view.GenericPopUp2.GenericPopUp2ChestBtn->OnClick(popups, &UIChestPopUp::BuyShownChest);
  view.CoinDiamondPopup.accept->OnClick(popups, &UIChestPopUp::BuyCoinDiamodValue);
  view.freeDiamondPopup.watch->OnClick(popups, &UIChestPopUp::WatchVideoFreeDiamond);

  // Dismissing a popup is routed to the host's own method for it, so that the host takes part in
  // every closing. A popup added to the view needs such a line as well.
  view.GenericPopUp1.popup->dismiss = [&popups] { popups.OnHidePopUp1(); };
  view.PowerPopUp.popup->dismiss = [&popups] { popups.PowerOnHidePopUp(); };
  view.PowerinfoPopUp->dismiss = [&popups] { popups.PowerinfoOnHidePopUp(); };
  view.GenericPopUp2.popup->dismiss = [&popups] { popups.OnHidePopUp2(); };
  view.CoinDiamondPopup.popup->dismiss = [&popups] { popups.CoindiamonOnHidePopUp(); };
  view.freeDiamondPopup.popup->dismiss = [&popups] { popups.FreediamonOnHidePopUp(); };
}

}  // namespace

UIChestPopUp& BuildShopPopups(Node& screen, const UIChestPopUp::FreeDiamondView& offer) {
  // The members are initialised in the order written, which is thus also the order in which the
  // popups are created on the screen.
  const UIChestPopUp::View view{.GenericPopUp1 = BuildItemPopup(screen, "ItemInfo", ""),
                                .PowerPopUp = BuildItemPopup(screen, "PowerInfo", "Power Info"),
                                .PowerinfoPopUp = BuildPowerExplanation(screen),
                                .GenericPopUp2 = BuildChestPopup(screen),
                                .CoinDiamondPopup = BuildExchangePopup(screen),
                                .freeDiamondPopup = BuildFreeDiamondPopup(screen, offer)};
  // The power popup borrows the item layout and has no rarity to show, so that label carries fixed
  // words instead.
  view.PowerPopUp.rarity->text = "with your striker";

  auto& popups = screen.Add<UIChestPopUp>(view);
  BindControls(view, popups);
  return popups;
}

}  // namespace carrom
