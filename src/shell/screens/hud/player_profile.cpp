/*
 * Writes one side's name, score and turn timer into its display widgets; `SetTimer` only stores
 * the ring's share, which the ring applies on its late update.
 */
#include "shell/screens/hud/player_profile.h"

#include "match/controller/game_manager.h"

namespace carrom {

void PlayerProfile::SetDetails(std::string name, Picture icon) const {
  m_TxtName->text = std::move(name);
  m_ImgIcon->picture = icon;
}

void PlayerProfile::SetTotalPottedInfo(int totalPotted) const {
  m_TextCarromMenCount->text = std::to_string(totalPotted);
  if (Match().PlayPointMode) m_TextCarromMenCount->text += " / " + std::to_string(Match().PlayPointWinScore);
}

void PlayerProfile::SetTimer(int seconds, float share_left) const {
  m_TimmerContainer->node().Show();
  m_TimmerText->text = seconds > 0 ? std::to_string(seconds) : "";
  m_ImgTimer->fillValue = Clamp01(share_left);
  m_ImgTimer->ring().color = m_TimmerContainer->color = myGradient.Evaluate(share_left);
  m_ImgTimer->node().Show();
}

void PlayerProfile::Reset() const {
  // The 1 is stored as well as applied, since the ring's late update fills from `fillValue` and
  // would bring the old share back.
  m_ImgTimer->FillCircleValue(m_ImgTimer->fillValue = 1);
  m_ImgTimer->ring().color = _ProfileTimer;
  m_ImgTimer->node().Hide();
  m_TimmerContainer->node().Hide();
  m_TimmerText->text.clear();
}

}  // namespace carrom
