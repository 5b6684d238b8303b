/*
 * Lays out the profile card in a Dialog and fills it with a player's figures. The building
 * functions add the nodes once and return views of handles; the Show methods write texts, colours
 * and pictures through those handles and can be called again for other data. Positions are fixed
 * numbers made for the content of a dialog of 970 by 1400, which is 870 by 1230.
 */
#include "shell/ui/profile_card.h"

#include <fmt/format.h>

#include "shell/data/keys.h"
#include "shell/data/records.h"

namespace carrom::kit {
namespace {

constexpr Color kWinColor{0.2420518f, 0.764151f, 0.1477839f, 1};
constexpr Color kLossColor{0.7647059f, 0.1921569f, 0.1477839f, 1};
constexpr TextStyle kCaption = theme::kInk.Sized(28).Colored(Color::Hex(0x8C3519)).Aligned(Align::kLeft);

// Adds one tile of a grid with two columns and returns its empty value label. In a record 870 wide
// a tile is (870 - 16) / 2 = 427 wide, the columns are centred 221.5 left and right of the middle,
// and row 1 is centred at 64 + 144 = 208 from the top.
Label& Figure(Node& record, int column, int row, std::string_view icon, std::string caption) {
  constexpr float kHeight = 128;
  constexpr float kGap = 16;
  const float width = (record.Size().x - kGap) / 2;
  Node& tile = Panel(record, "UI/PaperWell",
                     at::Top((static_cast<float>(column) - 0.5f) * (width + kGap),
                             kHeight / 2 + static_cast<float>(row) * (kHeight + kGap), width, kHeight));
  Art(tile, icon, at::Left(62, 0, 88, 88));
  Text(tile, std::move(caption), at::Fill(120, 16, 14, 76), kCaption);
  return Text(tile, "", at::Fill(120, 52, 14, 16), theme::kInk.Sized(42).Aligned(Align::kLeft));
}

RecordView::Dot ResultDot(Node& row, float x) {
  const Box box = at::Right(x, 0, 78, 78);
  // This faint circle stays as an empty slot. The disc over it is hidden until there is a result,
  // and the letter is the disc's child, so it comes and goes with it.
  Art(row, "UI/Circle", box, theme::kPlum.WithAlpha(0.14f));
  Image& disc = Art(row, "UI/Circle", box);
  disc.node().Hide();
  return {disc, Text(disc.node(), "", at::Fill(8), theme::kName)};
}

ItemView Item(Node& paper, float x, std::string name, std::string rarity) {
  Node& card = Panel(paper, "UI/CardTeal", at::Top(x, 848, 280, 316));
  Art(card, "UI/Glow", at::Top(0, 110, 250, 250), Color::Hex(0x5FF2E6, 0.5f));
  return {Art(card, "", at::Top(0, 110, 176, 176)),
          Text(card, std::move(name), at::Top(0, 226, 240, 44), theme::kName),
          Text(card, std::move(rarity), at::Top(0, 266, 240, 34), theme::kLabel.Colored(theme::kReward))};
}

Stats InSteps(const ProfileCardView::BarValues& values) {
  Stats steps{};
  // Rounds to the nearest step: 0 gives 0 and 1 gives kBarSteps. The transform writes one step for
  // each value without checking, so Stats must hold at least as many as BarValues.
  std::ranges::transform(values, steps.begin(),
                         [](float value) { return static_cast<int>(std::lround(value * kBarSteps)); });
  return steps;
}

}  // namespace

void RecordView::ShowGames(int games_won, int games_played, int percent) const {
  // The percentage comes from the caller, who must settle what it is when no game has been played.
  // 7 won of 10 with 70 reads "7 OUT OF 10", "70%" and "10".
  won->text = games_played == 0 ? "0/0" : fmt::format("{0} OUT OF {1}", games_won, games_played);
  win_rate->text = fmt::format("{0}%", percent);
  played->text = std::to_string(games_played);
}

void RecordView::ShowRecent(std::span<const bool> results) const {
  for (std::size_t i = 0; i < recent.size(); ++i) {
    // The size is tested first, so a short list is not read past its end. Two results, a win and a
    // loss, light the first two dots as W and L and hide the other discs; results beyond the last
    // dot are ignored.
    const bool is_win = i < results.size() && results[i];
    recent[i].disc->node().SetActive(i < results.size());
    recent[i].disc->color = is_win ? kWinColor : kLossColor;
    recent[i].letter->text = is_win ? "W" : "L";
  }
}

RecordView Record(Node& parent, const Box& box) {
  Node& record = parent.AddChild("Record", box);
  RecordView view{.won = Figure(record, 0, 0, "Icons/Trophy", "Games won"),
                  .win_rate = Figure(record, 1, 0, "Icons/Medal", "Win rate"),
                  .played = Figure(record, 0, 1, "Icons/Players", "Games played"),
                  .highest_coins = Figure(record, 1, 1, kCoinIcon, "Highest coins")};

  Node& row = Panel(record, "UI/PaperWell", at::BottomStrip(0, 112));
  Text(row, "Recent games", at::Left(164, 0, 280, 44), theme::kInk.Aligned(Align::kLeft));
  for (std::size_t i = 0; i < view.recent.size(); ++i) {
    // From left to right, 94 apart, which leaves 16 between dots of 78; the first result is the
    // leftmost.
    view.recent[i] = ResultDot(row, -440 + 94 * static_cast<float>(i));
  }
  return view;
}

NameFieldView NameField(Node& parent, const Box& box) {
  Node& well = Panel(parent, "UI/Well", box);
  // Panel names its node "Art", so the field gets a name of its own here.
  well.name = "Name";
  Art(well, "Icons/Edit", at::Right(-66, 0, 76, 76));
  // The 170 on the right keeps the text clear of the OK button, which reaches from 9 to 159 from
  // that edge.
  Label& name = Text(well, "", at::Fill(28, 0, 170, 0), theme::kButton.Aligned(Align::kLeft));
  return {well.Add<TextField>(name, kLongestName),
          TextButton(well, "NameOk", at::Right(-84, 4, 150, 100), Tone::kGo, "OK")};
}

void ProfileCardView::ShowStatistics(const BarValues& striker_values, const BarValues& power_values) const {
  stat_bars.Show(InSteps(striker_values), InSteps(power_values));
}

void ProfileCardView::ShowEquipment(int striker_number, int puck_set, int power_number) const {
  striker.picture->picture = LoadPicture("MarbleImages/striker83_83/", striker_number);
  pucks.picture->picture = LoadPicture("MarbleImages/marble83_83/Group", puck_set);
  power->picture = LoadPicture("PowerImage/", power_number);
}

ProfileCardView ProfileCard(Node& parent, const std::string& name, std::string title) {
  const TitledPopup dialog = Dialog(parent, name, std::move(title), {970, 1400});
  Node& paper = dialog.content;
  // Added before the star, so that the star lies over its left end: the bar starts at 358 from the
  // left and the star ends at 408. Only the fill is handed on; the bar's own text stays empty.
  const BarView experience = Bar(paper, at::TopRight(-262, 176, 500, 44));
  Node& star = Panel(paper, "Emblems/LevelStar", at::TopLeft(346, 172, 124, 124));
  return {
      .popup = dialog.popup,
      .portrait = Portrait(paper, at::TopLeft(136, 124, 280, 280)),
      .name = Text(paper, "", at::TopRight(-294, 66, 568, 70), theme::kInk.Sized(56).Aligned(Align::kLeft)),
      .level = Text(star, "", at::Centre(0, 4, 56, 48), theme::kName),
      .experience = experience.fill,
      .record = Record(paper, at::TopStrip(270, kRecordHeight)),
      .striker = Item(paper, -295, "", ""),
      .pucks = Item(paper, 0, "", ""),
      .power = Item(paper, 295, "POWER", "In use").picture,
      .stat_bars = StatBars(Panel(paper, "UI/Well", at::BottomStrip(0, 214)), at::Fill(30, 16, 30, 16))};
}

}  // namespace carrom::kit
