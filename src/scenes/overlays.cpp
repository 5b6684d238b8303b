/*
 * Builds the question popup and the loading screen below a node that the caller keeps. Both are
 * laid out once and reused, so whatever changes from one use to the next is set through their
 * components.
 */
#include "scenes/overlays.h"

#include "shell/ui/generic_popup.h"
#include "shell/ui/kit.h"
#include "shell/ui/loading_screen.h"

namespace carrom {

using kit::Tone;

void BuildGenericPopup(Node& kept) {
  Node& host = kept.AddChild("PopupHost", at::Fill());
  host.Add<UIPopUpController>();

  const kit::TitledPopup dialog = kit::Dialog(host, "Question", "", {880, 580}, theme::order::kDialog);
  Node& paper = dialog.content;
  // "Confirm" and "Cancel" sit side by side, from 15 to 365 on either side of the middle. "Submit"
  // spans -175 to 175 and overlaps both, so it stands in for the pair and does not join it.
  const UIGenericPopUp::View view{
      .popup = dialog.popup,
      ._TitleText = dialog.title,
      ._DescriptionText = kit::Text(paper, "", at::Fill(30, 0, 30, 160), theme::kBodyInk.Sized(46)),
      ._ConformButton = kit::TextButton(paper, "Confirm", at::Bottom(190, -74, 350, 132), Tone::kGo, "Yes"),
      ._CancelButton =
          kit::TextButton(paper, "Cancel", at::Bottom(-190, -74, 350, 132), Tone::kNeutral, "Cancel"),
      ._SubmitButton = kit::TextButton(paper, "Submit", at::Bottom(0, -74, 350, 132), Tone::kGo, "OK"),
      ._CrossButton = dialog.close};

  auto& popup = host.Add<UIGenericPopUp>(view);
  view._ConformButton->OnClick(popup, &UIGenericPopUp::OnConfirmButton);
  view._CancelButton->OnClick(popup, &UIGenericPopUp::OnCancelButton);
  view._SubmitButton->OnClick(popup, &UIGenericPopUp::OnSubmitButton);
}

void BuildLoadingScreen(Node& kept) {
  Node& overlay = kept.AddChild("LoadingScreen", at::Fill());
  // Sets its own place in the drawing order, so that it does not depend on when it was added below
  // `kept`.
  overlay.order = theme::order::kLoading;
  overlay.Add<LoadingScreen>();
  // Starts from transparent at every showing, not just the first, so the screen fades in each
  // time.
  overlay.Add<PlayWhileShown>([&overlay] {
    overlay.opacity = 0;
    return tween::Fade(overlay, 1, 0.2f);
  });

  kit::Backdrop(overlay);
  kit::Rays(overlay, at::Centre(0, -200, 1100, 1100), Color::Hex(0x5FF2E6, 0.5f));
  kit::Art(overlay, "Logo", at::Centre(0, -200, 700, 430));
  kit::Spin(kit::Art(overlay, "UI/Spinner", at::Centre(0, 230, 140, 140)).node(), 1);
  kit::Text(overlay, "Loading…", at::Centre(0, 370, 600, 70), theme::kButton);
}

}  // namespace carrom
