// The player's two profile panels: at home, and during a match.
#pragma once

#include "shell/ui/profile_card.h"

namespace carrom {

/// What both panels have: the portrait, a name that can be changed and the record against the computer.
class PlayerStatsPanel : public Component {
 public:
  struct View {
    Handle<Popup> ProfileCanvas;
    Handle<Label> _HomeUserNameText;  ///< The name on the screen under the panel.
    Handle<TextField> UserNameTxt;
    Handle<Button> okbtn;  ///< Shown while the field differs from the name.
    kit::PortraitView portrait;
    kit::RecordView record;
  };

  /// Opens the panel with the latest figures.
  void Show();
  /// Takes what has been typed as the name.
  void SetUserName();
  virtual void SetProfileImage() const;

 protected:
  /// `games_under_way` are counted as played, but have no result yet.
  PlayerStatsPanel(View view, int games_under_way)
      : view_(std::move(view)), games_under_way_(games_under_way) {}

  void OnStart() override;

  View view_;

 private:
  void OnUpdate() override;
  void SetStatData() const;
  void SetUIData() const;
  void setRecentGameData() const;

  int games_under_way_;
};

/// The home screen's profile, and the name and the portrait in its header.
class UIPlayerStats final : public PlayerStatsPanel {
 public:
  static inline Handle<UIPlayerStats> Instance;

  UIPlayerStats(View view, kit::PortraitView home_portrait)
      : PlayerStatsPanel(std::move(view), 0), home_portrait_(std::move(home_portrait)) {}

  void SetProfileImage() const override;
  /// Leaves the panel, and whatever has been typed in it.
  void SetUserNameBack();

 private:
  void OnCreate() override;

  kit::PortraitView home_portrait_;
};

/// The player's profile during a match against the computer, with level and equipment.
class PlayingUIPlayerStats final : public PlayerStatsPanel {
 public:
  PlayingUIPlayerStats(View view, kit::ProfileCardView card)
      : PlayerStatsPanel(std::move(view), 1), card_(std::move(card)) {}

  void SetProfileImage() const override;

 private:
  void OnStart() override;
  void setxpAndLevelData() const;

  kit::ProfileCardView card_;
};

}  // namespace carrom
