// How anybody's profile looks: the player's at home and in a match, and the opponent's.
#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/ui/text_field.h"
#include "shell/ui/kit.h"
#include "shell/ui/popup.h"
#include "shell/ui/stat_bars.h"

namespace carrom::kit {

/// A record of games: four figures and a dot for each of the latest results.
struct RecordView {
  struct Dot {
    Handle<Image> disc;
    Handle<Label> letter;
  };

  Handle<Label> won;
  Handle<Label> win_rate;
  Handle<Label> played;
  Handle<Label> highest_coins;
  std::array<Dot, 5> recent;

  void ShowGames(int games_won, int games_played, int percent) const;
  /// `results` are newest first, true for a win. The dots beyond them are hidden.
  void ShowRecent(std::span<const bool> results) const;
};
inline constexpr float kRecordHeight = 400;
/// For a ground of paper, at least 800 wide and `kRecordHeight` high.
RecordView Record(Node& parent, const Box& box);

/// A well in which to type a name, with a button to confirm it over its right end.
struct NameFieldView {
  Handle<TextField> field;  ///< Named "Name".
  Handle<Button> ok;        ///< Named "NameOk".
};
/// About 110 high.
NameFieldView NameField(Node& parent, const Box& box);

/// A piece of equipment in use.
struct ItemView {
  Handle<Image> picture;
  Handle<Label> name;
  Handle<Label> rarity;
};

/// All that is told of somebody who is playing.
struct ProfileCardView {
  Handle<Popup> popup;
  PortraitView portrait;
  Handle<Label> name;
  Handle<Label> level;  ///< The number alone.
  Handle<Image> experience;
  RecordView record;
  ItemView striker;
  ItemView pucks;
  Handle<Image> power;
  StatBarsView stat_bars;

  /// By the items' numbers.
  void ShowEquipment(int striker_number, int puck_set, int power_number) const;
  /// Force, aim and time of the striker and of the power, as shares of a whole bar.
  using BarValues = std::array<float, kStatCount>;
  void ShowStatistics(const BarValues& striker_values, const BarValues& power_values) const;
};
/// A closed popup, whose cross is named `name` followed by "Close".
ProfileCardView ProfileCard(Node& parent, const std::string& name, std::string title);

}  // namespace carrom::kit
