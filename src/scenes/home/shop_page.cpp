/*
 * Fills the home screen's shop page with a shelf of diamond chests and a card for the free
 * diamond, then connects their buttons to one popup host. Each step waits for what it needs: the
 * offer's two buttons are made first, because the popup builder takes them in, and the click
 * handlers are bound last, because they call the host that the builder returns.
 */
#include "scenes/home/shop_page.h"

#include "chests/chest_data.h"
#include "scenes/home/shop_popups.h"
#include "shell/screens/ui_game_mode.h"
#include "shell/ui/flourishes.h"

namespace carrom {
namespace {

using kit::Tone;

constexpr float kRibbonRoom = 132;

/// A heading and the room under it, with their middle `share` of the way down the page.
Node& BuildShelf(Node& page, std::string title, float share, float height) {
  // The ribbon's room is added to the shelf and then cut off again, so the goods get exactly
  // `height`: the chests have 690 of a shelf 822 high.
  Node& shelf = page.AddChild("Shelf", {.size = {1040, kRibbonRoom + height}, .anchor = {0.5f, share}});
  kit::Ribbon(shelf, std::move(title), at::Top(0, kRibbonRoom / 2, 640, kRibbonRoom));
  return shelf.AddChild("Goods", at::Fill(0, kRibbonRoom, 0, 0));
}

// `no` ties the card to its data: it picks the chest record, the price and the place in the row,
// and it must stay within the price table.
Button& BuildChestCard(Node& shelf, int no) {
  const ChestRecord& chest = BoughtChest(no);
  // A bought chest must have a guaranteed rarity. Its name completes the picture names of the card
  // and its window, and the plain dereference for the sprite below relies on this value being
  // there.
  const std::string rarity = NameOf(chest.guaranteed.value());
  const auto place = static_cast<float>(no);
  // The row is centred for three cards: numbers 0, 1 and 2 land at -348, 0 and 348, with a gap of
  // 12 between cards 336 wide.
  Node& entrance = shelf.AddChild("Entrance", at::Centre((place - 1) * 348, 0, 336, shelf.Size().y));
  kit::SlideIn(entrance, {0, 70}, place * 0.06f);

  Button& button = kit::CardButton(entrance, "DiamondChest" + std::to_string(no), at::Fill());
  Node& card = kit::Panel(button.node(), "UI/Card" + rarity, at::Fill());
  kit::Text(card, chest.title, at::Top(0, 50, 284, 56), theme::kName.Sized(38));
  Node& window = kit::Panel(card, "UI/CardWindow" + rarity, at::Top(0, 244, 292, 316));
  kit::Art(window, "", at::Centre(0, -14, 318, 292)).picture = chest.closed;
  kit::Twinkles(window, at::Fill(30), 0.4f + 0.3f * place);

  Node& well = kit::Panel(card, "UI/Well", at::Top(0, 470, 292, 112));
  kit::Art(well, "", at::Left(50, 0, 88, 88)).picture = GurantedSprite(*chest.guaranteed);
  kit::Text(well, "Guaranteed", at::Fill(94, 12, 10, 62), theme::kLabel.Sized(26).Colored(theme::kMist));
  kit::Text(well, rarity + " Pieces", at::Fill(94, 48, 10, 14), theme::kLabel);

  Node& price = kit::Panel(card, "UI/ButtonGo", at::Bottom(0, -86, 300, 124));
  kit::Art(price, kit::kDiamondIcon, at::Centre(-72, -8, 76, 76));
  kit::Text(price, std::to_string(UIChestPopUp::Popup2BtnCoinvalue[no]), at::Centre(36, -8, 140, 70),
            theme::kButton.Sized(56));
  return button;
}

void BuildFreeDiamondOffer(Node& shelf, UIChestPopUp::FreeDiamondView& view) {
  Node& card = kit::Panel(shelf, "UI/Panel", at::Fill(4, 0, 4, 0));
  Node& window = kit::Panel(card, "UI/CardWindowRare", at::Left(188, -8, 328, 304));
  kit::Rock(kit::Art(window, kit::kDiamondIcon, at::Centre(0, 4, 200, 200)).node());
  kit::Twinkles(window, at::Fill(40), 0.8f);
  kit::Text(card, "Watch three videos\nand a diamond is yours!", at::Centre(172, -84, 620, 130),
            theme::kBody.Sized(44));

  // Both buttons get this same box, so they must not be shown together. Neither is hidden here;
  // the choice is left to the holder of the view.
  const Box place = at::Centre(172, 76, 480, 136);
  view.StoreFreeDiamondBtn =
      kit::TextButton(card, "FreeDiamond", place, Tone::kVideo, "Free", kit::kVideoIcon);
  view.StoreTimeDisplayBtn =
      kit::TextButton(card, "FreeDiamondRest", place, Tone::kNeutral, "", "Icons/Clock");
}

}  // namespace

UIChestPopUp& BuildShopPage(const HomeLayout& home) {
  Node& page = *home.tabs[HomeLayout::kShop].page;
  UIChestPopUp::FreeDiamondView offer;
  Node& chests = BuildShelf(page, "Chests", 0.3f, 690);
  BuildFreeDiamondOffer(BuildShelf(page, "Free Diamond", 0.785f, 368), offer);

  UIChestPopUp& popups = BuildShopPopups(*home.screen, offer);
  for (int no = 0; no < kBoughtChestCount; ++no)
    BuildChestCard(chests, no).OnClick(popups, &UIChestPopUp::ShowGenericPopUp2, no);
  offer.StoreFreeDiamondBtn->OnClick(popups, &UIChestPopUp::ShowFreediamondPopup);
  offer.StoreTimeDisplayBtn->OnClick(popups, &UIChestPopUp::StoreTimeDisplayBtnMethod);
  // The instance is looked up when the counter is tapped, so it need not exist while the page is
  // being built.
  home.diamonds.button->OnClick([] { UIGameMode::Instance->DataSelectedFooter(HomeLayout::kShop); });
  return popups;
}

}  // namespace carrom
