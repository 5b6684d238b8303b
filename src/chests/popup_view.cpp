#include "chests/popup_view.h"

#include <fmt/core.h>

#include "chests/chest_slots.h"
#include "chests/time_text.h"
#include "shell/data/wallet.h"

namespace carrom {
namespace {

constexpr Color kTooDear = Color::Hex(0xFF7B8A);

int Whole(float amount) { return static_cast<int>(amount); }

/// Sets the shown children of `row`, which are all of one width, side by side about its middle.
void CentreShown(const Node& row) {
  constexpr float kGutter = 20;
  const auto shown = std::ranges::count_if(row.children(), [](const auto& cell) { return cell->IsActive(); });
  float place = -static_cast<float>(shown - 1) / 2;
  for (const auto& cell : row.children()) {
    if (cell->IsActive()) cell->SetPosition({place++ * (cell->Size().x + kGutter), 0});
  }
}

}  // namespace

ChestOffer OfferFor(int slot) {
  using namespace chest_slots;
  const SlotState state = StateOf(slot);
  if (state == SlotState::kReady) return ChestOffer::kOpen;
  if (state == SlotState::kUnlocking)
    return SecondsLeft(slot) >= kSkipSeconds ? ChestOffer::kSkip : ChestOffer::kOpenByVideo;
  const int unlocking = CountUnlocking();
  if (unlocking == 0) return ChestOffer::kStart;
  return unlocking < kMostUnlocking ? ChestOffer::kParallel : ChestOffer::kAnotherChest;
}

void ChestPopupView::Show(int slot) const {
  const StoredChest stored = chest_slots::ChestIn(slot);
  const ChestRecord& chest = WonChest(stored.table_id, stored.kind);
  ChestHeaderImage->picture = chest.closed;
  ChestHeaderTxt->text = stored.table_name;
  ChestTypeText->text = chest.title;
  unlock_time->text = GetStringTime(GetTime(stored.kind));
  ShowRewards(chest);
  ShowFacts(slot, chest);
  ShowOffers(slot);
}

void ChestPopupView::ShowRewards(const ChestRecord& chest) const {
  ChestCoinText->text = fmt::format("Up To {}", Whole(chest.Coins._Max));
  DiamondObjMain->SetActive(chest.diamond.has_value());
  if (chest.diamond) ChestDiamondText->text = fmt::format("Up To {}", Whole(chest.diamond->_Max));
  ChestBlueTicketText->text =
      fmt::format("x{}-{} Pieces", Whole(chest.pieces._Min), Whole(chest.pieces._Max));
  CentreShown(*rewards);
}

void ChestPopupView::ShowFacts(int slot, const ChestRecord& chest) const {
  const bool started = chest_slots::StateOf(slot) != SlotState::kLocked;
  GuaranteedObj->SetActive(chest.guaranteed && !started);
  if (chest.guaranteed) {
    guaranteed_seal->picture = GurantedSprite(*chest.guaranteed);
    guaranteed_text->text = NameOf(*chest.guaranteed) + " Pieces";
  }
  UnlockingTakesObj->SetActive(started);
  const int left = chest_slots::SecondsLeft(slot);
  time_left->text = left > 0 ? fmt::format(" {} ", GetStringTime(left)) : "Ready!";
  CentreShown(*facts);
}

void ChestPopupView::ShowOffers(int slot) const {
  const ChestOffer offer = OfferFor(slot);
  for (std::size_t each = 0; each < offers.size(); ++each)
    offers[each]->SetActive(each == static_cast<std::size_t>(offer));
  OpenNowBtnUsed->SetActive(offer != ChestOffer::kOpen);
  const int price = chest_slots::OpenNowPrice(slot);
  ChestOpenNowDimondValueText->text = std::to_string(price);
  ChestOpenNowDimondValueText->color = wallet::CanAfford(Money::Diamonds(price)) ? kWhite : kTooDear;
}

}  // namespace carrom
