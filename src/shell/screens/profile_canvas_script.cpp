/*
 * Runs two shelves, frames and avatars, through the same static methods. An item's number is its
 * index among the offers, the prices and the owned flags alike, and `worn` holds the number in
 * use. Buying pays, stores the ownership and then goes on into Select, which stores the choice,
 * moves the mark and has the home profile redraw its portraits.
 */
#include "shell/screens/profile_canvas_script.h"

#include "engine/storage/json.h"
#include "progression/shop/ui_chest_pop_up.h"
#include "shell/audio/audio_ref.h"
#include "shell/data/keys.h"
#include "shell/data/number_text.h"
#include "shell/data/wallet.h"
#include "shell/screens/player_stats.h"

namespace carrom {
namespace {

std::vector<int> ReadPrices(const Json& list, std::size_t count) {
  std::vector<int> prices;
  for (const Json& price : list.Items(count)) prices.push_back(price.Int(0));
  return prices;
}

}  // namespace

ProfilePrices::ProfilePrices() {
  const Json file = LoadData("ProfilePrices");
  AllFramesCoinValue = ReadPrices(file["AllFramesCoinValue"], kFrameCount);
  AllAvtarCoinValue = ReadPrices(file["AllAvtarCoinValue"], kAvatarCount);
}

ProfileCanvasScript::ProfileCanvasScript(std::vector<Offer> frames, std::vector<Offer> avatars)
    : frames_{std::move(frames), Shared<ProfilePrices>().AllFramesCoinValue, keys::PlayerFramesPurchase,
              keys::PlayerFramesSelected},
      avatars_{std::move(avatars), Shared<ProfilePrices>().AllAvtarCoinValue, keys::PlayerAvtarPurchase,
               keys::PlayerAvtarSelected} {}

void ProfileCanvasScript::OnStart() {
  // Goes over pointers because a braced list of the shelves themselves would copy them.
  for (const Shelf* shelf : {&frames_, &avatars_}) {
    setAllcoinTxtMethod(*shelf);
    MarkWorn(*shelf);
    StarSetAllPrefsUSedFrameAvtar(*shelf);
  }
}

void ProfileCanvasScript::setAllcoinTxtMethod(const Shelf& shelf) {
  // Offers and prices are matched by position; at() throws if there are more offers than prices.
  for (int number = 0; const Offer& offer : shelf.offers)
    offer.CoinTxt->text = Grouped(shelf.prices.at(number++));
}

void ProfileCanvasScript::StarSetAllPrefsUSedFrameAvtar(const Shelf& shelf) {
  for (int number = 0; const Offer& offer : shelf.offers)
    offer.CoinObj->SetActive(!shelf.owned(number++).IsSet());
}

void ProfileCanvasScript::MarkWorn(const Shelf& shelf) {
  for (int number = 0; const Offer& offer : shelf.offers)
    offer.SelectedObj->SetActive(shelf.worn.Get() == number++);
}

void ProfileCanvasScript::Select(const Shelf& shelf, int number) {
  PlayClick();
  // An item not yet owned cannot be worn, so the tap ends here.
  if (!shelf.owned(number).IsSet()) return;
  shelf.worn.Set(number);
  MarkWorn(shelf);
  UIPlayerStats::Instance->SetProfileImage();
}

void ProfileCanvasScript::Buy(const Shelf& shelf, int number) {
  PlayClick();
  // Keeps an owned item from being paid for twice.
  if (shelf.owned(number).IsSet()) return;
  const int price = shelf.prices.at(number);
  // If the coins cannot be spent, nothing has been stored yet, and the popup is given the price.
  if (!wallet::Spend(Money::Coins(price))) return UIChestPopUp::Instance->ShowCoindiamondPopup(price);
  // Has to come before Select, which turns away a number that is not owned.
  shelf.owned(number).Set();
  shelf.offers[number].CoinObj->Hide();
  Select(shelf, number);
}

}  // namespace carrom
