/*
 * Builds the menu panel over the footer, the question before leaving, and the UIMoreMenu that
 * drives both. The footer's round button opens the panel. The panel's leave button and the
 * device's back key go through the same method of the menu, while the match is left through the
 * dialog's confirm button.
 */
#include "scenes/match/match_menu.h"

#include "match/controller/game_manager.h"
#include "shell/screens/hud/ui_more_menu.h"
#include "shell/ui/kit.h"

namespace carrom {
namespace {

using kit::Tone;

/// It grows out of the button.
Animator& BuildPanel(Node& footer) {
  Box box = at::TopLeft(theme::kMargin, 4, 460, 340);
  // The pivot is the lower left corner, which lies 4 below the footer's top. The panel therefore
  // stands above the footer, and scaling it keeps that corner in place.
  box.pivot = {0, 1};
  Node& panel = kit::Panel(footer, "UI/Panel", box);
  panel.order = theme::order::kPanel;
  panel.Add<Control>();
  panel.Hide();
  return panel.Add<Animator>()
      .Define("In",
              [&panel] {
                // "In" sets its start values, while "Out" goes on from the present ones and so can
                // follow a panel that is still growing.
                panel.SetScale(0.3f);
                panel.opacity = 0;
                return tween::Scale(panel, 1, 0.26f, Ease::kOutBack).With(tween::Fade(panel, 1, 0.1f));
              })
      .Define("Out", [&panel] {
        return tween::Scale(panel, 0.3f, 0.16f, Ease::kInQuad)
            .With(tween::Fade(panel, 0, 0.16f, Ease::kInQuad));
      });
}

}  // namespace

void BuildMatchMenu(Node& canvas, Node& footer) {
  Animator& root = BuildPanel(footer);
  Button& sound = kit::TextButton(root.node(), "MenuSound", at::Top(0, 94, 400, 124), Tone::kNeutral,
                                  "Sound on", "Icons/Sound");
  Button& leave = kit::TextButton(root.node(), "MenuLeave", at::Top(0, 232, 400, 124), Tone::kAlert, "Leave",
                                  "Icons/Exit");

  const kit::TitledPopup dialog =
      kit::Dialog(canvas, "LeaveMatch", "Leave the match?", {880, 580}, theme::order::kDialog);
  // The mode is read once, while the scene is built, so it must be settled by then.
  kit::Text(dialog.content,
            Match().IsAgainstComputer() ? "It will count as a loss, and the entry fee is not returned."
                                        : "The match will end here, without a winner.",
            at::Fill(30, 0, 30, 160), theme::kBodyInk.Sized(46));

  Node& host = canvas.AddChild("MatchMenu");
  // The menu sits on a node of its own, not on the panel, which starts hidden. It gets the caption
  // of the sound button so that the text can follow the setting.
  auto& menu = host.Add<UIMoreMenu>(UIMoreMenu::View{root, kit::CaptionOf(sound), dialog.popup});
  host.Add<BackKey>([&menu] { menu.DeviceBackmethod(); });
  kit::RoundButton(footer, "Menu", at::Left(104, 0, 134, 134), Tone::kNeutral, "Icons/Menu")
      .OnClick(menu, &UIMoreMenu::MenuAnimIn);
  sound.OnClick(menu, &UIMoreMenu::ToggleSound);
  leave.OnClick(menu, &UIMoreMenu::DeviceBackmethod);
  kit::TextButton(dialog.content, "LeaveCancel", at::Bottom(-190, -74, 350, 132), Tone::kGo, "Stay")
      .OnClick(dialog.popup, &Popup::Close);
  kit::TextButton(dialog.content, "LeaveConfirm", at::Bottom(190, -74, 350, 132), Tone::kAlert, "Leave")
      .OnClick(menu, &UIMoreMenu::OnConfirm);
}

}  // namespace carrom
