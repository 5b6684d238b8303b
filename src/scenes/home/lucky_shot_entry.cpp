/*
 * Builds the Lucky Shot dialog with two alternative ways in, a free one and a paid one, and hands
 * both to one MiniGamesScript. The home button opens the dialog through that script, and the
 * button of each entry calls another of its methods. Parts come first and clicks last, because the
 * script's view needs the parts and the clicks need the script.
 */
#include "scenes/home/lucky_shot_entry.h"

#include "minigame/lucky_shot/mini_games_script.h"
#include "scenes/home/reward_parts.h"
#include "scenes/minigame/lucky_shot_parts.h"

namespace carrom {
namespace {

/// Room for one way in: a sentence, over the place for its button.
Node& AddEntry(Node& paper, std::string sentence) {
  // Both entries get this same strip, so they would cover each other if shown together.
  Node& entry = paper.AddChild("Entry", at::BottomStrip(0, 300));
  kit::Text(entry, std::move(sentence), at::Top(0, 70, 780, 120), theme::kBodyInk.Sized(42));
  return entry;
}

}  // namespace

void BuildLuckyShotEntry(const HomeLayout& home) {
  const kit::TitledPopup dialog = kit::Dialog(*home.screen, "MiniGames", "Lucky Shot", {920, 1020});
  Spotlight(home.diamonds, dialog.popup);
  LuckyShotPoster(dialog.content);

  const Box foot = at::Bottom(0, -80, 460, 140);
  Node& free_entry = AddEntry(dialog.content, "One shot, three prizes.\nToday's first shot is free!");
  Button& watch =
      kit::TextButton(free_entry, "LuckyFree", foot, kit::Tone::kVideo, "Play Free", kit::kVideoIcon);
  Node& paid_entry = AddEntry(dialog.content, "One shot, three prizes.\nYour next free shot comes tomorrow.");
  Button& pay = PricedButton(paid_entry, "LuckyPaid", foot, "Play");

  auto& script = dialog.popup.node().Add<MiniGamesScript>(
      MiniGamesScript::View{dialog.popup, free_entry, paid_entry, home.lucky_shot.badge});
  home.lucky_shot.button->OnClick(script, &MiniGamesScript::Open);
  watch.OnClick(script, &MiniGamesScript::MiniGamesWatchVideo);
  pay.OnClick(script, &MiniGamesScript::MiniGamesDiamondBtnMethod);
}

}  // namespace carrom
