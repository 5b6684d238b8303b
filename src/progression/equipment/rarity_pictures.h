// The parts of a card that take the colour of its item's rarity.
#pragma once

#include "progression/equipment/catalogue.h"

namespace carrom {

// The paths of each part's pictures, up to the rarity.
inline constexpr std::string_view ColorStandImage = "UI/Card";    ///< The card itself.
inline constexpr std::string_view kCardWindow = "UI/CardWindow";  ///< Behind the item's picture.
inline constexpr std::string_view FillBarBgImage = "Rarity/Bar";  ///< The ground of the bar.
inline constexpr std::string_view Shooterforcebg = "Rarity/Row";  ///< The ground of a striker's statistics.

/// The picture of `part` for a striker or a puck set.
inline engine::Picture RarityPicture(std::string_view part, Item item) {
  return engine::LoadPicture(std::string(part) + NameOf(EntryOf(item).rarity));
}

inline auto ShooterselectedstandImage(int No) { return RarityPicture(ColorStandImage, Item::Striker(No)); }
inline auto ShooterselectedstandImageFillBg(int No) {
  return RarityPicture(FillBarBgImage, Item::Striker(No));
}
inline auto ShooterForceFillBg(int No) { return RarityPicture(Shooterforcebg, Item::Striker(No)); }
inline auto MarbleselectedstandImage(int No) { return RarityPicture(ColorStandImage, Item::PuckSet(No)); }
inline auto MarbleselectedstandImageFillbg(int No) {
  return RarityPicture(FillBarBgImage, Item::PuckSet(No));
}

}  // namespace carrom
