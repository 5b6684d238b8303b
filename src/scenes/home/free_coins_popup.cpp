/*
 * Builds the dialog for free coins: a timed gift, a video offer, and below them a ladder of prizes
 * with a preview for players below its level. The builders create the parts in their various
 * states and gather the handles in a view. That view is then moved into the script on the popup's
 * node, so it has to be complete first. The buttons are bound last, because their handlers belong
 * to the script.
 */
#include "progression/free_coins/free_coin_script.h"
#include "progression/reward_tables.h"
#include "scenes/home/reward_parts.h"
#include "scenes/home/rewards.h"
#include "shell/ui/flourishes.h"

namespace carrom {
namespace {

using kit::Tone;

/// A tall card with a picture in its window and the coins that it gives.
struct Offer {
  // The caller adds the button to this, and for the gift a countdown too.
  Node& card;
  // The art inside the window, which the script receives through its view.
  Node& picture;
};

// The rarity is the ending of two picture names: "Rare" picks "UI/CardRare" and
// "UI/CardWindowRare", so both must exist for a rarity that is passed in.
Offer BuildOffer(Node& paper, float x, const std::string& rarity, std::string title,
                 std::string_view picture) {
  Node& card = kit::Panel(paper, "UI/Card" + rarity, at::Top(x, 300, 428, 600));
  kit::Text(card, std::move(title), at::Top(0, 46, 380, 56), theme::kName.Sized(42));
  Node& window = kit::Panel(card, "UI/CardWindow" + rarity, at::Top(0, 254, 388, 340));
  Node& art = kit::Art(window, picture, at::Centre(0, -40, 280, 226)).node();
  kit::Bob(art, 12, 2.4f);
  kit::Twinkles(window, at::Fill(40, 30, 40, 110), 2);
  // Both offers show the same constant of the script, so the cards follow when that amount
  // changes.
  kit::Amount(window, kit::kCoinIcon, at::Bottom(0, -50, 220, 80)).amount->text =
      std::to_string(FreeCoinScript::kCoins);
  return {card, art};
}

/// A clock and a countdown in a well.
Label& BuildCountdown(Node& parent, const Box& box, float text_size) {
  Node& well = kit::Panel(parent, "UI/Well", box);
  // Icon and text inset are derived from the box's height, so the box needs a real height and not
  // just a stretch. A height of 64 gives an icon of 42.24 and text that starts at 56.24.
  const float icon = box.size.y * 0.66f;
  kit::Art(well, "Icons/Clock", at::Left(icon / 2 + 16, 0, icon, icon));
  return kit::Text(well, "", at::Fill(icon + 14, 0, 16, 0), theme::kName.Sized(text_size));
}

// Names count from 1, so index 0 is "LadderStep1". BuildStep names the button with this and
// BuildFreeCoins finds it again by the same call, which keeps the two in agreement.
std::string StepName(int index) { return "LadderStep" + std::to_string(index + 1); }

/// The steps rise from left to right.
FreeCoinScript::LadderStep BuildStep(Node& ladder, int index) {
  const auto place = static_cast<float>(index);
  // The cell's centre lies half its height above the bottom, so the steps share a floor and differ
  // at the top. Index 0 is 310 high at x -348, index 2 is in the middle, and index 4 is 398 high
  // at x 348.
  const float height = 310 + 22 * place;
  Node& cell = kit::Panel(ladder, "UI/CardTeal", at::Bottom((place - 2) * 174, -height / 2, 174, height));
  // The collect button and the tick use this same box, and the lock is centred on the same point,
  // so the foot of a step can change its state without moving.
  const Box foot = at::Bottom(0, -74, 140, 88);

  // This panel covers the whole cell and is added before the coins and the price, which belong to
  // the cell and so do not depend on whether the panel is shown.
  Node& collect = kit::Panel(cell, "UI/CardLegendary", at::Fill());
  kit::Rays(collect, at::Top(0, 84, 200, 200), kWhite);
  // The caption is empty because the video icon is put on the button's face instead.
  Button& button = kit::TextButton(collect, StepName(index), foot, Tone::kVideo, "");
  kit::Art(kit::FaceOf(button), kit::kVideoIcon, at::Centre(0, 0, 58, 58));
  kit::Pulse(button.node());

  Node& coins = kit::Art(cell, CoinHeap(index), at::Top(0, 82 + 8 * place, 162, 135)).node();
  // The prize comes from the shared reward table, which must hold a value for each index below
  // kLadderSteps.
  kit::Text(cell, std::to_string(Shared<RewardTables>().FreeRewardCoinValue[index]),
            at::Bottom(0, -148, 140, 48), theme::kName.Sized(40));
  Node& collected = kit::Art(cell, "Icons/Done", foot).node();
  kit::PopIn(collected);
  return {.coins = coins,
          .collect = collect,
          .locked = kit::Art(cell, "Icons/Lock", at::Bottom(0, -74, 72, 72)).node(),
          .collected = collected};
}

void BuildLadder(Node& room, FreeCoinScript::View& view) {
  view.PopupMain = room.AddChild("Ladder", at::Fill());
  // Steps are added in index order, so a position in view.steps is the index that the name and the
  // prize were made from.
  for (int index = 0; index < kLadderSteps; ++index) view.steps.push_back(BuildStep(*view.PopupMain, index));

  // The reset countdown is a child of the ladder, so it disappears with it when the ladder is
  // hidden.
  view.ResetRelated = view.PopupMain->AddChild("Reset", at::TopRight(-240, 34, 470, 64));
  kit::Text(*view.ResetRelated, "Resets in", at::Left(86, 0, 160, 44), theme::kBodyInk.Sized(32));
  view.ResetTimeTxt = BuildCountdown(*view.ResetRelated, at::Right(-146, 0, 284, 64), 34);
}

/// What a player who is not yet up to the ladder sees of it.
Node& BuildLadderPreview(Node& room) {
  Node& well = kit::Panel(room, "UI/PaperWell", at::Fill(8, 84, 8, 12));
  kit::Art(well, CoinHeap(4), at::Left(220, -6, 384, 320));
  kit::Art(well, "Icons/Lock", at::Right(-230, -100, 110, 110));
  kit::Text(well, "Reach level " + std::to_string(FreeCoinScript::kLadderLevel), at::Right(-230, 0, 400, 64),
            theme::kInk.Sized(52));
  kit::Text(well, "to climb five steps of ever larger prizes", at::Right(-230, 88, 400, 100),
            theme::kBodyInk);
  return well;
}

}  // namespace

void BuildFreeCoins(const HomeLayout& home) {
  const kit::TitledPopup dialog = kit::Dialog(*home.screen, "FreeCoinsScreen", "Free Coins", {980, 1290});
  Spotlight(home.coins, dialog.popup);
  Node& paper = dialog.content;

  // One box for both buttons keeps them level across the two cards.
  const Box foot = at::Bottom(0, -98, 372, 132);
  const Offer gift = BuildOffer(paper, -220, "Rare", "Every 3 hours", "Icons/Gift");
  const Offer video = BuildOffer(paper, 220, "Epic", "Watch a video", CoinHeap(2));
  Button& claim = kit::TextButton(gift.card, "ClaimFreeCoins", foot, Tone::kGo, "Claim");
  Button& watch = kit::TextButton(video.card, "WatchForCoins", foot, Tone::kReward, "Free", kit::kVideoIcon);
  // The countdown is centred almost where the claim button is, -102 against -98, so the two are
  // alternatives for the same spot.
  Label& timer = BuildCountdown(gift.card, at::Bottom(0, -102, 372, 108), 44);

  // TimerObj is the label's parent, the well made by BuildCountdown, so that the clock and the
  // digits can be shown or hidden together.
  FreeCoinScript::View view{.popup = dialog.popup,
                            .badge = home.free_coins.badge,
                            .gift = gift.picture,
                            .ClaimBtn = claim.node(),
                            .TimerObj = timer.node().parent(),
                            .timer = timer,
                            .Freecoinstartpartical = video.picture};
  Node& room = paper.AddChild("LadderRoom", at::BottomStrip(0, 500));
  kit::Text(room, "Reward Ladder", at::TopLeft(196, 34, 360, 60),
            theme::kInk.Sized(48).Aligned(Align::kLeft));
  // The preview and the ladder occupy the same room, and the script gets a handle to each.
  view.PopupFreeCoins = BuildLadderPreview(room);
  BuildLadder(room, view);

  // The view is moved away here, so the code below works with the local references and with the
  // room.
  auto& script = dialog.popup.node().Add<FreeCoinScript>(std::move(view));
  home.free_coins.button->OnClick(script, &FreeCoinScript::CheckPopupUsed);
  home.coins.button->OnClick(script, &FreeCoinScript::CheckPopupUsed);
  claim.OnClick(script, &FreeCoinScript::claimbtn);
  watch.OnClick(script, &FreeCoinScript::WatchVideoFreeCoins);
  for (int index = 0; index < kLadderSteps; ++index) {
    // The view's steps hold the collect panel but not its button, hence the search by name. The
    // handler takes the step counted from 1, as the names do: index 0 passes 1.
    room.Find(StepName(index))
        ->Get<Button>()
        ->OnClick(script, &FreeCoinScript::WatchVideoFreeReward, index + 1);
  }
}

}  // namespace carrom
