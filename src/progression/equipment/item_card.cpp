/*
 * Draws one item by asking the inventory again at each refresh, keeping only the item, the offer
 * on show and the running count. `Show` draws the fixed parts and then calls `Refresh`, which
 * draws the lock and the progress. Both kinds of refresh end in `DrawWithOffer`, which sets the
 * offer that the statistics and the foot are drawn from. `Upgrade` changes the inventory first and
 * animates afterwards.
 */
#include "progression/equipment/item_card.h"

#include "progression/achievements/achivements.h"
#include "progression/achievements/play_mode_achivment.h"
#include "progression/equipment/progress_bar.h"
#include "progression/equipment/rarity_pictures.h"
#include "progression/shop/ui_chest_pop_up.h"
#include "shell/audio/audio_ref.h"
#include "shell/data/number_text.h"
#include "shell/data/wallet.h"

namespace carrom {
namespace {

constexpr Color kLockedTint = Color::Hex(0x8C86A0);

bool IsPower(Item item) { return item.kind == ItemKind::kPower; }

/// How a locked item is won.
std::string HintFor(Item item) {
  if (IsPower(item)) return item == inventory::PowerInProgress() ? "Points to unlock:" : "Unlock";
  return (item.kind == ItemKind::kStriker ? "Pieces in chests from\n" : "") + EntryOf(item).arena;
}

/// What stands in place of the bar; empty when there is progress to show.
std::string RemarkFor(Item item) {
  if (inventory::IsOwned(item)) {
    if (item.kind == ItemKind::kStriker) return inventory::CanRise(item) ? "" : "Max Level";
    return "Owned";
  }
  // The test of the index keeps `index - 1` valid. If power 3 is in progress, power 5 is told to
  // wait for power 4.
  const bool waits_its_turn = IsPower(item) && item.index > 0 && item != inventory::PowerInProgress();
  return waits_its_turn ? "after " + EntryOf(Item::Power(item.index - 1)).name : "";
}

}  // namespace

void ItemCard::Show(Item item) {
  item_ = item;
  DrawIdentity();
  Refresh();
}

void ItemCard::Refresh() {
  DrawLock();
  DrawProgress();
}

// Does not ask for an offer, so the bar shows even when the pieces would cover an upgrade.
void ItemCard::RefreshWithoutOffer() {
  DrawLock();
  DrawWithOffer(std::nullopt);
}

void ItemCard::CountUp(int from, Progress to) {
  // Two counts at once would both write to the same bar and text.
  counting_.Stop();
  counting_ = Play(CountProgress(view_.bar, from, to, kCountSeconds));
}

// `inventory::Upgrade` returns nothing both without an offer and without the coins. The card looks
// at the offer and the wallet itself to tell the two apart, and opens the popup only for missing
// coins.
std::optional<PowerGrant> ItemCard::Upgrade() {
  PlayClick();
  const std::optional<UpgradeOffer> offer = inventory::OfferUpgrade(item_.index);
  if (!offer) return std::nullopt;
  if (!wallet::CanAfford(Money::Coins(offer->price))) {
    UIChestPopUp::Instance->ShowCoindiamondPopup(offer->price);
    return std::nullopt;
  }
  const std::optional<PowerGrant> grant = inventory::Upgrade(item_.index);
  if (!grant) return std::nullopt;
  UpgradeFillImageDisplay();
  PlayModeAchivment::Achiv17Method();
  Achivements::Refresh();
  return grant;
}

void ItemCard::UpgradeFillImageDisplay() {
  RefreshWithoutOffer();
  view_.animator->SetTrigger("Upgrade");
  // At the highest level the remark has replaced the bar, so there is nothing to count.
  if (!inventory::CanRise(item_)) return;
  const auto [held, needed] = inventory::ProgressOf(item_);
  // Counts the pieces left after the payment, at most to a full bar; the closing `Refresh` then
  // brings up the next offer if they cover it. With 60 held and 10 to unlock, the first upgrade
  // takes 25 and leaves 35, which is just what the second needs.
  counting_ = Play(CountProgress(view_.bar, 0, {std::min(held, needed), needed}, kCountSeconds).Then([this] {
    Refresh();
  }));
}

void ItemCard::DrawIdentity() const {
  const CatalogueEntry& entry = EntryOf(item_);
  view_.picture->picture = entry.picture;
  view_.heading->text = IsPower(item_) ? "Power " + std::to_string(item_.index + 1) : NameOf(entry.rarity);
  view_.name->text = entry.name;
  if (!IsPower(item_)) DrawRarity();
}

void ItemCard::DrawRarity() const {
  // The root of the bar must carry an `Image`, since the result is dereferenced at once.
  Image& track = *view_.bar.root->Get<Image>();
  view_.window->picture = RarityPicture(kCardWindow, item_);
  if (item_.kind == ItemKind::kStriker) {
    view_.stand->picture = ShooterselectedstandImage(item_.index);
    track.picture = ShooterselectedstandImageFillBg(item_.index);
    view_.stats_ground->picture = ShooterForceFillBg(item_.index);
  } else {
    view_.stand->picture = MarbleselectedstandImage(item_.index);
    track.picture = MarbleselectedstandImageFillbg(item_.index);
  }
}

void ItemCard::DrawLock() const {
  const bool owned = inventory::IsOwned(item_);
  // Only the picture is tinted, and a card with `dims_locked` off keeps it white even when locked.
  view_.picture->color = owned || !dims_locked ? kWhite : kLockedTint;
  view_.lock->SetActive(!owned);
  view_.hint->node().parent()->SetActive(!owned);
  if (!owned) view_.hint->text = HintFor(item_);
  if (view_.stats_ground) view_.stats_ground->node().SetActive(owned);
}

void ItemCard::DrawProgress() {
  // `OfferUpgrade` takes the index of a striker; that of a power or a puck set would name an
  // unrelated striker. Asking can also store the drawn statistic, so this drawing may write.
  DrawWithOffer(item_.kind == ItemKind::kStriker ? inventory::OfferUpgrade(item_.index) : std::nullopt);
}

void ItemCard::DrawWithOffer(std::optional<UpgradeOffer> offer) {
  // A count still running would go on overwriting the bar drawn below. The offer is stored before
  // the two calls because both read it.
  counting_.Stop();
  offer_ = offer;
  DrawStats();
  DrawFoot();
}

void ItemCard::DrawStats() const {
  if (item_.kind == ItemKind::kPuckSet) return;
  // A match is played with a striker and a power together, so the card's item is paired with the
  // selected one of the other kind.
  const Item striker = IsPower(item_) ? inventory::Selected(ItemKind::kStriker) : item_;
  const Item power = IsPower(item_) ? item_ : inventory::Selected(ItemKind::kPower);
  view_.stats.Show(inventory::StatsOf(striker), inventory::StatsOf(power),
                   offer_ ? std::optional(offer_->raises) : std::nullopt);
}

// An offer exists only while the striker can rise, when the remark is empty, so button and remark
// never show together. An owned power has the remark "Owned", which hides the bar, but the remark
// is hidden too and leaves the room to the statistics.
void ItemCard::DrawFoot() const {
  const std::string remark = RemarkFor(item_);
  const bool stats_take_its_place = IsPower(item_) && inventory::IsOwned(item_);
  view_.remark->text = remark;
  view_.remark->node().parent()->SetActive(!remark.empty() && !stats_take_its_place);
  view_.bar.root->SetActive(remark.empty() && !offer_);
  ShowProgress(view_.bar, inventory::ProgressOf(item_));
  if (item_.kind != ItemKind::kStriker) return;

  view_.upgrade->node().SetActive(offer_.has_value());
  if (offer_) kit::CaptionOf(*view_.upgrade).text = Grouped(offer_->price);
  // The box is hidden on a locked striker and at the highest level, so the numbers shown run from
  // 1 to 5.
  view_.level->node().parent()->SetActive(inventory::CanRise(item_));
  view_.level->text = std::to_string(inventory::UpgradesOf(item_.index) + 1);
}

}  // namespace carrom
