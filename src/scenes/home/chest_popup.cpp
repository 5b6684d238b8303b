/*
 * Lays out the dialog of a chest in a slot and joins its buttons to ChestControll. One dialog
 * serves all slots, so it is built with every offer it may have to make, and the view keeps each
 * under its ChestOffer value. Building and binding are separate steps because the controller is
 * made from the finished view. Both steps walk the same table of offers, which keeps a button and
 * its action together.
 */
#include "scenes/home/chest_popup.h"

#include "shell/ui/flourishes.h"
#include "shell/ui/kit.h"

namespace carrom {
namespace {

using kit::Tone;

constexpr float kContentWidth = 820;
constexpr Box kOfferBox = at::Bottom(0, -258, 620, 132);
constexpr Box kOpenNowBox = at::Bottom(0, -114, 620, 132);
/// A button that costs something comes this late, so that the second of a double tap does not land on it.
constexpr float kButtonDelay = 0.25f;

/// A button in the place of the offers, and what it does.
struct OfferButton {
  ChestOffer offer;
  const char* name;
  Tone tone;
  const char* caption;
  std::string_view icon;
  // Called with the slot that the popup is open for at the time of the click.
  void (ChestControll::*action)(int);
};

// ChestOffer::kAnotherChest has no row, as it is a line of text and not a button. The last row
// shares its method with the Open Now button, so both ways of opening end in the same call.
constexpr std::array<OfferButton, 5> kOfferButtons{{
    {ChestOffer::kStart, "ChestStart", Tone::kGo, "Start Unlock", "Icons/Key",
     &ChestControll::StartBtnMethod},
    {ChestOffer::kParallel, "ChestParallel", Tone::kVideo, "Unlock This Too", kit::kVideoIcon,
     &ChestControll::ParellelBtnMethod},
    {ChestOffer::kSkip, "ChestSkip", Tone::kVideo, "Skip 90 Minutes", kit::kVideoIcon,
     &ChestControll::SkipVideoBtnMethod},
    {ChestOffer::kOpenByVideo, "ChestOpenByVideo", Tone::kVideo, "Open for Free", kit::kVideoIcon,
     &ChestControll::OpenNowVideoBtnMethod},
    {ChestOffer::kOpen, "ChestOpen", Tone::kGo, "Open", {}, &ChestControll::OpenNowButtonMethod},
}};

void BuildHeading(Node& paper, ChestPopupView& view) {
  Node& window = kit::Panel(paper, "UI/CardWindowTeal", at::Top(0, 190, kContentWidth, 380));
  kit::Art(window, "UI/Glow", at::Centre(0, -20, 420, 340), theme::kPaper.WithAlpha(0.4f));
  // The picture bobs by itself, while the glow and the window behind it stay still.
  view.ChestHeaderImage = kit::Art(window, "", at::Centre(0, -42, 340, 312));
  kit::Bob(view.ChestHeaderImage->node(), 12, 2.4f);
  kit::Twinkles(window, at::Fill(150, 40, 150, 110), 2);
  view.ChestTypeText = kit::Text(window, "", at::Bottom(0, -44, 700, 70), theme::kTitle.Sized(54));
}

/// An icon over an amount. Returns the amount.
Label& BuildReward(Node& row, std::string_view icon) {
  // All cells of a row are built at its middle and overlap until they are spread out. Three of 260
  // make 780, which fits the 820 of the row. The height is taken from the row, which therefore
  // needs its box first.
  Node& cell = kit::Panel(row, "UI/PaperWell", at::Centre(0, 0, 260, row.Size().y));
  kit::Art(cell, icon, at::Top(0, 62, 96, 96));
  return kit::Text(cell, "", at::Bottom(0, -38, 224, 46), theme::kInk);
}

// Carries the parts of one cell to BuildContents, which keeps just those that the view needs.
struct Fact {
  Node& cell;
  Image& icon;
  Label& value;
};

/// An icon beside a caption and a value.
Fact BuildFact(Node& row, std::string_view icon, std::string caption, Color ink = theme::kPlum) {
  // Built at the middle of the row like the rewards. Two cells of 400 fit the width of 820 and
  // three do not, so at most two facts can stand side by side.
  Node& cell = kit::Panel(row, "UI/PaperWell", at::Centre(0, 0, 400, row.Size().y));
  kit::Text(cell, std::move(caption), at::Fill(118, 14, 18, 68), theme::kBodyInk.Sized(28));
  return {cell, kit::Art(cell, icon, at::Left(62, 0, 92, 92)),
          kit::Text(cell, "", at::Fill(118, 52, 18, 14), theme::kInk.Sized(38).Colored(ink))};
}

void BuildContents(Node& paper, ChestPopupView& view) {
  view.rewards = paper.AddChild("Rewards", at::Top(0, 490, kContentWidth, 180));
  view.ChestCoinText = BuildReward(*view.rewards, kit::kCoinIcon);
  view.ChestDiamondText = BuildReward(*view.rewards, kit::kDiamondIcon);
  // The parent of the amount is its whole cell, so hiding this takes the icon and the ground away
  // too. It relies on BuildReward putting the label straight into the cell.
  view.DiamondObjMain = view.ChestDiamondText->node().parent();
  view.ChestBlueTicketText = BuildReward(*view.rewards, "Icons/Pieces");

  view.facts = paper.AddChild("Facts", at::Top(0, 660, kContentWidth, 120));
  view.unlock_time = BuildFact(*view.facts, "Icons/Lock", "Unlock time").value;
  // The seal and the value depend on the chest, so both are kept in the view along with the cell.
  const Fact guaranteed = BuildFact(*view.facts, "", "Guaranteed");
  view.GuaranteedObj = guaranteed.cell;
  view.guaranteed_seal = guaranteed.icon;
  view.guaranteed_text = guaranteed.value;
  const Fact time_left = BuildFact(*view.facts, "Icons/Clock", "Time left", theme::kTable);
  view.UnlockingTakesObj = time_left.cell;
  view.time_left = time_left.value;
}

void BuildOffers(Node& paper, ChestPopupView& view) {
  for (const OfferButton& offer : kOfferButtons) {
    // A ready chest has no price, so its one button stands between the two places.
    Box box = kOfferBox;
    // Halfway between -258 and -114 is -186.
    if (offer.offer == ChestOffer::kOpen) box.position = (kOfferBox.position + kOpenNowBox.position) / 2;
    // Stored by the value of the offer, so the order of the rows in the table does not matter.
    view.offers[static_cast<std::size_t>(offer.offer)] =
        kit::TextButton(paper, offer.name, box, offer.tone, offer.caption, offer.icon).node();
  }
  view.offers[static_cast<std::size_t>(ChestOffer::kAnotherChest)] =
      kit::Text(paper, "Two chests are unlocking already.\nThis one has to wait its turn.", kOfferBox,
                theme::kBodyInk)
          .node();
  // Follows every handle in the array, so each ChestOffer must have got its node above, from the
  // table or from the text.
  for (const Handle<Node>& offer : view.offers) kit::PopIn(*offer, kButtonDelay);
}

void BuildOpenNow(Node& paper, ChestPopupView& view) {
  Button& open_now = kit::TextButton(paper, "ChestOpenNow", kOpenNowBox, Tone::kNeutral, "Open Now");
  // Keeps 230 clear at the right for the price. The price is 196 wide around a point 116 from that
  // edge, so it takes up 18 to 214.
  kit::CaptionOf(open_now).node().box = at::Fill(20, 0, 230, 0);
  view.OpenNowBtnUsed = open_now.node();
  view.ChestOpenNowDimondValueText =
      kit::Amount(kit::FaceOf(open_now), kit::kDiamondIcon, at::Right(-116, 0, 196, 80)).amount;
  view.ChestOpenNowDimondValueText->style = theme::kButton.Sized(44);
  kit::PopIn(open_now.node(), kButtonDelay);
  // Fits under the button, whose lower edge is 114 - 66 = 48 above the foot of the paper; this
  // line takes up 4 to 44.
  view.shortage = kit::Text(paper, "", at::Bottom(0, -24, kContentWidth, 40),
                            theme::kBody.Sized(30).Colored(theme::kAlert));
}

}  // namespace

ChestPopupView BuildChestPopup(Node& screen) {
  // The sheet is 100 wider than the rows, which leaves 50 at either side of them.
  const kit::TitledPopup dialog = kit::Dialog(screen, "ChestPopup", "", {kContentWidth + 100, 1240});
  ChestPopupView view{.ChestRoot = dialog.popup, .ChestHeaderTxt = dialog.title};
  BuildHeading(dialog.content, view);
  BuildContents(dialog.content, view);
  BuildOffers(dialog.content, view);
  BuildOpenNow(dialog.content, view);
  return view;
}

void BindChestPopup(const ChestPopupView& view, ChestControll& chests) {
  const auto bind = [&chests](const Node& button, void (ChestControll::*action)(int)) {
    // The slot is asked for at the click and not at binding, since the same buttons serve
    // whichever slot opened the popup. The controller is held by reference and must outlive them.
    button.Get<Button>()->OnClick([&chests, action] { (chests.*action)(ChestControll::PopupSlot()); });
  };
  for (const OfferButton& offer : kOfferButtons)
    bind(*view.offers[static_cast<std::size_t>(offer.offer)], offer.action);
  bind(*view.OpenNowBtnUsed, &ChestControll::OpenNowButtonMethod);
}

}  // namespace carrom
