// One side's panel on the heads-up display.
#pragma once

#include <string>

#include "shell/screens/hud/fill_widgets.h"
#include "shell/screens/hud/timer_gradient.h"

namespace carrom {

struct PlayerProfile {
  Handle<Label> m_TxtName;
  Handle<CircleFillHandler> m_ImgTimer;
  TimerGradient myGradient;  ///< The ring's colour, by the share of the turn that is left.
  Color _ProfileTimer;       ///< Its colour while no timer runs.
  Handle<Image> m_ImgIcon;
  Handle<Image> frame;
  Handle<Button> avatar_button;
  Handle<Image> m_ImgCarromMenIcon;
  Handle<Label> m_TextCarromMenCount;
  Handle<Image> m_TimmerContainer;  ///< The badge behind the seconds.
  Handle<Label> m_TimmerText;
  Handle<Animator> animator;  ///< With the flag "Active", for the side to play, and the clip "Hurry".

  void SetDetails(std::string name, Picture icon) const;
  void SetCarromMenIcon(Picture sprite) const { m_ImgCarromMenIcon->picture = sprite; }
  /// The score; in "Free Style" with the score that wins.
  void SetTotalPottedInfo(int totalPotted) const;
  /// Shows the whole seconds that are left, and drains and colours the ring.
  void SetTimer(int seconds, float share_left) const;
  /// No timer runs.
  void Reset() const;
};

}  // namespace carrom
