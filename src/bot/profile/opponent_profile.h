// The profile that the computer opponent shows. None of it is real: the persona and the figures were drawn
// by the opponent search.
#pragma once

#include "shell/ui/profile_card.h"

namespace carrom {

/// Fills in who the opponent is, and what its equipment is called.
class OpponentPlayingProfile final : public Component {
 public:
  explicit OpponentPlayingProfile(kit::ProfileCardView view) : view_(std::move(view)) {}

  /// Does nothing unless the match is against the computer.
  void SetProfilePic() const;

 private:
  void OnStart() override { SetProfilePic(); }

  kit::ProfileCardView view_;
};

/// Fills in the opponent's level, record and equipment, from the selected table.
class OpponentPlayerState final : public Component {
 public:
  explicit OpponentPlayerState(kit::ProfileCardView view) : view_(std::move(view)) {}

  void AllAiBotDataProfile() const;
  void setRecentGameData() const;

 private:
  void OnStart() override;

  kit::ProfileCardView view_;
};

}  // namespace carrom
