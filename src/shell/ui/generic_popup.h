// The question that any screen can ask.
#pragma once

#include <functional>
#include <string>

#include "shell/ui/popup.h"

namespace carrom {

/// A title, a message and up to three buttons and a cross. Every button closes it.
class UIGenericPopUp final : public Component {
 public:
  struct View {
    Handle<Popup> popup;
    Handle<Label> _TitleText;
    Handle<Label> _DescriptionText;
    Handle<Button> _ConformButton;
    Handle<Button> _CancelButton;
    Handle<Button> _SubmitButton;
    Handle<Button> _CrossButton;
  };

  /// What to show. An empty caption leaves a button's as it is.
  struct Request {
    std::string titleText;
    std::string descriptionText;
    bool confirmButton = false;
    bool cancelButton = false;
    bool submitButton = false;
    bool crossButton = false;
    std::string submitButtonString;
    std::string confirmButtonString;
    std::string cancelButtonString;
    std::function<void()> onConfirm;
    std::function<void()> onSubmit;
  };

  static inline Handle<UIGenericPopUp> _Instance;

  explicit UIGenericPopUp(View view) : view_(std::move(view)) {}

  void ShowPopUp(Request request);
  void OnConfirmButton() { Answer(ConfirmEvent); }
  void OnCancelButton() { Answer({}); }
  void OnSubmitButton() { Answer(SubmitEvent); }
  void OnHidePopUp() { view_.popup->Close(); }
  /// The popup's two sounds, for screens that come and go in the same manner.
  static void PopupSoundUP();
  static void PopupSoundOut();

 private:
  void OnCreate() override;
  void Answer(std::function<void()> action);

  View view_;
  std::function<void()> ConfirmEvent;
  std::function<void()> SubmitEvent;
};

/// Keeps its node, and the popups on it, for the whole run. A later one destroys its own node.
class UIPopUpController final : public Component {
 public:
  static inline Handle<UIPopUpController> Instance;

 private:
  void OnCreate() override { KeepFirstAlive(Instance, *this); }
};

}  // namespace carrom
