// The player's two profile panels: at home, and during a match.
#pragma once

#include "engine/ui/text_field.h"
#include "shell/ui/profile_card.h"

namespace carrom {

/// The home screen's profile, and the name and the portrait in its header.
class UIPlayerStats final : public Component {
 public:
  struct View {
    Handle<Popup> ProfileCanvas;
    Handle<Label> _HomeUserNameText;
    Handle<TextField> UserNameTxt;
    Handle<Node> okbtn;  ///< Shown while the field differs from the name.
    kit::PortraitView portrait;
    kit::PortraitView home_portrait;
    kit::RecordView record;
  };

  static inline Handle<UIPlayerStats> Instance;

  explicit UIPlayerStats(View view) : view_(std::move(view)) {}

  /// Opens the panel with today's figures.
  void Show();
  void SetProfileImage() const;
  void SetStatData() const;
  /// Takes what has been typed as the name.
  void SetUserName();
  /// Leaves the panel, and whatever has been typed in it.
  void SetUserNameBack();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void SetUIData() const;
  void setRecentGameData() const;

  View view_;
};

/// The player's profile during a match, with level and equipment.
class PlayingUIPlayerStats final : public Component {
 public:
  explicit PlayingUIPlayerStats(kit::ProfileCardView view) : view_(std::move(view)) {}

  void Show();
  void SetUserName(std::string_view name);

 private:
  void OnStart() override;
  void SetProfileImage() const;
  void SetStatData() const;
  void setRecentGameData() const;
  void setxpAndLevelData() const;

  kit::ProfileCardView view_;
};

}  // namespace carrom
