/*
 * Stacks a button in layers: a dimmed skin, a bright one that covers it while shown, then icon and
 * caption, which stay visible either way. The caller gets the bright one back to switch.
 */
#include "scenes/home/list_chooser.h"

namespace carrom {

ListChooser BuildListChooser(Node& page, std::string name, const Box& box, std::string caption,
                             std::string_view icon) {
  constexpr Color kDimmed = Color::Hex(0x8FB0C8);
  Button& button = kit::CardButton(page, std::move(name), box);
  Node& face = button.node();
  kit::Art(face, "UI/SmallButtonNeutral", at::Fill(), kDimmed);
  Node& chosen_look = kit::Panel(face, "UI/SmallButtonReward", at::Fill());
  kit::Art(face, icon, at::Left(66, -7, 62, 62));
  kit::Text(face, std::move(caption), at::Fill(100, 4, 30, 20), theme::kName.Sized(42));
  return {button, chosen_look};
}

}  // namespace carrom
