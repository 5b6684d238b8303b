/*
 * Runs the Lucky Shot entry on the home screen, free for a video or paid in diamonds. A stored key
 * decides which button is shown. Both ways end in PlayMiniGameScene, which closes the popup and
 * enters the scene after a short delay.
 */
#include "minigame/lucky_shot/mini_games_script.h"

#include "match/tutorial_guide.h"
#include "minigame/lucky_shot/prizes.h"
#include "shell/audio/audio_ref.h"
#include "shell/data/keys.h"
#include "shell/scene_names.h"
#include "shell/screens/ui_game_mode.h"
#include "shell/services/ads_manager.h"
#include "shell/services/rewarded_video.h"

namespace carrom {

void MiniGamesScript::OnCreate() {
  if (!Instance) Instance = this;
  OnVideoReward(VideoPurpose::MiniGamesWatchVideo, *this, &MiniGamesScript::AddMiniGamesWatchVideo);
}

void MiniGamesScript::Open() {
  PlayClick();
  view_.MiniGameCanvas->Open();
}

void MiniGamesScript::starttruefalseBtnUsed() {
  const bool is_free = !keys::MiniGamesWatchVideoBtnfalse.IsSet();
  view_.MiniGamesLuckyShotWatchVideoBtn->SetActive(is_free);
  view_.MiniGamesLuckyShotDiamondBtn->SetActive(!is_free);
  view_.badge.Show(is_free ? 1 : 0);
}

void MiniGamesScript::MiniGamesWatchVideo() { RequestRewardedVideo(VideoPurpose::MiniGamesWatchVideo); }

void MiniGamesScript::OnUpdate() {
  // The reward callback just sets the flag, and the work is done here. The exchange clears it
  // first, so one video gives one entry.
  if (std::exchange(WVFCoins, false)) VideoCompletedMiniGamesWatchVideo();
}

void MiniGamesScript::VideoCompletedMiniGamesWatchVideo() {
  // The key is set before the buttons are refreshed, as they are chosen by it.
  keys::MiniGamesWatchVideoBtnfalse.Set();
  starttruefalseBtnUsed();
  PlayMiniGameScene();
}

void MiniGamesScript::MiniGamesDiamondBtnMethod() {
  // The running entry is tested before the payment, so a second tap within the 0.2 s delay costs
  // nothing.
  if (!entering_.IsRunning() && wallet::Spend(lucky_shot::kPrice)) PlayMiniGameScene();
}

void MiniGamesScript::MiniGamesPopupOut() { UIGameMode::FalsedataObj(*view_.MiniGameCanvas); }

void MiniGamesScript::PlayMiniGameScene() {
  constexpr float kLoadAfter = 0.2f;
  MiniGamesPopupOut();
  if (AdsManager::Instance) AdsManager::Instance->hideBanner();
  entering_ = After(kLoadAfter, [] { TutorialGuide::Enter(scene::kLuckyShot); });
}

}  // namespace carrom
