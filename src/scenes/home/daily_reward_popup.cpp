/*
 * Builds the daily reward dialog: a cell for each day, and under them a sum of what the player
 * has, the reward and the total. Each cell is made with the marks of all its states, and handles
 * to them go into a view. The view is then moved into a PopupReward on the node of the popup, and
 * the claim buttons are bound to that component last, once it exists.
 */
#include "progression/daily/popup_reward.h"
#include "progression/reward_tables.h"
#include "scenes/home/reward_parts.h"
#include "scenes/home/rewards.h"
#include "shell/ui/flourishes.h"

namespace carrom {
namespace {

constexpr int kLastDay = kDailyRewardDays - 1;

/// Two rows of three, and the last day across the whole width below them.
Box CellBox(int day) {
  constexpr Vec2 kPitch{290, 304};
  const auto [row, column] = std::div(day, 3);
  const float y = 222 + static_cast<float>(row) * kPitch.y;
  // Its width of 862 matches the row above: the outer cells are centred at 290 to each side and
  // reach 141 further, to 431.
  if (day == kLastDay) return at::Top(0, y, 3 * kPitch.x - 8, kPitch.y - 4);
  return at::Top(static_cast<float>(column - 1) * kPitch.x, y, kPitch.x - 8, kPitch.y - 4);
}

RewardItem1 BuildCell(Node& paper, int day) {
  // Picks the heap of coins by day; the first two days share one, and so do the next two.
  constexpr std::array<int, kDailyRewardDays> kHeaps{0, 0, 1, 1, 2, 3, 4};
  const bool grand = day == kLastDay;

  Node& cell = kit::Panel(paper, grand ? "UI/CardEpic" : "UI/CardRare", CellBox(day));
  // Each cell comes 0.05 seconds after the one before, so the last one starts at 0.4.
  kit::PopIn(cell, 0.1f + 0.05f * static_cast<float>(day));
  // Both grounds fill the cell and are added before the coins and the texts, so they change the
  // look of the card without covering what is on it.
  Node& collected = kit::Panel(cell, "UI/CardStandard", at::Fill());
  Node& today = kit::Panel(cell, "UI/CardLegendary", at::Fill());
  Node& glow = today.AddChild("Glow", at::Fill(14, 14, 14, 28));
  // The rays are 330 across in a cell of 282, and would spill over its frame if they were not cut
  // off here. The twinkles hang outside this node.
  glow.clips = true;
  kit::Pulse(kit::Rays(glow, grand ? at::Centre(0, 0, 800, 800) : at::Centre(0, 0, 330, 330), kWhite));
  kit::Twinkles(today, at::Fill(30), 4);

  kit::Art(cell, CoinHeap(kHeaps[day]), grand ? at::Centre(0, -16, 312, 260) : at::Centre(0, -18, 216, 180));
  // The fields are filled in order, so the tick and the lock are added after the texts and lie
  // over them. The field named Chest gets the highlighted ground for today.
  RewardItem1 item{
      .TextDay = kit::Text(cell, "", grand ? at::Left(160, -10, 220, 80) : at::Top(0, 40, 180, 48),
                           theme::kName.Sized(grand ? 64 : 38)),
      .TextValue = kit::Text(cell, "", grand ? at::Right(-160, -10, 240, 100) : at::Bottom(0, -56, 220, 56),
                             theme::kTitle.Sized(grand ? 84 : 48)),
      .Check = kit::Art(cell, "Icons/Done", at::Centre(0, -10, 120, 120)).node(),
      .Chest = today,
      .Locked = kit::Art(cell, "Icons/Lock", at::TopRight(-38, 40, 56, 56)).node(),
      .Collected = collected};
  // Needs an entry in the table for every day that has a cell.
  item.SetValue(Shared<RewardTables>().daily_coins[day]);
  return item;
}

/// One term of the sum under the days.
Label& BuildTerm(Node& sum, float x, std::string caption, Color color) {
  kit::Text(sum, std::move(caption), at::Centre(x, -34, 240, 36), theme::kBodyInk.Sized(30));
  // The coin takes up x - 112 to x - 56 and the amount x - 52 to x + 112, so the pair is centred
  // on x with a gap of 4.
  kit::Art(sum, kit::kCoinIcon, at::Centre(x - 84, 20, 56, 56));
  return kit::Text(sum, "", at::Centre(x + 30, 20, 164, 56), theme::kInk.Sized(46).Colored(color));
}

}  // namespace

void BuildDailyReward(const HomeLayout& home) {
  const kit::TitledPopup dialog = kit::Dialog(*home.screen, "DailyReward", "Daily Reward", {980, 1470});
  // With the close button hidden, the claim buttons are what this layout offers for leaving the
  // dialog.
  dialog.close.node().Hide();
  Node& paper = dialog.content;
  kit::Text(paper, "Come back every day for more!", at::Top(0, 24, 800, 56), theme::kBodyInk.Sized(40));

  Node& sum = kit::Panel(paper, "UI/PaperWell", at::Bottom(0, -234, 856, 136));
  // The signs stand at 142 to either side, halfway between terms that are 284 apart.
  kit::Text(sum, "+", at::Centre(-142, 18, 40, 56), theme::kInk.Sized(48));
  kit::Text(sum, "=", at::Centre(142, 18, 40, 56), theme::kInk.Sized(48));
  PopupReward::View view{.popup = dialog.popup,
                         ._VirtualCurrencyText = BuildTerm(sum, -284, "You have", theme::kPlum),
                         ._CurrentDayValue = BuildTerm(sum, 0, "Reward", Color::Hex(0x2C8A1E)),
                         ._TotalValueTxt = BuildTerm(sum, 284, "Total", theme::kPlum)};
  // Added in the order of the days, so that the place in the list is the day, counted from 0.
  for (int day = 0; day <= kLastDay; ++day) view.RewardItems.push_back(BuildCell(paper, day));

  Node& host = dialog.popup.node();
  // The view is moved away here, so it has to be complete by now and must not be used below.
  auto& reward = host.Add<PopupReward>(std::move(view));
  const ClaimButtons buttons = BuildClaimButtons(paper, "ClaimDaily", "Claim");
  buttons.plain.OnClick(reward, &PopupReward::ClaimX1);
  buttons.doubled.OnClick(reward, &PopupReward::ClaimX2);

  // On the host, so that it plays on when the popup has gone.
  Node& fountain = kit::CoinFountain(host, at::Centre(0, 0, 0, 0));
  reward.Claimed.Subscribe(fountain, [&fountain] { fountain.Show(); });
}

}  // namespace carrom
