/*
 * Connects the tabs, the mode cards, the table list and the prize wheel of the home screen to one
 * UIGameMode. The cards and tables are built first because the view needs their handles. The
 * controller is then added to the screen, and the binding functions attach its methods. Some
 * buttons are given more than one handler, spread over these functions.
 */
#include "scenes/home/game_modes.h"

#include "scenes/home/mode_cards.h"
#include "scenes/home/table_list.h"

namespace carrom {
namespace {

void BindTabs(const HomeLayout& home, UIGameMode& mode) {
  // The number passed is the tab's place in HomeLayout::Tab and not in the footer: Home sends 0
  // although it is third from the left. BuildGameModes fills the view's tabs in the same order, so
  // both must change together.
  for (int no = 0; const HomeTab& tab : home.tabs)
    tab.button->OnClick(mode, &UIGameMode::DataSelectedFooter, no++);
  const HomeTab& first = home.tabs[HomeLayout::kHome];
  first.button->OnClick(mode, &UIGameMode::OnRateUsPopup);
  // The back key is attached to the home page rather than to the screen, so it belongs to that
  // tab.
  first.page->Add<BackKey>([&mode] { mode.OnGameLeave(); });
}

void BindCards(const ModeCards& cards, UIGameMode& mode) {
  // Both tables and the two card arrays are matched by position: classic, carrom, point.
  // Reordering one alone would start the wrong variant.
  constexpr std::array kOpenTables{&UIGameMode::PlayClassisAnim, &UIGameMode::PlayCarromAnim,
                                   &UIGameMode::PlayPointAnim};
  constexpr std::array kStartForTwo{&UIGameMode::OnPracticeModePlayClassic,
                                    &UIGameMode::OnPracticeModePlayCarrom,
                                    &UIGameMode::OnPracticeModePlayPoint};
  for (std::size_t i = 0; i < kOpenTables.size(); ++i) {
    cards.against_computer[i]->OnClick(mode, kOpenTables[i]);
    cards.pass_and_play[i]->OnClick(mode, kStartForTwo[i]);
  }
  cards.turn_over->OnClick(mode, &UIGameMode::PlayWithFriend);
  cards.turn_back->OnClick(mode, &UIGameMode::PlayClassisOffAnim);
  // The back key does the same as the button that turns the cards back.
  cards.turn_back->node().Add<BackKey>([&mode] { mode.PlayClassisOffAnim(); });
}

/// The tables are a second chance for a banner that did not come, and the opponent search does without one.
void BindBanner(const ModeCards& cards, UIGameMode& mode) {
  // These buttons already open the tables through BindCards; this adds a request for the banner to
  // the same click.
  for (const Handle<Button>& card : cards.against_computer)
    card->OnClick(mode, &UIGameMode::OnEnableLobbyClickBannerAdLoad);
  mode.Listen(Scene().SceneLeaving, &UIGameMode::OnEnableLobbyClickBannerAdHide);
}

}  // namespace

UIGameMode& BuildGameModes(const HomeLayout& home) {
  const ModeCards cards = BuildModeCards(*home.modes);
  const TableList tables = BuildTableList(home);
  UIGameMode::View view{.LobbyMenu = tables.popup,
                        .ClaiscPoint = tables.title,
                        .MiddleCenter = cards.animator,
                        .BackButton = cards.turn_back->node()};
  // The order of home.tabs is kept, since DataSelectedFooter is given indices into it.
  for (const HomeTab& tab : home.tabs) view.tabs.push_back({tab.idle_look, tab.selected_look, tab.page});
  auto& mode = home.screen->Add<UIGameMode>(std::move(view));

  BindTabs(home, mode);
  BindCards(cards, mode);
  BindBanner(cards, mode);
  home.wheel.button->OnClick(mode, &UIGameMode::MiniGamesPlayBtnMethod);
  return mode;
}

}  // namespace carrom
