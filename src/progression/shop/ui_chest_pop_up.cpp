#include "progression/shop/ui_chest_pop_up.h"

#include <fmt/format.h>

#include "chests/chest_controll.h"
#include "progression/equipment/power_points.h"
#include "progression/shop/exchange.h"
#include "shell/audio/audio_ref.h"
#include "shell/data/wallet.h"
#include "shell/services/rewarded_video.h"

namespace carrom {
namespace {

std::string HowToWin(Item item) {
  const CatalogueEntry& entry = EntryOf(item);
  if (item.kind == ItemKind::kPower)
    return fmt::format("Unlocks in its turn, with\n{} power points.", entry.to_unlock);
  return fmt::format("Collect {} pieces in chests from\n{}", entry.to_unlock, entry.arena);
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
  if (view_.chest.popup->IsOpen()) ShowChestPrice();
}

void UIChestPopUp::ShowItem(Item item) {
  const CatalogueEntry& entry = EntryOf(item);
  const ItemView& view = item.kind == ItemKind::kPower ? view_.power : view_.item;
  view.picture->picture = entry.picture;
  view.name->text = entry.name;
  view.hint->text = HowToWin(item);
  if (item.kind == ItemKind::kPower) {
    view.stats.Show(inventory::StatsOf(inventory::Selected(ItemKind::kStriker)), inventory::StatsOf(item));
  } else {
    const bool is_striker = item.kind == ItemKind::kStriker;
    view.header->text = is_striker ? "Striker Info" : "Puck Info";
    view.window->picture = LoadPicture("UI/CardWindow" + NameOf(entry.rarity));
    view.rarity->text = NameOf(entry.rarity);
    view.stats.root->parent()->SetActive(is_striker);
    view.stats.Show(inventory::StatsOf(item));
  }
  view.popup->Open();
}

void UIChestPopUp::ShowGenericPopUp2(int No) {
  const ChestRecord& chest = BoughtChest(No);
  const ChestView& view = view_.chest;
  shown_chest_ = No;
  view.Popup2HeaderTxt->text = chest.title;
  view.GenericPopUp2Chestimage->picture = chest.closed;
  view.Popup2CoinText->text = fmt::format("Up to {}", chest.Coins._Max);
  view.Popup2DiamondText->text = fmt::format("Up to {}", chest.diamond.value()._Max);
  view.Popup2BlueTicketText->text = fmt::format("x{} - {} Pieces", chest.pieces._Min, chest.pieces._Max);
  view.GenericPopUp2Guaranted.icon->picture = GurantedSprite(chest.guaranteed.value());
  view.GenericPopUp2Guaranted.amount->text = NameOf(chest.guaranteed.value()) + " Pieces";
  ShowChestPrice();
  view.popup->Open();
}

void UIChestPopUp::ShowChestPrice() {
  const ChestView& view = view_.chest;
  const int price = Popup2BtnCoinvalue[shown_chest_];
  const int missing = price - wallet::Diamonds();
  kit::CaptionOf(*view.GenericPopUp2ChestBtn).text = std::to_string(price);
  view.GenericPopUp2ChestBtn->SetInteractable(missing <= 0);
  view.shortage->text = missing > 0
                            ? fmt::format("You need {} more diamond{}", missing, missing == 1 ? "" : "s")
                            : "Opens at once";
}

void UIChestPopUp::ShooterChestClaimBtnMethod(int No) {
  const Popup& popup = *view_.chest.popup;
  const bool is_leaving = popup.IsShown() && !popup.IsOpen();
  if (is_leaving || !wallet::Spend(Money::Diamonds(Popup2BtnCoinvalue.at(No)))) return;
  ChestControll::Instance->SelectedPurchaseChestDisplay(No, popup.IsOpen() ? Popup::kCloseSeconds : 0);
  OnHidePopUp2();
}

void UIChestPopUp::ShowCoindiamondPopup(double Value) {
  const std::optional<int> diamonds = DiamondsToCover(Value, wallet::Coins(), wallet::Diamonds());
  if (!diamonds) return;
  TotalDiamond = *diamonds;
  view_.exchange.coins->text = std::to_string(std::int64_t{TotalDiamond} * kCoinsPerDiamond);
  view_.exchange.diamonds->text = std::to_string(TotalDiamond);
  view_.exchange.popup->Open();
}

void UIChestPopUp::BuyCoinDiamodValue() {
  const int diamonds = std::exchange(TotalDiamond, 0);
  if (diamonds > 0 && wallet::Spend(Money::Diamonds(diamonds))) {
    wallet::Credit(Money::Coins(static_cast<double>(diamonds) * kCoinsPerDiamond));
    PlaySound("Coin");
  }
  CoindiamonOnHidePopUp();
}

}  // namespace carrom
