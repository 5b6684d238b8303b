// The home screen.
#pragma once

#include <vector>

#include "shell/screens/variant.h"
#include "shell/ui/popup.h"

namespace carrom {

/// Does the day's first work, switches the footer's tabs, leads to the three variants and asks its questions.
class UIGameMode final : public Component {
 public:
  struct Tab {
    Handle<Node> FooterDataObj;      ///< Its button at rest.
    Handle<Node> FooterSelectedObj;  ///< Its button when chosen.
    Handle<Node> FooterMainObj;      ///< Its page.
  };
  struct View {
    std::vector<Tab> tabs;          ///< The home tab first.
    Handle<Animator> MiddleCenter;  ///< Its flag "Check" turns the variants' cards over for pass-and-play.
    Handle<Node> BackButton;        ///< Turns them back.
  };

  static inline Handle<UIGameMode> Instance;

  explicit UIGameMode(View view) : view_(std::move(view)) {}

  /// Open and close the choice of a match for two on this device.
  void PlayWithFriend();
  void PlayClassisOffAnim();

  void DataSelectedFooter(int no);
  /// Asks whether to quit.
  void OnGameLeave();

 private:
  void OnCreate() override;
  void ClosePassAndPlay();
  void AA() { view_.BackButton->Show(); }
  void BB() { view_.BackButton->Hide(); }
  static void OnConfirm();

  View view_;
};

}  // namespace carrom
