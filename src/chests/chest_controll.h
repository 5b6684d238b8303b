// The chests of the home screen: their slots, their popup, the speed-ups and the way into the ceremony.
#pragma once

#include "chests/chest_ceremony.h"
#include "chests/popup_view.h"
#include "chests/slot_view.h"

namespace carrom {

/// `ChestNo` is a slot, from 0 to 3, except where it names a bought chest.
class ChestControll final : public ChestCeremony {
 public:
  using SlotViews = std::array<SlotView, kChestSlotCount>;

  static inline Handle<ChestControll> Instance;

  ChestControll(SlotViews slots, ChestPopupView popup, View ceremony)
      : ChestCeremony(std::move(ceremony)), AllChestObj(std::move(slots)), ChestPopUp(std::move(popup)) {}

  /// The ceremony covers the home screen.
  static bool IsOpeningChest() { return Instance && Instance->IsOnScreen(); }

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
  void StartBtnMethod(int ChestNo);
  void ParellelBtnMethod(int ChestNo);
  void SkipVideoBtnMethod(int ChestNo);
  void OpenNowVideoBtnMethod(int ChestNo);
  /// Opens the chest for the diamonds that its wait is worth; with too few it does nothing.
  void OpenNowButtonMethod(int ChestNo);
  void ChestOnHidePopUp() const { ChestPopUp.ChestRoot->Close(); }

  // A video has been watched; the next update grants its reward.
  void AddWatchVideoParellel() { WVPCoins = true; }
  void AddSkipWatchVideo() { SWVCoins = true; }
  void AddOpenNowWatchVideo() { ONWVCoins = true; }
  void AddQuestionMarkWatchVideo() { QMWV = true; }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnQuit() override;

  // The timers.
  static void StartUnlocking(int ChestNo);
  static void Chest0BtnMethod() { chest_slots::StartUnlocking(0); }
  static void Chest1BtnMethod() { chest_slots::StartUnlocking(1); }
  static void Chest2BtnMethod() { chest_slots::StartUnlocking(2); }
  static void Chest3BtnMethod() { chest_slots::StartUnlocking(3); }
  void StartChestOpenData() const;
  /// Counts every slot down, and draws it.
  void Chest1timerelated() const;
  void Chest0UnlockedTime() const { CountDown(0); }
  void Chest1UnlockedTime() const { CountDown(1); }
  void Chest2UnlockedTime() const { CountDown(2); }
  void Chest3UnlockedTime() const { CountDown(3); }
  void CountDown(int slot) const;
  /// Keeps an open popup up to date.
  void UnlockingTakesTimeDisplay(int chestno) const;

  // The videos' rewards.
  void GrantVideoRewards();
  static void VideoCompletedWatchVideoParellel(int ChestNo) { StartUnlocking(ChestNo); }
  static void VideoCompletedSkip(int ChestNo) { chest_slots::Skip(ChestNo); }
  void VideoCompletedOpenNow(int ChestNo) { OpenFromPopup(ChestNo); }
  void VideoCompletedQuestionMark();

  /// Closes the popup, and opens the chest as the popup goes.
  void OpenFromPopup(int slot);
  void OpenSlot(int slot, float delay);
  void Open(const ChestRecord& chest, float delay);

  SlotViews AllChestObj;
  ChestPopupView ChestPopUp;
  bool WVPCoins = false;
  bool SWVCoins = false;
  bool ONWVCoins = false;
  bool QMWV = false;
};

}  // namespace carrom
