/*
 * Fills the home and match profile panels from the stored player data and takes a new name from
 * the text field. The base class does the shared work in OnStart and Show; SetProfileImage is
 * virtual, so that the base's OnStart also fills what each panel adds. Storing a name leads back
 * to SetUIData, which brings the field and the label under the panel into line.
 */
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

}  // namespace

void PlayerStatsPanel::OnStart() {
  view_.okbtn->OnClick(*this, &PlayerStatsPanel::SetUserName);
  Listen(view_.UserNameTxt->Submitted, &PlayerStatsPanel::SetUserName);
  SetProfileImage();
  SetStatData();
}

void PlayerStatsPanel::OnUpdate() {
  // Checked on each update while the panel is shown. It compares with the displayed name, so an
  // untouched "guest" counts as unchanged.
  if (view_.ProfileCanvas->IsShown())
    view_.okbtn->node().SetActive(view_.UserNameTxt->text() != ShownPlayerName());
}

void PlayerStatsPanel::Show() {
  PlayClick();
  // Refreshing before opening also puts the stored name back in the field, over anything typed
  // earlier and not confirmed.
  SetStatData();
  view_.ProfileCanvas->Open();
}

void PlayerStatsPanel::SetUserName() {
  PlayClick();
  // A refused name stays in the field, which is not blurred, so typing can go on.
  if (!RenamePlayer(view_.UserNameTxt->text())) return;
  view_.UserNameTxt->Blur();
  SetUIData();
}

void PlayerStatsPanel::SetProfileImage() const { ShowPortrait(view_.portrait); }

void PlayerStatsPanel::SetStatData() const {
  SetUIData();
  setRecentGameData();
}

void PlayerStatsPanel::SetUIData() const {
  view_.UserNameTxt->SetText(ShownPlayerName());
  view_._HomeUserNameText->text = ShownPlayerName();

  Statistics& stats = OwnRecord();
  // Showing the record also updates it: a balance of 1200 raises a stored 900 to 1200, and a lower
  // balance leaves it alone.
  stats.HighestCoinLevel = std::max(stats.HighestCoinLevel, WholeCoins(wallet::Coins()));
  view_.record.ShowGames(stats.TotalGameWon, stats.TotalGamePlayed, stats.WinRate());
  view_.record.highest_coins->text = Abbreviated(stats.HighestCoinLevel);
}

void PlayerStatsPanel::setRecentGameData() const {
  const std::span<const bool> recent = OwnRecord().RecentGames;
  // A game under way has no result yet: with 3 played and 1 under way, 2 results count. The floor
  // of 0 keeps a negative number from becoming a huge unsigned one.
  const auto finished = static_cast<std::size_t>(std::max(OwnRecord().TotalGamePlayed - games_under_way_, 0));
  // The span holds a fixed stretch of results, and first() must not be asked for more than it has.
  view_.record.ShowRecent(recent.first(std::min(finished, recent.size())));
}

void UIPlayerStats::OnCreate() {
  // The first panel created keeps the place; a later one does not replace it while the handle is
  // set.
  if (!Instance) Instance = this;
}

void UIPlayerStats::SetProfileImage() const {
  PlayerStatsPanel::SetProfileImage();
  // The header shows the same portrait, so both change together.
  ShowPortrait(home_portrait_);
}

void UIPlayerStats::SetUserNameBack() {
  view_.ProfileCanvas->Close();
  if (AdsManager::Instance) AdsManager::Instance->ShowAllInterstial();
}

void PlayingUIPlayerStats::OnStart() {
  // The base's OnStart calls the override below, so card_ must already be filled in by the
  // constructor.
  PlayerStatsPanel::OnStart();
  setxpAndLevelData();
}

void PlayingUIPlayerStats::SetProfileImage() const {
  PlayerStatsPanel::SetProfileImage();
  card_.pucks.name->text = keys::profilemarblewavetext.Get();
  card_.pucks.rarity->text = keys::profilemarbleStandardtext.Get();
  card_.striker.name->text = keys::ProfileStrikerWavetext.Get();
  card_.striker.rarity->text = keys::ProfileStrikerStandardtext.Get();
}

void PlayingUIPlayerStats::setxpAndLevelData() const {
  const PlayerData& player = PlayerDataManager::pPlayerData();
  card_.level->text = std::to_string(player.Level);
  card_.experience->fill = Clamp01(player.XP);
  card_.ShowEquipment(keys::PlayerShooterSelected.Get(), keys::PlayerMarbleSelected.Get(),
                      keys::PlayerPowerSelected.Get());
  card_.ShowStatistics(
      {keys::PlayerShooterForceValue.Get(), keys::PlayerShooterAimValue.Get(),
       keys::PlayerShooterTimeValue.Get()},
      {keys::PlayerPowerForceValue.Get(), keys::PlayerPowerAimValue.Get(), keys::PlayerPowerTimeValue.Get()});
}

}  // namespace carrom
