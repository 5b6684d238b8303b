/*
 * Draws the popup for one slot from the slot's state, the chest's record and the wallet. Show
 * reads all of it afresh and the view stores no state of its own, so calling it again brings an
 * open popup up to date. Rows are centred only after their cells have been shown or hidden,
 * because hidden cells take no place.
 */
#include "chests/popup_view.h"

#include <fmt/core.h>

#include "chests/chest_slots.h"
#include "chests/time_text.h"
#include "shell/data/number_text.h"
#include "shell/data/wallet.h"

namespace carrom {
namespace {

constexpr Color kTooDear = Color::Hex(0xFF7B8A);

/// Sets the shown children of `row`, which are all of one width, side by side about its middle.
void CentreShown(const Node& row) {
  constexpr float kGutter = 20;
  const auto shown = std::ranges::count_if(row.children(), [](const auto& cell) { return cell->IsActive(); });
  // Places run in steps of one about zero: three cells 100 wide stand at -120, 0 and 120, and two
  // at -60 and 60.
  float place = -static_cast<float>(shown - 1) / 2;
  for (const auto& cell : row.children()) {
    if (cell->IsActive()) cell->SetPosition({place++ * (cell->Size().x + kGutter), 0});
  }
}

/// The offer for a locked chest, which depends on how many others are unlocking.
ChestOffer checkAnyParellelAndAnother() {
  const int unlocking = chest_slots::CountUnlocking();
  // No other chest unlocking gives kStart, one gives kParallel, and two reach the limit and give
  // kAnotherChest.
  if (unlocking == 0) return ChestOffer::kStart;
  return unlocking < chest_slots::kMostUnlocking ? ChestOffer::kParallel : ChestOffer::kAnotherChest;
}

}  // namespace

ChestOffer OfferFor(int slot) {
  const SlotState state = chest_slots::StateOf(slot);
  if (state == SlotState::kReady) return ChestOffer::kOpen;
  if (state != SlotState::kUnlocking) return checkAnyParellelAndAnother();
  // A skip is offered only while it can be used in full: at 5400 seconds left the video skips, at
  // 5399 it opens the chest.
  return chest_slots::SecondsLeft(slot) >= chest_slots::kSkipSeconds ? ChestOffer::kSkip
                                                                     : ChestOffer::kOpenByVideo;
}

void ChestPopupView::Show(int slot) const {
  const StoredChest stored = chest_slots::ChestIn(slot);
  const ChestRecord& chest = WonChest(stored.table_id, stored.kind);
  ChestHeaderImage->picture = chest.closed;
  ChestHeaderTxt->text = stored.table_name;
  ChestTypeText->text = chest.title;
  ChestCoinText->text = fmt::format("Up To {}", chest.GetCoinValue());
  ChestDiamondText->text = fmt::format("Up To {}", chest.GetDiamondValue());
  ChestBlueTicketText->text =
      fmt::format("x{}-{} Pieces", chest.GetPiecesMinValue(), chest.GetPiecesMaxValue());
  GetDisplayCoinDiamondObjMain(chest);

  const bool locked = chest_slots::StateOf(slot) == SlotState::kLocked;
  const int left = chest_slots::SecondsLeft(slot);
  unlock_time->text = GetStringTime(GetTime(stored.kind));
  // The guarantee shows only while the chest is locked; afterwards the time left appears in the
  // row instead.
  GurantedDataDisplayAndUsed(locked ? chest.guaranteed : std::nullopt);
  UnlockingTakesObj->SetActive(!locked);
  // A locked chest has its full time here, but the node that shows it is hidden.
  time_left->text = left > 0 ? fmt::format(" {} ", GetStringTime(left)) : "Ready!";
  CentreShown(*facts);

  ShowOffer(OfferFor(slot));
  ShowPrice(chest_slots::OpenNowPrice(slot));
}

void ChestPopupView::GetDisplayCoinDiamondObjMain(const ChestRecord& chest) const {
  DiamondObjMain->SetActive(chest.diamond.has_value());
  CentreShown(*rewards);
}

void ChestPopupView::GurantedDataDisplayAndUsed(std::optional<Rarity> guaranteed) const {
  GuaranteedObj->SetActive(guaranteed.has_value());
  // The seal and text keep their old values, which the hidden node does not show.
  if (!guaranteed) return;
  guaranteed_seal->picture = GurantedSprite(*guaranteed);
  guaranteed_text->text = NameOf(*guaranteed) + " Pieces";
}

void ChestPopupView::ShowOffer(ChestOffer offer) const {
  // Just one offer is active, found by its value, so `offers` must follow the order of ChestOffer.
  for (std::size_t each = 0; each < offers.size(); ++each)
    offers[each]->SetActive(each == static_cast<std::size_t>(offer));
  OpenNowBtnUsed->SetActive(offer != ChestOffer::kOpen);
}

void ChestPopupView::ShowPrice(int diamonds) const {
  // Positive only when the wallet falls short: a price of 30 with 12 diamonds leaves 18 missing.
  // Otherwise the colour and the shortage text are reset, so nothing lingers from an earlier draw.
  const int missing = diamonds - wallet::Diamonds();
  ChestOpenNowDimondValueText->text = std::to_string(diamonds);
  ChestOpenNowDimondValueText->color = missing > 0 ? kTooDear : kWhite;
  shortage->text = missing > 0 ? DiamondShortage(missing) : "";
}

}  // namespace carrom
