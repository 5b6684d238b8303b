// The home screen's small popups: about items, about the shop's chests, the exchange and the free diamond.
#pragma once

#include "progression/equipment/catalogue.h"
#include "progression/shop/free_diamond.h"
#include "shell/ui/popup.h"
#include "shell/ui/stat_bars.h"

namespace carrom {

class UIChestPopUp final : public Component {
 public:
  /// Describes a locked item.
  struct ItemView {
    Handle<Popup> popup;
    Handle<Label> header;
    Handle<Image> window;  ///< In the colour of the rarity.
    Handle<Image> picture;
    Handle<Label> name;
    Handle<Label> rarity;
    kit::StatBarsView stats;  ///< On a well of their own.
    Handle<Label> hint;       ///< How it is won.
  };
  struct ChestView {
    Handle<Popup> popup;
    Handle<Label> Popup2HeaderTxt;
    Handle<Image> GenericPopUp2Chestimage;
    Handle<Label> Popup2CoinText;
    Handle<Label> Popup2DiamondText;
    Handle<Label> Popup2BlueTicketText;
    kit::AmountView GenericPopUp2Guaranted;
    Handle<Button> GenericPopUp2ChestBtn;
    Handle<Label> shortage;  ///< Says why the button is off.
  };
  struct ExchangeView {
    Handle<Popup> popup;
    Handle<Label> coins;
    Handle<Label> diamonds;
  };
  struct FreeDiamondView {
    Handle<Popup> popup;
    Handle<Image> FreeDiamondFillImage;
    std::array<Handle<Node>, free_diamond::kVideosNeeded> ticks;
    Handle<Animator> DiamondIcon;  ///< Has the clips "Wait" and "Won".
    Handle<Button> watch;
    // In the shop, one in place of the other.
    Handle<Button> StoreFreeDiamondBtn;
    Handle<Button> StoreTimeDisplayBtn;
  };
  struct View {
    ItemView item;  ///< For strikers and puck sets.
    ItemView power;
    Handle<Popup> PowerinfoPopUp;
    ChestView chest;
    ExchangeView exchange;
    FreeDiamondView free_diamond;
  };

  /// The prices in diamonds of the Pro, the Master and the Supreme Chest.
  static constexpr std::array Popup2BtnCoinvalue{120, 250, 550};

  static inline Handle<UIChestPopUp> Instance;

  explicit UIChestPopUp(View view) : view_(std::move(view)) {}

  // Items.
  void ShowItem(Item item);
  void ShowGenericPopUp1Shooter(int No) { ShowItem(Item::Striker(No)); }
  void ShowGenericPopUp1Marble(int No) { ShowItem(Item::PuckSet(No)); }
  void ShowPowerPopUp(int No) { ShowItem(Item::Power(No)); }
  /// Explains what powers are.
  void ShowPowerinfoPopUp() { view_.PowerinfoPopUp->Open(); }

  // The diamond chests.
  void ShowGenericPopUp2(int No);
  /// Buys the chest that the popup describes.
  void BuyShownChest() { ShooterChestClaimBtnMethod(shown_chest_); }
  /// Takes the price, if the diamonds cover it, and opens the chest as soon as the popup has left.
  void ShooterChestClaimBtnMethod(int No);

  // The exchange.
  /// For whatever finds the coins short of a cost of `Value`: offers diamonds for the rest, if there are
  /// enough.
  void ShowCoindiamondPopup(double Value);
  /// Takes the offer. What ran short is not tried again.
  void BuyCoinDiamodValue();

  // The free diamond.
  void ShowFreediamondPopup();
  void WatchVideoFreeDiamond();
  /// A video has been watched; it is counted in the next frame.
  void AddWatchVideoFreeDiamond() { WVFCoins = true; }
  /// The button that shows the rest.
  void StoreTimeDisplayBtnMethod();

  // The ways out.
  void OnHidePopUp1() { view_.item.popup->Close(); }
  void PowerOnHidePopUp() { view_.power.popup->Close(); }
  void PowerinfoOnHidePopUp() { view_.PowerinfoPopUp->Close(); }
  void OnHidePopUp2() { view_.chest.popup->Close(); }
  void CoindiamonOnHidePopUp() { view_.exchange.popup->Close(); }
  void FreediamonOnHidePopUp() { view_.free_diamond.popup->Close(); }

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void ShowChestPrice();

  void CountVideo();
  void GiveFreeDiamond(const OwedReward& diamond);
  void ShowTicks(int videos) const;
  void ShowRest() const;

  View view_;
  int shown_chest_ = 0;
  int TotalDiamond = 0;  ///< What the exchange on offer takes; 0 when there is none.
  bool WVFCoins = false;
};

}  // namespace carrom
