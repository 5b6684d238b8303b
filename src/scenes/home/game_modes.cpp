#include "scenes/home/game_modes.h"

#include "scenes/home/mode_cards.h"
#include "scenes/home/table_list.h"
#include "shell/screens/ui_game_mode.h"

namespace carrom {

void BuildGameModes(const HomeLayout& home) {
  const ModeCards cards = BuildModeCards(*home.modes);
  const TableList tables = BuildTableList(home);
  UIGameMode::View view{.LobbyMenu = tables.popup,
                        .ClaiscPoint = tables.title,
                        .MiddleCenter = cards.animator,
                        .BackButton = cards.turn_back->node()};
  for (const HomeTab& tab : home.tabs) view.tabs.push_back({tab.idle_look, tab.selected_look, tab.page});
  auto& mode = home.screen->Add<UIGameMode>(std::move(view));

  for (int no = 0; const HomeTab& tab : home.tabs)
    tab.button->OnClick(mode, &UIGameMode::DataSelectedFooter, no++);
  home.tabs[HomeLayout::kHome].button->OnClick(mode, &UIGameMode::OnRateUsPopup);
  home.tabs[HomeLayout::kHome].page->Add<BackKey>([&mode] { mode.OnGameLeave(); });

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
  cards.turn_back->node().Add<BackKey>([&mode] { mode.PlayClassisOffAnim(); });
}

}  // namespace carrom
