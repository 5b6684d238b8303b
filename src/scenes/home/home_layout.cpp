/*
 * Builds the fixed frame of the home screen and returns handles to its parts, without binding them
 * to any controller. The screen holds a backdrop and a safe area, which in turn holds the header
 * and the space below it. That space is divided into the tabs' pages, the footer and a strip for
 * the banner. The tabs have to exist before the home page is filled, as its rows are placed inside
 * one of them.
 */
#include "scenes/home/home_layout.h"

#include "shell/ui/flourishes.h"
#include "shell/ui/safe_area.h"
#include "shell/ui/wallet_counter.h"

namespace carrom {
namespace {

using kit::Tone;

// What lies below starts at this depth; the header panel itself is 16 higher and hangs over that
// edge.
constexpr float kHeaderHeight = 152;
constexpr float kFooterHeight = 156;

/// A place on the home tab, `y` down a page of the least height. A taller screen spreads the rows evenly.
Box OnPage(float x, float y, float width, float height) {
  // Dividing by this height turns y into a fraction of the page. On a page of exactly this height
  // a row is centred at its y; on one 1.1 times as high, y 796 becomes 875.6, while the row keeps
  // its size.
  constexpr float kLeastHeight = 1920 - kHeaderHeight - kFooterHeight - theme::kBannerHeight;
  return {.position = {x, 0}, .size = {width, height}, .anchor = {0.5f, y / kLeastHeight}};
}

HeaderCounter BuildCounter(Node& bar, std::string name, Purse purse, const Box& box) {
  Button& button = kit::CardButton(bar, std::move(name), box);
  const kit::AmountView view = kit::Counter(button.node(), purse, at::Fill());
  // Replaces the box that the counter gave its number. The left inset equals the height, which
  // leaves a square for the icon, and the right one makes room for the plus. Coins, at 264 by 82,
  // keep 264 - 82 - 58 = 124 for the digits.
  view.amount->node().box = at::Fill(box.size.y, 0, 58, 0);
  kit::Art(button.node(), "Icons/Add", at::Right(-28, 0, 66, 66));
  return {button, view};
}

// Name, level and both counters start without values; their handles in the layout are how features
// fill them later.
void BuildHeader(HomeLayout& home, Node& safe_area) {
  home.header = kit::Panel(safe_area, "UI/Header", at::TopStrip(0, kHeaderHeight + 16));
  home.header->Add<Control>();
  Node& bar = home.header->AddChild("Bar", at::BottomStrip(18, 150));

  // The whole profile area is one button, with the portrait, the texts and the experience bar as
  // its children.
  home.profile = kit::CardButton(bar, "Profile", at::Left(218, 0, 404, 140));
  Node& profile = home.profile->node();
  home.portrait = kit::Portrait(profile, at::Left(72, 2, 168, 168));
  home.name = kit::Text(profile, "", at::Left(278, -38, 246, 46),
                        theme::kName.Aligned(Align::kLeft).AtLeast(theme::kLeastName));
  home.level = kit::Text(profile, "", at::Left(278, 2, 246, 34),
                         theme::kLabel.Aligned(Align::kLeft).Colored(theme::kReward));
  home.experience = kit::Bar(profile, at::Left(276, 41, 244, 38));

  home.coins = BuildCounter(bar, "Coins", Purse::kCoins, at::Right(-524, 2, 264, 82));
  home.diamonds = BuildCounter(bar, "Diamonds", Purse::kDiamonds, at::Right(-260, 2, 240, 82));
  home.settings =
      kit::RoundButton(bar, "Settings", at::Right(-70, 2, 116, 116), Tone::kNeutral, "Icons/Settings");
}

HomeTab BuildTab(Node& pages, Node& footer, int place, const std::string& title, std::string_view icon) {
  // The tabs divide the footer evenly, so four tabs give 0.25 each. The tab at place 1 is centred
  // at 1.5 * 0.25 = 0.375 of the width. Because anchor and stretch are fractions, this holds for
  // any screen width.
  constexpr float kShare = 1.f / static_cast<int>(HomeLayout::kTabCount);
  Node& page = pages.AddChild(title + "Page", at::Fill());
  // Pages start hidden, and BuildTabs then shows the home page.
  page.Hide();
  // The page is first made transparent and set 36 off its place, so the entrance has the same
  // start whenever it plays. The fade ends at 0.2, a little before the slide at 0.28.
  page.Add<PlayWhileShown>([&page] {
    page.opacity = 0;
    page.SetPosition({0, 36});
    return tween::Fade(page, 1, 0.2f).With(tween::Move(page, {}, 0.28f, Ease::kOutCubic));
  });

  Button& button = kit::CardButton(
      footer, title + "Tab",
      {.anchor = {(static_cast<float>(place) + 0.5f) * kShare, 0.5f}, .stretch = {kShare, 1}});
  Node& idle = button.node().AddChild("Idle", at::Fill());
  kit::Art(idle, icon, at::Centre(0, -14, 100, 100));
  kit::Text(idle, title, at::Bottom(0, -26, 240, 40), theme::kLabel);

  // The selected look is 180 high in a footer of 156, so it rises above the bar. It repeats the
  // icon and title because the idle look is a separate node that is hidden in exchange.
  Node& selected = kit::Panel(button.node(), "UI/TabSelected", at::Bottom(0, -90, 266, 180));
  selected.Hide();
  kit::PopIn(kit::Art(selected, icon, at::Centre(0, -18, 120, 120)).node());
  kit::Text(selected, title, at::Bottom(0, -30, 236, 46), theme::kName);
  return {page, button, idle, selected, kit::Badge(button.node(), at::Centre(62, -42, 56, 56))};
}

void BuildTabs(HomeLayout& home) {
  // The bottom inset is the footer and the banner together, so pages end where the footer begins.
  Node& pages = home.below_header->AddChild("Pages", at::Fill(0, 0, 0, kFooterHeight + theme::kBannerHeight));
  home.pages = pages;
  Node& strip = home.below_header->AddChild("BannerRoom", at::BottomStrip(0, theme::kBannerHeight));
  strip.Add<Block>(theme::kBannerRoom);
  Node& footer =
      kit::Panel(*home.below_header, "UI/TabBar", at::BottomStrip(theme::kBannerHeight, kFooterHeight));

  // The third argument is the place in the footer from the left, which differs from the enum's
  // order: Home is 0 in the enum but stands at place 2.
  home.tabs[HomeLayout::kShop] = BuildTab(pages, footer, 0, "Shop", "Icons/Shop");
  home.tabs[HomeLayout::kEquipment] = BuildTab(pages, footer, 1, "Equipment", "Icons/Equipment");
  home.tabs[HomeLayout::kHome] = BuildTab(pages, footer, 2, "Home", "Icons/Home");
  home.tabs[HomeLayout::kAchievements] = BuildTab(pages, footer, 3, "Achievements", "Icons/Trophy");

  // The page and the footer must agree from the start, so the home tab's page and both of its
  // looks are switched together.
  const HomeTab& first = home.tabs[HomeLayout::kHome];
  first.page->Show();
  first.idle_look->Hide();
  first.selected_look->Show();
}

SideButton BuildSideButton(Node& crest, std::string name, std::string title, Vec2 place, Tone tone,
                           std::string_view icon) {
  Button& button =
      kit::RoundButton(crest, std::move(name), at::Centre(place.x, place.y, 156, 156), tone, icon);
  // The caption is centred 10 below the button's lower edge, so it overlaps the rim.
  kit::Text(button.node(), std::move(title), at::Bottom(0, 10, 180, 36), theme::kLabel.Sized(26));
  return {button, kit::Badge(button.node(), at::Centre(52, -48, 56, 56))};
}

void BuildHomePage(HomeLayout& home) {
  Node& page = *home.tabs[HomeLayout::kHome].page;
  // On a page of the least height the three rows do not overlap: the crest covers 6 to 446, the
  // modes 446 to 1146 and the chest row 1172 to 1432. A row made higher needs new y values for its
  // neighbours.
  Node& crest = page.AddChild("Crest", OnPage(0, 226, 1080, 440));
  kit::Rays(crest, at::Centre(0, 10, 900, 900), Color::Hex(0x5FF2E6, 0.55f));
  Node& logo = kit::Panel(crest, "Logo", at::Centre(0, 0, 700, 430));
  kit::Bob(logo, 10, 4);
  kit::Twinkles(logo, at::Fill(60, 60, 60, 110), 1.2f);
  home.wheel = BuildSideButton(crest, "PrizeWheel", "Prize Wheel", {-436, -124}, Tone::kVideo, "Icons/Wheel");
  home.free_coins =
      BuildSideButton(crest, "FreeCoins", "Free Coins", {-436, 78}, Tone::kGo, "Icons/FreeCoins");
  home.lucky_shot =
      BuildSideButton(crest, "LuckyShot", "Lucky Shot", {436, -124}, Tone::kReward, "Icons/LuckyShot");
  home.leaderboard =
      BuildSideButton(crest, "Leaderboard", "Leaderboard", {436, 78}, Tone::kNeutral, "Icons/Leaderboard");

  home.modes = page.AddChild("Modes", OnPage(0, 796, 1080, 700));
  home.chest_row = page.AddChild("ChestRow", OnPage(0, 1302, 1020, 260));
}

}  // namespace

HomeLayout BuildHomeLayout(Node& canvas) {
  HomeLayout home;
  home.screen = canvas.AddChild("Home", at::Fill());
  // The backdrop is put on the screen and not in the safe area, so it also covers the margins that
  // the safe area leaves free.
  kit::Backdrop(*home.screen);
  Node& safe_area = AddSafeArea(*home.screen);
  // This must be set before BuildTabs, which adds the pages, the banner strip and the footer to
  // it.
  home.below_header = safe_area.AddChild("BelowHeader", at::Fill(0, kHeaderHeight, 0, 0));
  BuildTabs(home);
  BuildHomePage(home);
  BuildHeader(home, safe_area);
  return home;
}

}  // namespace carrom
