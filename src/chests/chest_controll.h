// The chests of the home screen: their slots, their popup, the speed-ups and the way into the ceremony.
#pragma once

#include "chests/chest_ceremony.h"
#include "chests/popup_view.h"
#include "chests/slot_view.h"

namespace carrom {

/// `ChestNo` is a slot, from 0 to 3, except where it names a bought chest.
class ChestControll final : public Component {
 public:
  struct View {
    std::array<SlotView, kChestSlotCount> AllChestObj;
    ChestPopupView popup;
    Handle<ChestCeremony> ceremony;
  };

  static inline Handle<ChestControll> Instance;

  explicit ChestControll(View view) : view_(std::move(view)) {}

  /// The ceremony covers the home screen.
  static bool IsOpeningChest() { return Instance && Instance->view_.ceremony->IsOnScreen(); }

  /// Opens the bought chest `ChestNo`. Call it in the frame of the payment: the cards are the player's from
  /// then on, and the ceremony begins `delay` seconds later.
  void SelectedPurchaseChestDisplay(int ChestNo, float delay = 0);

  // The slots' controls.
  void ShowChestPopUp(int ChestNo);
  void TimeRelatedShowChestPopUp(int ChestNo) { ShowChestPopUp(ChestNo); }
  void ReadyOpenBtnMethod(int ChestNo);

  // The popup's controls, which act on the slot that it shows.
  static int PopupSlot() { return keys::SelectedUnlockingTakesTimeDisplay.Get(); }
  /// Starts the unlocking, which is free while no other chest unlocks.
  void ChestBtnMethod(int ChestNo);
  void Chest0BtnMethod() { ChestBtnMethod(0); }
  void Chest1BtnMethod() { ChestBtnMethod(1); }
  void Chest2BtnMethod() { ChestBtnMethod(2); }
  void Chest3BtnMethod() { ChestBtnMethod(3); }
  void ParellelBtnMethod(int ChestNo);
  void SkipVideoBtnMethod(int ChestNo);
  void OpenNowVideoBtnMethod(int ChestNo);
  /// Opens the chest for the diamonds that its wait is worth; with too few it does nothing.
  void OpenNowButtonMethod(int ChestNo);
  void ChestOnHidePopUp() { view_.popup.ChestRoot->Close(); }

  // A video has been watched; the next update grants its reward.
  void AddWatchVideoParellel() { WVPCoins = true; }
  void AddSkipWatchVideo() { SWVCoins = true; }
  void AddOpenNowWatchVideo() { ONWVCoins = true; }
  void AddQuestionMarkWatchVideo() { QMWV = true; }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnQuit() override;

  void GrantVideoRewards();
  void VideoCompletedWatchVideoParellel(int ChestNo) { chest_slots::StartUnlocking(ChestNo); }
  void VideoCompletedSkip(int ChestNo) { chest_slots::Skip(ChestNo); }
  void VideoCompletedOpenNow(int ChestNo) { OpenFromPopup(ChestNo); }
  void Draw() const;

  /// Closes the popup, and opens the chest as the popup goes.
  void OpenFromPopup(int slot);
  void OpenSlot(int slot, float delay);
  void Open(const ChestRecord& chest, float delay);

  View view_;
  bool WVPCoins = false;
  bool SWVCoins = false;
  bool ONWVCoins = false;
  bool QMWV = false;
};

}  // namespace carrom
