/*
 * Connects the chest slots, their popup and the rewarded videos to the ceremony. A video button
 * stores the slot it was pressed for, and the frame update later acts on the reward flags and
 * reads that slot back. Won and bought chests both end in Open, which rolls the contents, starts
 * the ceremony and counts the chest for its quest. Cards still owed are granted at creation, when
 * the scene is left and on quitting.
 */
#include "chests/chest_controll.h"

#include "chests/chest_rolls.h"
#include "chests/owed_cards.h"
#include "progression/achievements/achivements.h"
#include "progression/achievements/play_mode_achivment.h"
#include "shell/data/wallet.h"
#include "shell/services/rewarded_video.h"

namespace carrom {
namespace {

void RequestVideoFor(int slot, VideoPurpose purpose, const IndexKey& awaiting) {
  // A refused request leaves the key alone, so it keeps the slot of an earlier request that may
  // still be waiting for its reward.
  if (RequestRewardedVideo(purpose)) awaiting.Set(slot);
}

void CountOpenedChest() {
  constexpr int kChestQuest = 7;
  keys::QuestUsed(kChestQuest).Add();
  PlayModeAchivment::Quest7Method();
  Achivements::Refresh();
}

}  // namespace

void ChestControll::OnCreate() {
  // The first one created stays the instance; a later one does not replace it.
  if (!Instance) Instance = this;
  // Bad data is refused now, rather than when the first chest is won.
  Shared<ChestTables>();
  owed_cards::GrantAll();
  Scene().SceneLeaving.Subscribe(*this, owed_cards::GrantAll);

  OnVideoReward(VideoPurpose::WatchVideoParellelVideo, *this, &ChestControll::AddWatchVideoParellel);
  OnVideoReward(VideoPurpose::SkipWatchVideo, *this, &ChestControll::AddSkipWatchVideo);
  OnVideoReward(VideoPurpose::OpenNowWatchVideo, *this, &ChestControll::AddOpenNowWatchVideo);
  OnVideoReward(VideoPurpose::QuestionMarkWatchVideo, *this, &ChestControll::AddQuestionMarkWatchVideo);
  StartChestOpenData();
}

void ChestControll::OnUpdate() {
  // The slots count down before the popup is redrawn, so an open popup shows the time of this
  // frame.
  Chest1timerelated();
  UnlockingTakesTimeDisplay(PopupSlot());
  GrantVideoRewards();
}

void ChestControll::OnQuit() { owed_cards::GrantAll(); }

void ChestControll::StartUnlocking(int ChestNo) {
  static constexpr std::array kBySlot{Chest0BtnMethod, Chest1BtnMethod, Chest2BtnMethod, Chest3BtnMethod};
  // at() throws for a slot outside 0 to 3 instead of calling through a bad pointer.
  kBySlot.at(ChestNo)();
}

void ChestControll::StartChestOpenData() const {
  for (int slot = 0; slot < kChestSlotCount; ++slot) AllChestObj[slot].Show(slot);
}

void ChestControll::Chest1timerelated() const {
  Chest0UnlockedTime();
  Chest1UnlockedTime();
  Chest2UnlockedTime();
  Chest3UnlockedTime();
}

void ChestControll::CountDown(int slot) const {
  chest_slots::CountDown(slot);
  AllChestObj[slot].Show(slot);
}

void ChestControll::UnlockingTakesTimeDisplay(int chestno) const {
  if (ChestPopUp.ChestRoot->IsOpen()) ChestPopUp.Show(chestno);
}

void ChestControll::GrantVideoRewards() {
  // Each flag is cleared before its handler runs, so a reward is handled once, and a flag raised
  // again meanwhile is kept for the next frame. Different videos can be served in the same frame.
  if (std::exchange(WVPCoins, false))
    VideoCompletedWatchVideoParellel(keys::ParellelVideoCompletedChestNo.Get());
  if (std::exchange(SWVCoins, false)) VideoCompletedSkip(keys::SkipVideoCompletedChestNo.Get());
  if (std::exchange(ONWVCoins, false)) VideoCompletedOpenNow(keys::OpenNowVideoCompletedChestNo.Get());
  if (std::exchange(QMWV, false)) VideoCompletedQuestionMark();
}

void ChestControll::VideoCompletedQuestionMark() {
  const StoredChest opened = chest_slots::ChestIn(keys::QuestionMarkChestNo.Get());
  GiveBonus(RollBonus(WonChest(opened.table_id, opened.kind), Random()));
}

void ChestControll::ShowChestPopUp(int ChestNo) {
  if (chest_slots::StateOf(ChestNo) == SlotState::kEmpty) return;
  keys::SelectedUnlockingTakesTimeDisplay.Set(ChestNo);
  // Filled in before it opens, so the popup does not appear with the chest of the slot shown last.
  ChestPopUp.Show(ChestNo);
  ChestPopUp.ChestRoot->Open();
}

void ChestControll::StartBtnMethod(int ChestNo) {
  PlayClick();
  // The offer is worked out at the tap, so a chest that can't be started now gives only the click.
  if (OfferFor(ChestNo) == ChestOffer::kStart) StartUnlocking(ChestNo);
}

void ChestControll::ParellelBtnMethod(int ChestNo) {
  RequestVideoFor(ChestNo, VideoPurpose::WatchVideoParellelVideo, keys::ParellelVideoCompletedChestNo);
}

void ChestControll::SkipVideoBtnMethod(int ChestNo) {
  RequestVideoFor(ChestNo, VideoPurpose::SkipWatchVideo, keys::SkipVideoCompletedChestNo);
}

void ChestControll::OpenNowVideoBtnMethod(int ChestNo) {
  RequestVideoFor(ChestNo, VideoPurpose::OpenNowWatchVideo, keys::OpenNowVideoCompletedChestNo);
}

void ChestControll::OpenNowButtonMethod(int ChestNo) {
  if (wallet::Spend(Money::Diamonds(chest_slots::OpenNowPrice(ChestNo)))) OpenFromPopup(ChestNo);
}

void ChestControll::ReadyOpenBtnMethod(int ChestNo) {
  // No popup has to close first, so the delay is 0 and Begin opens the screen at once.
  if (chest_slots::StateOf(ChestNo) == SlotState::kReady) OpenSlot(ChestNo, 0);
}

void ChestControll::SelectedPurchaseChestDisplay(int ChestNo, float delay) {
  Open(BoughtChest(ChestNo), delay);
}

void ChestControll::OpenFromPopup(int slot) {
  if (chest_slots::StateOf(slot) == SlotState::kEmpty) return;
  ChestOnHidePopUp();
  // The delay lets the popup finish closing before the ceremony opens.
  OpenSlot(slot, Popup::kCloseSeconds);
}

void ChestControll::OpenSlot(int slot, float delay) {
  // Copied before Clear empties the slot, because the table and kind are needed afterwards to find
  // the chest's record.
  const StoredChest stored = chest_slots::ChestIn(slot);
  PlayClick();
  chest_slots::Clear(slot);
  keys::QuestionMarkChestNo.Set(slot);
  Open(WonChest(stored.table_id, stored.kind), delay);
}

void ChestControll::Open(const ChestRecord& chest, float delay) {
  // The roll happens before the delay, and Begin records the cards as owed at once, so quitting
  // while the popup closes still pays them.
  Begin(chest, RollChest(chest, Random()), delay);
  CountOpenedChest();
}

}  // namespace carrom
