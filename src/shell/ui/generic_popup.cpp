/*
 * Fills one shared popup from a Request and runs the caller's action when a button answers it. The
 * same widgets serve each question, so ShowPopUp replaces the actions and the dismiss rule of the
 * one before.
 */
#include "shell/ui/generic_popup.h"

#include "shell/audio/audio_ref.h"
#include "shell/ui/kit.h"

namespace carrom {
namespace {

void Offer(Button& button, bool offered, const std::string& caption) {
  button.node().SetActive(offered);
  if (offered && !caption.empty()) kit::CaptionOf(button).text = caption;
}

}  // namespace

void UIGenericPopUp::OnCreate() {
  // The first one stays the shared instance; a later one leaves it alone.
  if (!_Instance) _Instance = this;
}

void UIGenericPopUp::ShowPopUp(Request request) {
  Offer(*view_._ConformButton, request.confirmButton, request.confirmButtonString);
  Offer(*view_._CancelButton, request.cancelButton, request.cancelButtonString);
  Offer(*view_._SubmitButton, request.submitButton, request.submitButtonString);
  view_._CrossButton->node().SetActive(request.crossButton);
  view_._TitleText->text = std::move(request.titleText);
  view_._DescriptionText->text = std::move(request.descriptionText);
  ConfirmEvent = std::move(request.onConfirm);
  SubmitEvent = std::move(request.onSubmit);

  // The back key declines only where the player has been offered a way to.
  view_.popup->dismiss = nullptr;
  if (request.cancelButton || request.crossButton) view_.popup->dismiss = [this] { OnCancelButton(); };
  view_.popup->Open();
}

void UIGenericPopUp::PopupSoundUP() { PlaySound("PopupIn"); }

void UIGenericPopUp::PopupSoundOut() { PlaySound("PopupOut"); }

void UIGenericPopUp::Answer(std::function<void()> action) {
  PlayClick();
  // Closed before the action runs, so that the action may ask the next question: Open revives a
  // closing popup, whereas closing afterwards would shut the new one.
  OnHidePopUp();
  if (action) action();
}

}  // namespace carrom
