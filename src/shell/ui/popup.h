// The one way in which things open over a screen and close again.
#pragma once

#include <functional>
#include <string>

#include "shell/prelude.h"
#include "shell/ui/theme.h"

namespace carrom {

/// Shows its `root` with a sound and the clip "In"; closes with a sound and the clip "Out", and hides the
/// root 0.4 s later. While it is shown nothing under it can be touched, and while it closes nothing on it
/// either, so a control that closes it acts once. Its own node is always shown: the place for controllers.
class Popup final : public Component {
 public:
  static constexpr float kCloseSeconds = 0.4f;

  struct View {
    Handle<Node> root;
    Handle<Node> body;    ///< What the content goes on.
    Handle<Node> shield;  ///< Covers the body while it closes.
    Handle<Animator> animator;
  };

  explicit Popup(View view) : view_(std::move(view)) {}

  /// What the back key and the cross do: `Close` unless the owner says otherwise, nothing when empty.
  std::function<void()> dismiss = [this] { Close(); };
  /// The root has been hidden again.
  Event<> Hidden;

  /// Opens it; also when it is just closing, and then it stays.
  void Open();
  /// Does nothing unless it is open.
  void Close() { CloseWithin(kCloseSeconds); }
  /// The same for a clip "Out" of its own length: the root is hidden after `seconds`.
  void CloseWithin(float seconds);
  /// Hides it without sound or motion.
  void HideAtOnce();
  /// Runs `dismiss` if it is open.
  void Dismiss();
  /// Shown, and not closing.
  bool IsOpen() const { return IsShown() && !view_.shield->IsActive(); }
  bool IsShown() const { return view_.root->IsActive(); }

  Node& root() const { return *view_.root; }
  Node& body() const { return *view_.body; }

 private:
  View view_;
};

namespace kit {

/// An empty popup of `size`, which springs up in the middle over a scrim.
Popup& BarePopup(Node& parent, std::string name, Vec2 size, int order = theme::order::kPopup);

/// An empty popup that slides over all of `parent` from the right.
Popup& BareSheet(Node& parent, std::string name, int order = theme::order::kPanel);

/// A popup with a title and a way out: a cross or an arrow, whose name is the popup's followed by "Close".
struct TitledPopup {
  Popup& popup;
  Node& content;  ///< The free room inside.
  Label& title;
  Button& close;
};

/// Paper in a golden frame of `size` (at most 980 wide), under a ribbon. The content is 100 narrower than
/// that and 170 lower.
TitledPopup Dialog(Node& parent, const std::string& name, std::string title, Vec2 size,
                   int order = theme::order::kPopup);

/// A page of cloth that slides over all of `parent`. The content lies below the title and above the banner.
TitledPopup Sheet(Node& parent, const std::string& name, std::string title, int order = theme::order::kPanel);

}  // namespace kit
}  // namespace carrom
