/*
 * Watches the player's experience each frame and turns every whole level of it into an offer.
 * FistTimeLevel is the gate: XpRelatedused raises it with the popup, and watching stops until
 * RaiseLevel lowers it. Both ways of collecting end in RaiseLevel, the doubled one through a flag
 * that the video's callback sets and OnUpdate reads.
 */
#include "progression/levels/level_up_script.h"

#include "chests/chest_controll.h"
#include "progression/achievements/achivements.h"
#include "progression/achievements/play_mode_achivment.h"
#include "progression/daily/popup_reward.h"
#include "progression/flight/effect_controllers.h"
#include "shell/data/player_data_manager.h"
#include "shell/services/rewarded_video.h"

namespace carrom {
namespace {

PlayerData& Record() { return PlayerDataManager::pPlayerData(); }

}  // namespace

void LevelUpScript::OnCreate() {
  if (!Instance) Instance = this;
  OnVideoReward(VideoPurpose::LevelUpCoin, *this, &LevelUpScript::AddLevelupVideoMethod);
}

void LevelUpScript::OnUpdate() {
  if (std::exchange(LevelUpVideo, false)) VDCRecivedLevelCoinMethod();
  // A new level waits until it can be seen.
  const bool is_covered = ChestControll::IsOpeningChest() || PopupReward::IsShown();
  if (!FistTimeLevel && !is_covered) XpRelatedused();
}

// Below one level this merely refreshes the header, so experience gained elsewhere shows up by the
// next uncovered frame.
void LevelUpScript::XpRelatedused() {
  if (Record().XP < 1) return SetLevelXpData();

  FistTimeLevel = true;
  settextLevelPopup();
  // With two levels due, the popup is still open from the first and is about to close.
  Cancel(&LevelUpScript::CloseLevelupcanvas);
  view_.LevelUpCanvas->Open();
  OfferButtons(true);
  view_.BgAnim->SetTrigger("In");
  PlaySound("LevelUp");

  Achivements::Refresh();
  PlayModeAchivment::Achiv13Method();
  PlayModeAchivment::Achiv14Method();
  PlayModeAchivment::Achiv15Method();
}

void LevelUpScript::SetLevelXpData() { ShowLevel(Record().Level); }

void LevelUpScript::settextLevelPopup() {
  const int next = Record().Level + 1;
  ShowLevel(next);
  view_.LevelNotxt->text = std::to_string(next);
  view_.LevelCointxt->text = std::to_string(kDiamonds);
}

void LevelUpScript::ShowLevel(int level) {
  view_.HomeScreenLevelTxt->text = "LEVEL : " + std::to_string(level);
  // Experience can exceed a level until it is collected: 1.4 shows a full bar, and 0.4 once the
  // level is taken.
  view_.HomeScreenXpFillValue->fill = Clamp01(Record().XP);
}

void LevelUpScript::OfferButtons(bool offered) {
  view_.Collect->SetInteractable(offered);
  view_.Collect2x->SetInteractable(offered);
}

void LevelUpScript::CollectMethod() {
  PlayClick();
  RaiseLevel(kDiamonds);
}

void LevelUpScript::DoubleCollectLevelupCoinMethod() { RequestRewardedVideo(VideoPurpose::LevelUpCoin); }

// FistTimeLevel stays set, so the popup does not reopen on the next frame, and the experience
// stays unspent.
void LevelUpScript::CloseCanvas() {
  // The header has announced a level that the player does not have yet.
  SetLevelXpData();
  CloseLevelupcanvas();
}

void LevelUpScript::RaiseLevel(int diamonds) {
  constexpr float kLingerSeconds = 1.2f;
  // Lowering the gate here lets one offer pay once, whether a second press or a late video
  // follows.
  if (!std::exchange(FistTimeLevel, false)) return;

  OfferButtons(false);
  CountOneMore(Record().Level);
  // Takes one level's worth off: 2.3 becomes 1.3, so the next uncovered frame offers another level
  // and cancels the close scheduled below.
  GainLevels(Record(), -1);
  SetLevelXpData();
  EffectController::Instance->FlyDiamondsHome(*view_.StartPositionCoinAnim, diamonds);
  After(kLingerSeconds, &LevelUpScript::CloseLevelupcanvas);
  Achivements::Refresh();
}

}  // namespace carrom
