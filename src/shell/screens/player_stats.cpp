#include "shell/screens/player_stats.h"

#include "shell/audio/audio_ref.h"
#include "shell/data/keys.h"
#include "shell/data/number_text.h"
#include "shell/data/player_data_manager.h"
#include "shell/data/wallet.h"
#include "shell/screens/player_name.h"
#include "shell/services/ads_manager.h"

namespace carrom {
namespace {

Statistics& OwnRecord() { return PlayerDataManager::pPlayerData().GameStats; }

void ShowPortrait(const kit::PortraitView& portrait) {
  portrait.face->picture = PlayerDataManager::pProfilePicture();
  portrait.frame->picture = PlayerDataManager::pProfileFrame();
}

/// Raises the highest coin level on the way.
void ShowRecord(const kit::RecordView& record) {
  Statistics& stats = OwnRecord();
  stats.HighestCoinLevel = std::max(stats.HighestCoinLevel, WholeCoins(wallet::Coins()));
  record.ShowGames(stats.TotalGameWon, stats.TotalGamePlayed, stats.WinRate());
  record.highest_coins->text = Abbreviated(stats.HighestCoinLevel);
}

void ShowResults(const kit::RecordView& record, int finished_games) {
  const std::span<const bool> recent = OwnRecord().RecentGames;
  record.ShowRecent(
      recent.first(std::min(static_cast<std::size_t>(std::max(finished_games, 0)), recent.size())));
}

}  // namespace

void UIPlayerStats::OnCreate() {
  if (!Instance) Instance = this;
}

void UIPlayerStats::OnStart() {
  SetProfileImage();
  SetStatData();
}

void UIPlayerStats::OnUpdate() {
  view_.okbtn->SetActive(view_.UserNameTxt->text() != view_._HomeUserNameText->text);
}

void UIPlayerStats::Show() {
  PlayClick();
  SetStatData();
  view_.ProfileCanvas->Open();
}

void UIPlayerStats::SetProfileImage() const {
  ShowPortrait(view_.portrait);
  ShowPortrait(view_.home_portrait);
}

void UIPlayerStats::SetStatData() const {
  SetUIData();
  setRecentGameData();
}

void UIPlayerStats::SetUIData() const {
  view_.UserNameTxt->SetText(ShownPlayerName());
  view_._HomeUserNameText->text = view_.UserNameTxt->text();
  ShowRecord(view_.record);
}

void UIPlayerStats::setRecentGameData() const { ShowResults(view_.record, OwnRecord().TotalGamePlayed); }

void UIPlayerStats::SetUserName() {
  PlayClick();
  if (!RenamePlayer(view_.UserNameTxt->text())) return;
  view_.UserNameTxt->Blur();
  SetUIData();
}

void UIPlayerStats::SetUserNameBack() {
  view_.ProfileCanvas->Close();
  if (AdsManager::Instance) AdsManager::Instance->ShowAllInterstial();
}

void PlayingUIPlayerStats::OnStart() {
  SetProfileImage();
  SetStatData();
  setxpAndLevelData();
}

void PlayingUIPlayerStats::Show() {
  PlayClick();
  // The match is counted only once its scene has started.
  SetStatData();
  view_.popup->Open();
}

void PlayingUIPlayerStats::SetUserName(std::string_view name) {
  if (RenamePlayer(name)) SetStatData();
}

void PlayingUIPlayerStats::SetProfileImage() const {
  ShowPortrait(view_.portrait);
  view_.pucks.name->text = keys::profilemarblewavetext.Get();
  view_.pucks.rarity->text = keys::profilemarbleStandardtext.Get();
  view_.striker.name->text = keys::ProfileStrikerWavetext.Get();
  view_.striker.rarity->text = keys::ProfileStrikerStandardtext.Get();
}

void PlayingUIPlayerStats::SetStatData() const {
  view_.name->text = ShownPlayerName();
  ShowRecord(view_.record);
  setRecentGameData();
}

void PlayingUIPlayerStats::setRecentGameData() const {
  // The match in progress already counts as played.
  ShowResults(view_.record, OwnRecord().TotalGamePlayed - 1);
}

void PlayingUIPlayerStats::setxpAndLevelData() const {
  const PlayerData& player = PlayerDataManager::pPlayerData();
  view_.level->text = std::to_string(player.Level);
  view_.experience->fill = Clamp01(player.XP);
  view_.ShowEquipment(keys::PlayerShooterSelected.Get(), keys::PlayerMarbleSelected.Get(),
                      keys::PlayerPowerSelected.Get());
  view_.ShowStatistics(
      {keys::PlayerShooterForceValue.Get(), keys::PlayerShooterAimValue.Get(),
       keys::PlayerShooterTimeValue.Get()},
      {keys::PlayerPowerForceValue.Get(), keys::PlayerPowerAimValue.Get(), keys::PlayerPowerTimeValue.Get()});
}

}  // namespace carrom
