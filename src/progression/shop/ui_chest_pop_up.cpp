/*
 * Fills and opens the home screen's small popups and carries out the purchases made in them. Two
 * fields tie an offer to its acceptance: shown_chest_ holds the chest whose price is refreshed and
 * bought, and TotalDiamond the size of the exchange on offer. Prices are checked again when the
 * diamonds are spent, since the balance can change while a popup is open. A watched video raises a
 * flag that OnUpdate lowers and counts.
 */
#include "progression/shop/ui_chest_pop_up.h"

#include <fmt/format.h>

#include "chests/chest_controll.h"
#include "progression/equipment/inventory.h"
#include "progression/equipment/rarity_pictures.h"
#include "progression/shop/exchange.h"
#include "shell/audio/audio_ref.h"
#include "shell/data/number_text.h"
#include "shell/data/wallet.h"
#include "shell/services/rewarded_video.h"
#include "shell/ui/toast_message.h"

namespace carrom {
namespace {

std::string HowToWin(Item item) {
  const CatalogueEntry& entry = EntryOf(item);
  if (item.kind == ItemKind::kPower)
    return fmt::format("Unlocks in its turn, with\n{} power points.", entry.to_unlock);
  return fmt::format("Collect {} pieces in chests from\n{}", entry.to_unlock, entry.arena);
}

void OpenWith(const UIChestPopUp::ItemView& view, Item item) {
  view.picture->picture = EntryOf(item).picture;
  view.name->text = EntryOf(item).name;
  view.hint->text = HowToWin(item);
  view.popup->Open();
}

void TellShortfall(double coins) {
  PlaySound("Refusal");
  // Rounded up, so that a shortage of a fraction of a coin is not told as 0.
  ShowToast("Not enough coins. You need " + Abbreviated(std::ceil(coins)) + " more.");
}

}  // namespace

void UIChestPopUp::OnCreate() {
  if (!Instance) Instance = this;
  OnVideoReward(VideoPurpose::WatchVideoFreeDiamond, *this, &UIChestPopUp::AddWatchVideoFreeDiamond);
}

void UIChestPopUp::OnUpdate() {
  if (std::exchange(WVFCoins, false)) CountVideo();
  ShowRest();
  // A reward on its way may yet cover the price.
  if (view_.GenericPopUp2.popup->IsOpen()) ShowChestPrice();
}

void UIChestPopUp::ShowGenericPopUp1(Item item, std::string header) {
  const ItemView& view = view_.GenericPopUp1;
  view.header->text = std::move(header);
  view.window->picture = RarityPicture(kCardWindow, item);
  view.rarity->text = NameOf(EntryOf(item).rarity);
  // Hides the parent and not just the bars, because the bars sit on a background of their own.
  view.stats.root->parent()->SetActive(item.kind == ItemKind::kStriker);
  view.stats.Show(inventory::StatsOf(item));
  OpenWith(view, item);
}

void UIChestPopUp::ShowPowerPopUp(int No) {
  view_.PowerPopUp.stats.Show(inventory::StatsOf(inventory::Selected(ItemKind::kStriker)),
                              inventory::StatsOf(Item::Power(No)));
  OpenWith(view_.PowerPopUp, Item::Power(No));
}

void UIChestPopUp::ShowGenericPopUp2(int No) {
  const ChestRecord& chest = BoughtChest(No);
  const ChestView& view = view_.GenericPopUp2;
  // Must be set before ShowChestPrice, which looks the price up by it.
  shown_chest_ = No;
  view.Popup2HeaderTxt->text = chest.title;
  view.GenericPopUp2Chestimage->picture = chest.closed;
  view.Popup2CoinText->text = fmt::format("Up to {}", chest.Coins._Max);
  // The chest needs a diamond range and, below, a guaranteed rarity: value() throws on an empty
  // optional.
  view.Popup2DiamondText->text = fmt::format("Up to {}", chest.diamond.value()._Max);
  view.Popup2BlueTicketText->text = fmt::format("x{} - {} Pieces", chest.pieces._Min, chest.pieces._Max);
  view.GenericPopUp2Guaranted.icon->picture = GurantedSprite(chest.guaranteed.value());
  view.GenericPopUp2Guaranted.amount->text = NameOf(chest.guaranteed.value()) + " Pieces";
  ShowChestPrice();
  view.popup->Open();
}

void UIChestPopUp::ShowChestPrice() {
  const ChestView& view = view_.GenericPopUp2;
  const int price = Popup2BtnCoinvalue[shown_chest_];
  // With a price of 250 and 200 diamonds, 50 are missing and the button is off; at 0 or less it is
  // on.
  const int missing = price - wallet::Diamonds();
  view.Popup2BtnCoinText->text = std::to_string(price);
  view.GenericPopUp2ChestBtn->SetInteractable(missing <= 0);
  view.shortage->text = missing > 0 ? DiamondShortage(missing) : "Opens at once";
}

void UIChestPopUp::ShooterChestClaimBtnMethod(int No) {
  const Popup& popup = *view_.GenericPopUp2.popup;
  // Shown but no longer open means closing. A press in that time must not buy a second chest,
  // while a purchase made without the popup goes through.
  const bool is_leaving = popup.IsShown() && !popup.IsOpen();
  if (is_leaving || !wallet::Spend(Money::Diamonds(Popup2BtnCoinvalue.at(No)))) return;
  // The delay is read before the popup is told to close; afterwards IsOpen would no longer tell
  // that there is a closing to wait for.
  ChestControll::Instance->SelectedPurchaseChestDisplay(No, popup.IsOpen() ? Popup::kCloseSeconds : 0);
  OnHidePopUp2();
}

void UIChestPopUp::ShowCoindiamondPopup(double Value) {
  // Expects Value to exceed the coins in hand. For 5000 with 1500 coins, 4 diamonds are offered
  // for 4000 coins; a player with 3 diamonds is told that 3500 coins are missing.
  const std::optional<int> diamonds = DiamondsToCover(Value, wallet::Coins(), wallet::Diamonds());
  if (!diamonds) return TellShortfall(Value - wallet::Coins());
  TotalDiamond = *diamonds;
  view_.CoinDiamondPopup.coins->text = fmt::format("{:.0f}", totalCoin());
  view_.CoinDiamondPopup.diamonds->text = std::to_string(TotalDiamond);
  view_.CoinDiamondPopup.popup->Open();
}

// Widened before multiplying, as an int would overflow from about 2.1 million diamonds on.
double UIChestPopUp::totalCoin() const { return static_cast<double>(TotalDiamond) * kCoinsPerDiamond; }

void UIChestPopUp::BuyCoinDiamodValue() {
  // Coins are credited only once the diamonds are taken, and Spend can still refuse if they have
  // gone since the offer.
  if (TotalDiamond > 0 && wallet::Spend(Money::Diamonds(TotalDiamond))) {
    wallet::Credit(Money::Coins(totalCoin()));
    PlaySound("Coin");
  }
  // Ends the offer, so another press while the popup closes takes nothing.
  TotalDiamond = 0;
  CoindiamonOnHidePopUp();
}

}  // namespace carrom
