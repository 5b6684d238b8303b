/*
 * Copies the opponent's persona and drawn figures from the match into the profile card when each
 * component starts. One component fills in the name, pictures and equipment labels, the other the
 * level, record and statistics. Nothing is watched afterwards, so a later change shows only when
 * the methods are called again.
 */
#include "bot/profile/opponent_profile.h"

#include "match/controller/game_manager.h"
#include "progression/equipment/catalogue.h"
#include "shell/data/keys.h"

namespace carrom {
namespace {

void ShowNameAndRarity(const kit::ItemView& view, Item item) {
  const CatalogueEntry& entry = EntryOf(item);
  view.name->text = entry.name;
  view.rarity->text = NameOf(entry.rarity);
}

}  // namespace

void OpponentPlayingProfile::SetProfilePic() const {
  const GameManager& match = Match();
  if (!match.IsAgainstComputer()) return;

  view_.portrait.face->picture = match.pOpponentProfileData._Icon;
  view_.name->text = match.pOpponentProfileData._Name;
  // An opponent without a frame of its own keeps the picture already in the card.
  if (const Picture frame = match.m_BotData.SelectedOpponentFrame) view_.portrait.frame->picture = frame;

  const GameTableData table = match.TableData();
  ShowNameAndRarity(view_.pucks, Item::PuckSet(table.FinalMarbleValue));
  ShowNameAndRarity(view_.striker, Item::Striker(table.FinalShooterValue));
}

void OpponentPlayerState::OnStart() {
  AllAiBotDataProfile();
  setRecentGameData();
}

void OpponentPlayerState::AllAiBotDataProfile() const {
  const GameTableData table = Match().TableData();
  view_.ShowEquipment(table.FinalShooterValue, table.FinalMarbleValue, table.FinalPowerImage);
  view_.level->text = std::to_string(table.FinalLevelValue);
  view_.experience->fill = Clamp01(table.FinalRandomXpBarValue);
  view_.record.ShowGames(table.FinalGamesWon, table.FinalGamesPlayedValue, table.FinalGamesWinRate);
  GameManager::CurrencytextdisplayCoin(*view_.record.highest_coins, table.FinalHighestCoinValue);

  // These six figures come from saved keys and not from the table, so they must have been stored
  // before this runs.
  view_.ShowStatistics(
      {keys::AiShooterForceValue.Get(), keys::AiShooterAimValue.Get(), keys::AiShooterTimeValue.Get()},
      {keys::AiPowerForceValue.Get(), keys::AiPowerAimValue.Get(), keys::AiPowerTimeValue.Get()});
}

void OpponentPlayerState::setRecentGameData() const {
  view_.record.ShowRecent(Match().TableData().FinalRecentGames);
}

}  // namespace carrom
