/*
 * Fills in and animates a single card from a `CardReward`. `SetUp` comes first and leaves the card
 * hidden: without an `item` handle it hands over to `ShowMoney`, otherwise it fills in the pieces.
 * `Reveal` then brings the root back and picks its clip from the reward it is given, which should
 * be the one that `SetUp` had.
 */
#include "chests/reward_card.h"

#include <algorithm>

#include "shell/data/number_text.h"

namespace carrom {
namespace {

using Kind = CardReward::Kind;

struct MoneyLook {
  std::string_view name;
  std::string_view icon;
  Rarity colour;
  std::array<int, 4> heaps_from;  ///< The least amounts of the four larger heaps.
};

const MoneyLook& LookOf(Kind kind) {
  static constexpr MoneyLook kCoins{"Coins", kit::kCoinIcon, Rarity::kLegendary, {150, 600, 2500, 10'000}};
  static constexpr MoneyLook kDiamonds{"Diamonds", kit::kDiamondIcon, Rarity::kRare, {3, 8, 20, 60}};
  // Every kind but coins gets the diamonds' look, so `kNothing` has to be ruled out before the
  // call.
  return kind == Kind::kCoins ? kCoins : kDiamonds;
}

Color GlowOf(CardReward reward) {
  constexpr std::array<Color, kRarityCount> kByRarity{Color::Hex(0xCFE6F5), Color::Hex(0x5CC4FF),
                                                      Color::Hex(0xCE8BFF), Color::Hex(0xFFD54A)};
  const Rarity colour = reward.IsPieces()               ? EntryOf(reward.item()).rarity
                        : reward.kind == Kind::kNothing ? Rarity::kEpic
                                                        : LookOf(reward.kind).colour;
  return kByRarity[static_cast<std::size_t>(colour)];
}

}  // namespace

void MoneyFace::Show(CardReward reward) const {
  const MoneyLook& look = LookOf(reward.kind);
  // Counts the thresholds that the amount has reached, from 0 to 4: 600 coins reach 150 and 600,
  // which gives heap 2, while 149 give heap 0.
  const auto size = std::ranges::upper_bound(look.heaps_from, reward.amount) - look.heaps_from.begin();
  heading->text = look.name;
  stand->picture = LoadPicture("UI/Card" + NameOf(look.colour));
  window->picture = LoadPicture("UI/CardWindow" + NameOf(look.colour));
  // The heading is part of the picture's name, so it has to be set first.
  heap->picture = LoadPicture("Heaps/" + heading->text, static_cast<int>(size));
  amount.icon->picture = LoadPicture(look.icon);
  amount.amount->text = Abbreviated(reward.amount);
}

void RewardCard::SetUp(CardReward reward) const {
  root->Hide();
  if (!item) return ShowMoney(reward);
  // The card stays hidden and keeps its earlier contents.
  if (!reward.IsPieces()) return;
  halo->color = GlowOf(reward);
  item->Show(reward.item());
  pieces->text = "x" + std::to_string(reward.amount);
  unlocked->Hide();
}

void RewardCard::ShowMoney(CardReward reward) const {
  const bool pays = reward.kind != Kind::kNothing;
  halo->color = GlowOf(reward);
  money.stand->node().SetActive(pays);
  if (pays) money.Show(reward);
  if (mystery) mystery->SetActive(!pays);
}

void RewardCard::Reveal(CardReward reward) const {
  // Coins glow in the legendary colour too, but only pieces can earn the grand clip.
  const bool precious = reward.IsPieces() && EntryOf(reward.item()).rarity >= Rarity::kEpic;
  root->Show();
  animator->SetTrigger(precious ? "GrandReveal" : "Reveal");
}

void RewardCard::PlayUnlock() const {
  if (item) item->PlayUnlock();
  effects->SetTrigger(unlock_clip);
}

}  // namespace carrom
