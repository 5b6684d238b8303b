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
    Handle<Label> Popup2BtnCoinText;
    Handle<Label> shortage;  ///< Says why the button is off.
  };
  struct ExchangeView {
    Handle<Popup> popup;
    Handle<Label> coins;
    Handle<Label> diamonds;
    Handle<Button> accept;
  };
  struct FreeDiamondView {
    Handle<Popup> popup;
    Handle<Image> FreeDiamondFillImage;
    std::array<Handle<Node>, free_diamond::kVideosNeeded> Adicon;  ///< The tick of each video.
    Handle<Animator> DiamondIcon;                                  ///< Has the clips "Wait" and "Won".
    Handle<Button> watch;
    // In the shop, one in place of the other.
    Handle<Button> StoreFreeDiamondBtn;
    Handle<Button> StoreTimeDisplayBtn;
  };
  struct View {
    ItemView GenericPopUp1;  ///< For strikers and puck sets.
    ItemView PowerPopUp;
    Handle<Popup> PowerinfoPopUp;
    ChestView GenericPopUp2;
    ExchangeView CoinDiamondPopup;
    FreeDiamondView freeDiamondPopup;
  };

  /// The prices in diamonds of the Pro, the Master and the Supreme Chest.
  static constexpr std::array Popup2BtnCoinvalue{120, 250, 550};

  static inline Handle<UIChestPopUp> Instance;

  explicit UIChestPopUp(View view) : view_(std::move(view)) {}

  // Items.
  void ShowGenericPopUp1Shooter(int No) { ShowGenericPopUp1(Item::Striker(No), "Striker Info"); }
  void ShowGenericPopUp1Marble(int No) { ShowGenericPopUp1(Item::PuckSet(No), "Puck Info"); }
  void ShowPowerPopUp(int No);
  /// Explains what powers are.
  void ShowPowerinfoPopUp() { view_.PowerinfoPopUp->Open(); }

  // The diamond chests.
  void ShowGenericPopUp2(int No);
  /// Buys the chest that the popup describes.
  void BuyShownChest() { ShooterChestClaimBtnMethod(shown_chest_); }
  /// Takes the price, if the diamonds cover it, and opens the chest as soon as the popup has left.
  void ShooterChestClaimBtnMethod(int No);

  // The exchange.
  /// For whatever finds the coins short of a cost of `Value`: offers diamonds for the rest, or says how many
  /// coins are missing when the diamonds are too few for that.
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
  void OnHidePopUp1() { view_.GenericPopUp1.popup->Close(); }
  void PowerOnHidePopUp() { view_.PowerPopUp.popup->Close(); }
  void PowerinfoOnHidePopUp() { view_.PowerinfoPopUp->Close(); }
  void OnHidePopUp2() { view_.GenericPopUp2.popup->Close(); }
  void CoindiamonOnHidePopUp() { view_.CoinDiamondPopup.popup->Close(); }
  void FreediamonOnHidePopUp() { view_.freeDiamondPopup.popup->Close(); }

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void ShowGenericPopUp1(Item item, std::string header);
  void ShowChestPrice();
  /// What the exchange on offer gives.
  double totalCoin() const;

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
