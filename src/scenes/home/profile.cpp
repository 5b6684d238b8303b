/*
 * Builds the player's page: a paper with name, portrait and record on top, and below it a shop
 * with a shelf of avatars and one of frames. UIPlayerStats runs the upper part and
 * ProfileCanvasScript the shop. The same code builds both shelves from two Wares tables, which
 * also hold the script's methods to call. A ware's number, from 0 up, ties its parts together: its
 * picture, its place in the grid, its entry in cards and offers, and the argument of those
 * methods.
 */
#include "scenes/home/profile.h"

#include "shell/audio/audio_ref.h"
#include "shell/data/keys.h"
#include "shell/data/player_data_manager.h"
#include "shell/screens/player_stats.h"
#include "shell/screens/profile_canvas_script.h"
#include "shell/ui/flourishes.h"
#include "shell/ui/toast_message.h"
#include "shell/ui/wallet_counter.h"
#include "shell/ui/widgets.h"

namespace carrom {
namespace {

using kit::Tone;

constexpr float kPaperHeight = 730;
constexpr float kSwitchHeight = 130;

/// What tells the two shelves of the shop apart.
struct Wares {
  const char* name;  ///< With a number, the name of a card; after "Buy", that of its price tag.
  const char* title;
  int count;
  bool are_frames;
  void (ProfileCanvasScript::*select)(int);
  void (ProfileCanvasScript::*buy)(int);
};

constexpr Wares kAvatars{"Avatar",
                         "Avatars",
                         kAvatarCount,
                         false,
                         &ProfileCanvasScript::AvtarSelectedShow,
                         &ProfileCanvasScript::AvtarBuyMethod};
constexpr Wares kFrames{"Frame",
                        "Frames",
                        kFrameCount,
                        true,
                        &ProfileCanvasScript::FrameSelectedShow,
                        &ProfileCanvasScript::FramesBuyMethod};

struct Shelf {
  Handle<Node> list;
  Handle<Button> tab;
  Handle<Node> lit_tab;
  std::vector<ProfileCanvasScript::Offer> offers;
  std::vector<Handle<Button>> cards;

  // The list and the lit side of its tab change together; the well beneath stays, so an unlit tab
  // can still be seen and tapped.
  void SetShown(bool shown) const {
    list->SetActive(shown);
    lit_tab->SetActive(shown);
  }
};

/// Lets the player try every frame on: the image on its node takes the selected avatar whenever it is shown.
class ShowsOwnAvatar final : public Component {
 private:
  // Done on each showing, since avatars are chosen while the shelf of frames is hidden.
  void OnEnable() override { node().Get<Image>()->picture = PlayerDataManager::pProfilePicture(); }
};

Tween Nudge(Node& node) {
  return tween::Scale(node, 1.2f, 0.1f).Then(tween::Scale(node, 1, 0.3f, Ease::kOutBack));
}

void AddOffer(Shelf& shelf, Node& grid, const Wares& wares, int number, const Box& box) {
  const std::string name = wares.name + std::to_string(number);
  Button& button = *shelf.cards.emplace_back(kit::CardButton(grid, name, box));
  Node& card = kit::Panel(button.node(), "UI/CardTeal", at::Fill());
  kit::Text(card, "Use", at::Bottom(0, -58, 180, 44), theme::kName);

  // Added after the "Use" text and before the picture, so when shown it covers the one but not the
  // other.
  Node& worn = kit::Panel(card, "UI/CardLegendary", at::Fill());
  kit::Text(worn, "In use", at::Bottom(0, -58, 180, 44), theme::kName);
  kit::PopIn(kit::Art(worn, "Icons/Done", at::TopRight(-30, 30, 68, 68)).node());

  Node& place = card.AddChild("Picture", at::Top(0, 114, 204, 204));
  if (wares.are_frames) {
    const kit::PortraitView portrait = kit::Portrait(place, at::Fill());
    portrait.face->node().Add<ShowsOwnAvatar>();
    portrait.frame->picture = LoadPicture("FinalUserFrame/", number);
  } else {
    kit::Art(place, "UI/Circle", at::Fill(12), theme::kPlum);
    kit::Art(place, "Avatars/" + std::to_string(number), at::Fill(17));
  }

  Button& tag =
      kit::TextButton(card, "Buy" + name, at::Bottom(0, -56, 212, 82), Tone::kGo, "", kit::kCoinIcon);
  // A tap on what is not owned selects nothing, and the price says why.
  button.OnClick([&tag] { tag.Play(Nudge(tag.node())); });
  shelf.offers.push_back({kit::CaptionOf(tag), tag.node(), worn});
}

Shelf BuildShelf(Node& shop, const Wares& wares, float tab_x) {
  constexpr int kColumns = 4;
  constexpr Vec2 kPitch{256, 326};
  constexpr float kPadding = 10;
  // Rounds up, so that a last row that is not full still gets its height: 10 wares make (10 + 3) /
  // 4 = 3 rows, and the list is 3 x 326 + 20 = 998 high.
  const int rows = (wares.count + kColumns - 1) / kColumns;
  ScrollView& list = kit::List(shop, std::string(wares.name) + "List", at::Fill(0, kSwitchHeight, 0, 0),
                               static_cast<float>(rows) * kPitch.y + 2 * kPadding);
  list.node().Add<OnEnableScrollPos>();
  kit::SlideIn(list.node(), {0, 30});

  Button& tab = kit::CardButton(shop, std::string(wares.title) + "Tab", at::Top(tab_x, 62, 496, 110));
  kit::Panel(tab.node(), "UI/Well", at::Fill(4, 6, 4, 16));
  Shelf shelf{
      .list = list.node(), .tab = tab, .lit_tab = kit::Panel(tab.node(), "UI/SmallButtonReward", at::Fill())};
  kit::Text(tab.node(), wares.title, at::Fill(20, 0, 20, 14), theme::kButton);

  for (int number = 0; number < wares.count; ++number) {
    const int row = number / kColumns;
    // Columns are counted from the middle of the list: 0 to 3 become -1.5 to 1.5, which puts them
    // at -384, -128, 128 and 384 units. The half added to the row gives the centre of the cell, so
    // number 5 stands at -128 across and 1.5 x 326 + 10 = 499 down.
    const Vec2 cell{static_cast<float>(number % kColumns) - 1.5f, static_cast<float>(row) + 0.5f};
    AddOffer(shelf, list.content(), wares, number,
             at::Top(cell.x * kPitch.x, cell.y * kPitch.y + kPadding, 246, 316));
  }
  return shelf;
}

void Bind(const Shelf& shelf, const Shelf& other, const Wares& wares, ProfileCanvasScript& script) {
  // Both shelves are captured by value, since the click handler outlives the locals of BuildShop.
  shelf.tab->OnClick([shelf, other] {
    PlayClick();
    shelf.SetShown(true);
    other.SetShown(false);
  });
  for (int number = 0; number < wares.count; ++number) {
    shelf.cards[number]->OnClick(script, wares.select, number);
    shelf.offers[number].CoinObj->Get<Button>()->OnClick(script, wares.buy, number);
  }
}

void BuildShop(Node& shop) {
  const Shelf avatars = BuildShelf(shop, kAvatars, -256);
  const Shelf frames = BuildShelf(shop, kFrames, 256);
  frames.SetShown(false);
  // Frames come first here; both lists have the same type, so the compiler would not notice an
  // exchange.
  auto& script = shop.Add<ProfileCanvasScript>(frames.offers, avatars.offers);
  Bind(avatars, frames, kAvatars, script);
  Bind(frames, avatars, kFrames, script);
}

}  // namespace

void BuildProfile(const HomeLayout& home) {
  const kit::TitledPopup sheet = kit::Sheet(*home.screen, "ProfileSheet", "Profile");
  kit::Counter(*sheet.title.node().parent(), Purse::kCoins, at::Right(-170, -10, 280, 82));

  // The position given is that of the centre, so the paper reaches from 26 to 756 and the shop,
  // which starts at 764, stays clear of it.
  Node& paper = kit::Panel(sheet.content, "UI/Paper", at::Top(0, 26 + kPaperHeight / 2, 1020, kPaperHeight));
  kit::Text(paper, "Your name", at::TopLeft(520, 72, 400, 40), theme::kInk.Sized(32).Aligned(Align::kLeft));
  const kit::NameFieldView name = kit::NameField(paper, at::TopRight(-376, 160, 672, 116));
  // Besides the page's own parts, the view takes the name on the home screen, and the component
  // its portrait, so that both places can be kept alike.
  const UIPlayerStats::View view{
      .ProfileCanvas = sheet.popup,
      ._HomeUserNameText = home.name,
      .UserNameTxt = name.field,
      .okbtn = name.ok,
      .portrait = kit::Portrait(paper, at::TopLeft(164, 140, 270, 270)),
      .record = kit::Record(paper, at::Top(0, 280 + kit::kRecordHeight / 2, 940, kit::kRecordHeight))};
  auto& stats = sheet.popup.node().Add<UIPlayerStats>(view, home.portrait);
  home.profile->OnClick(stats, &UIPlayerStats::Show);
  sheet.popup.dismiss = [&stats] { stats.SetUserNameBack(); };

  BuildShop(sheet.content.AddChild("ProfileShop", at::Fill(0, kPaperHeight + 34, 0, 0)));
}

}  // namespace carrom
