// The popup of a chest in a slot: what it can hold, and the ways to get at it.
#pragma once

#include "chests/chest_data.h"
#include "shell/ui/popup.h"

namespace carrom {

/// What the popup offers, apart from opening at once for diamonds.
enum class ChestOffer { kStart, kParallel, kAnotherChest, kSkip, kOpenByVideo, kOpen };
inline constexpr std::size_t kChestOfferCount = 6;

/// The one offer for a slot that holds a chest.
ChestOffer OfferFor(int slot);

struct ChestPopupView {
  Handle<Popup> ChestRoot;
  Handle<Image> ChestHeaderImage;
  Handle<Label> ChestHeaderTxt;  ///< The table on which it was won.
  Handle<Label> ChestTypeText;

  Handle<Node> rewards;  ///< The row of the coins, the diamonds and the pieces.
  Handle<Node> DiamondObjMain;
  Handle<Label> ChestCoinText;
  Handle<Label> ChestDiamondText;
  Handle<Label> ChestBlueTicketText;

  Handle<Node> facts;  ///< The row of the unlock time, the guarantee and the time left.
  Handle<Label> unlock_time;
  Handle<Node> GuaranteedObj;
  Handle<Image> guaranteed_seal;
  Handle<Label> guaranteed_text;
  Handle<Node> UnlockingTakesObj;
  Handle<Label> time_left;

  std::array<Handle<Node>, kChestOfferCount> offers;  ///< By `ChestOffer`.
  Handle<Node> OpenNowBtnUsed;
  Handle<Label> ChestOpenNowDimondValueText;
  Handle<Label> shortage;  ///< Says why that button does nothing, when it does nothing.

  /// Draws the chest in `slot` as it is now.
  void Show(int slot) const;

 private:
  void GetDisplayCoinDiamondObjMain(const ChestRecord& chest) const;
  void GurantedDataDisplayAndUsed(std::optional<Rarity> guaranteed) const;
  void ShowOffer(ChestOffer offer) const;
  void ShowPrice(int diamonds) const;
};

}  // namespace carrom
