// The home screen.
#pragma once

#include <vector>

#include "match/match_types.h"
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
    Handle<Popup> LobbyMenu;        ///< The list of tables.
    Handle<Label> ClaiscPoint;      ///< Its title.
    Handle<Animator> MiddleCenter;  ///< Its flag "Check" turns the variants' cards over for pass-and-play.
    Handle<Node> BackButton;        ///< Turns them back.
  };

  static inline Handle<UIGameMode> Instance;

  explicit UIGameMode(View view) : view_(std::move(view)) {}

  // Choose a variant and open the list of tables.
  void PlayClassisAnim() { OpenTables(Variant::kDiscPool); }
  void PlayCarromAnim() { OpenTables(Variant::kCarromGame); }
  void PlayPointAnim() { OpenTables(Variant::kFreeStyle); }

  // Open and close the choice of a match for two on this device, and start one.
  void PlayWithFriend();
  void PlayClassisOffAnim();
  void OnPracticeModePlayClassic() { StartPassAndPlay(Variant::kDiscPool); }
  void OnPracticeModePlayCarrom() { StartPassAndPlay(Variant::kCarromGame); }
  void OnPracticeModePlayPoint() { StartPassAndPlay(Variant::kFreeStyle); }

  /// Starts "Disc Pool" against the computer, with no fee and no search. A win would still pay the selected
  /// table's prize, so no control offers it.
  void multiplayerdata();

  void DataSelectedFooter(int no);
  /// Asks whether to quit.
  void OnGameLeave();
  /// Asks for a rating every sixth launch, until one is given.
  void OnRateUsPopup();

  // For the screens that open over this one.
  // For the other screens at home.
  /// Opens the prize wheel's screen, once its button has sprung back.
  void MiniGamesPlayBtnMethod();
  /// Clicks, and sends `target` away sooner than a popup goes by itself.
  static void FalsedataObj(Popup& target);
  static constexpr float kWheelExitSeconds = 1.1f;
  /// Sends the prize wheel's screen away, which takes longer than a popup does.
  static void FalsedataObjSpin(Popup& target) { target.CloseWithin(kWheelExitSeconds); }
  static void buttonClickSoundMethod();
  static void p_DailyCoinRewardMethod();

  // The banner, at any time or only over the list of tables.
  void LoadBannerAd();
  void HideBannerAd();
  void OnEnableLobbyClickBannerAdLoad();
  void OnEnableLobbyClickBannerAdHide();

 private:
  void OnCreate() override;
  void OnStart() override;
  static void BeginNewDay();
  void OpenTables(Variant variant);
  void OpenSpinCanvas();
  static void StartPassAndPlay(Variant variant);
  void ClosePassAndPlay();
  void AA() { view_.BackButton->Show(); }
  void BB() { view_.BackButton->Hide(); }
  static void OnConfirm();
  static void RateUs();

  View view_;
};

}  // namespace carrom
