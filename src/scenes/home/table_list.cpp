/*
 * Builds the sheet on which a table is chosen: scenery at the back, and over it a column with the
 * title, a scrolling row of cards and the play button. The cards come from LobbyDataHandler's
 * list; their nodes go to a TablePager and their rules labels to a UILobby. The scenery is not
 * wired to either of them, but follows the handler's event for the selected table. The title is
 * left blank and returned together with the popup.
 */
#include "scenes/home/table_list.h"

#include "match/table/game_settings.h"
#include "match/table/lobby_data_handler.h"
#include "shell/data/chest_type.h"
#include "shell/data/number_text.h"
#include "shell/screens/table_pager.h"
#include "shell/screens/ui_lobby.h"
#include "shell/ui/flourishes.h"

namespace carrom {
namespace {

using kit::Tone;

constexpr Vec2 kCardSize{780, 1060};
// The width of the scrolling window, 10 less than a card's, so that a centred card reaches 5
// beyond it on either side.
constexpr float kPageWidth = 770;

/// The card's colour rises with the stakes.
std::string_view SkinOf(const LobbyCardData& table) {
  // Two neighbouring IDs share a colour, and the remainder keeps the index inside the array: IDs 0
  // and 1 are teal, 5 gives 5 / 2 = 2 and so epic, and 8 starts again at teal.
  constexpr std::array kSkins{"UI/CardTeal", "UI/CardRare", "UI/CardEpic", "UI/CardLegendary"};
  return kSkins[static_cast<std::size_t>(table.ID / 2) % kSkins.size()];
}

void AddStake(Node& card, float x, std::string caption, std::string_view picture, int coins, Color color) {
  Node& well = kit::Panel(card, "UI/Well", at::Top(x, 664, 352, 132));
  kit::Art(well, picture, at::Left(72, 0, 120, 96));
  kit::Text(well, std::move(caption), at::Fill(134, 14, 12, 80), theme::kLabel.Colored(theme::kMist));
  kit::Text(well, Abbreviated(coins), at::Fill(134, 50, 12, 14), theme::kButton.Sized(56).Colored(color));
}

// Caption and icons are centred as one row, whose width depends on the number of kinds. With three
// kinds it is 250 + 330 = 580 wide, and the icons are centred at 305, 415 and 525. With none, the
// caption stands alone.
void AddChests(Node& card, int table_id) {
  constexpr float kPitch = 110;
  const std::span<const ChestType> kinds = ChestKindsOfTable(table_id);
  const float width = kPitch * static_cast<float>(kinds.size());
  Node& row = card.AddChild("Chests", at::Top(0, 980, 250 + width, 100));
  kit::Text(row, "Win a chest", at::Left(115, 4, 230, 46), theme::kName);
  for (float x = 250 + kPitch / 2; const ChestType kind : kinds) {
    kit::Art(row, "Chests/" + std::string(NameOf(kind)), at::Left(x, -8, 116, 107));
    x += kPitch;
  }
}

/// Returns the label for the rules.
Label& FillCard(Node& card, const LobbyCardData& table) {
  // The table's own picture ends at 288 + 260 = 548, and the ribbon with the name is centred at
  // 536, so it lies across the lower edge.
  Node& view = kit::Panel(card, "Tables/" + std::to_string(table.ID) + "/Card", at::Top(0, 288, 720, 520));
  kit::Twinkles(view, at::Fill(60, 50, 60, 200), 0.8f);
  kit::Ribbon(card, table._LobbyName, at::Top(0, 536, 660, 132));
  Image& emblem = kit::Art(card, "", at::TopLeft(104, 100, 190, 190));
  emblem.picture = GameSettings::pInstance().GetTableData(table.ID)._TableIcon;
  kit::Rock(emblem.node());

  // The prize's heap is numbered from 1 to 4 by the same rule as the card's colour: ID 5 gives 1 +
  // 5 / 2 % 4 = 3.
  AddStake(card, -184, "Entry fee", kit::kCoinIcon, table._EntryFeeValue, kWhite);
  AddStake(card, 184, "Prize", "Heaps/Coins" + std::to_string(1 + table.ID / 2 % 4), table._PrizeValue,
           theme::kReward);
  AddChests(card, table.ID);
  Node& paper = kit::Panel(card, "UI/Paper", at::Top(0, 838, 728, 196));
  // Blank for now: the label travels through AddCarousel to UILobby.
  return kit::Text(paper, "", at::Fill(26, 14, 26, 30), theme::kBodyInk);
}

/// The selected table's own surroundings, which fade in behind the cards.
void AddScenery(Node& body) {
  constexpr float kFadeSeconds = 0.35f;
  // Two layers make the cross-fade. This one is added first, to lie under the other and hold the
  // old scenery while the new one appears.
  Image& behind = kit::Backdrop(body);
  Image& front = kit::Backdrop(body);
  front.Listen(LobbyDataHandler::setPlayerLobbyData, [&behind, &front](const LobbyCardData& table, int) {
    const Picture scenery = GameSettings::pInstance().GetTableData(table.ID).BackGroundImage;
    // Tables may share a scenery, and moving between such tables must not start a fade.
    if (scenery == front.picture) return;
    // The old front picture drops to the back and the new one takes its place in front, invisible
    // at first. An earlier fade is stopped before the new one starts, or both would drive the same
    // opacity.
    behind.picture = std::exchange(front.picture, scenery);
    front.node().opacity = 0;
    front.StopAllTweens();
    front.Play(tween::Fade(front.node(), 1, kFadeSeconds));
  });
}

/// Returns each page's label for the rules.
std::vector<Handle<Label>> AddCarousel(Node& column) {
  constexpr float kDotPitch = 46;
  const std::vector<LobbyCardData>& tables = LobbyDataHandler::Cards();
  Node& window = column.AddChild("Tables", at::Top(0, 160 + kCardSize.y / 2, kPageWidth, kCardSize.y));
  Node& content = window.AddChild("Content");
  window.Add<ScrollView>(ScrollView::Axis::kHorizontal, content, 0);

  // The list of cards gets its full size at once, because the loop below fills it by index and not
  // by appending.
  TablePager::View view{.AllObjLobby = std::vector<Handle<Node>>(tables.size()),
                        .prevButton = kit::RoundButton(column, "PreviousTable", at::Top(-380, 1354, 136, 136),
                                                       Tone::kNeutral, "Icons/Back"),
                        .nextButton = kit::RoundButton(column, "NextTable", at::Top(380, 1354, 136, 136),
                                                       Tone::kNeutral, "Icons/Next"),
                        .unselectedPage = LoadPicture("UI/PageDot"),
                        .selectedPage = LoadPicture("UI/PageDotLit")};
  std::vector<Handle<Label>> rules(tables.size());
  // Centres the dots under the cards: five tables give -46 * 4 / 2 = -92 for the first dot and 92
  // for the last.
  for (float x = -kDotPitch * static_cast<float>(tables.size() - 1) / 2;
       const LobbyCardData& table : tables) {
    Node& card = kit::Panel(content, SkinOf(table), at::Centre(0, 0, kCardSize.x, kCardSize.y));
    // So that a drag may begin on a neighbour too.
    card.Add<Control>();
    // Cards and rules are stored under the table's own index, so the two lists agree whatever the
    // order of the loop. The indices must be distinct and below the number of tables; at() throws
    // for one beyond it.
    view.AllObjLobby.at(table._IndexValue) = card;
    rules.at(table._IndexValue) = FillCard(card, table);
    // Appended in the order of the loop, so the icon at place n is the nth dot from the left,
    // counting from 0.
    view.pageSelectionIcons.emplace_back(kit::Art(column, "", at::Top(x, 1246, 0, 0)));
    x += kDotPitch;
  }
  // The pager takes the view over, so this has to come after the loop that completes it.
  window.Add<TablePager>(std::move(view));
  return rules;
}

}  // namespace

TableList BuildTableList(const HomeLayout& home) {
  Popup& popup = kit::BareSheet(*home.pages, "TableList", theme::order::kScreen);
  // Cuts off whatever reaches beyond the sheet, such as cards that are scrolled to the side.
  popup.body().clips = true;
  AddScenery(popup.body());

  Node& column = popup.body().AddChild("Column", at::Centre(0, 0, 1080, 1476));
  Label& title =
      kit::Text(column, "", at::Top(0, 66, 700, 84), theme::kTitle.Sized(72).Colored(theme::kReward));
  kit::Text(column, "Choose your table", at::Top(0, 128, 700, 44), theme::kLabel.Sized(32));
  kit::RoundButton(column, "TableListClose", at::TopLeft(90, 86, 124, 124), Tone::kNeutral, "Icons/Back")
      .OnClick(popup, &Popup::Dismiss);

  // AddCarousel runs while the view is being put together, so the cards and their pager exist
  // before the lobby is created.
  auto& lobby =
      popup.node().Add<UILobby>(UILobby::View{._RulesText = AddCarousel(column),
                                              .counters = {home.coins.view.root->Get<WalletCounter>(),
                                                           home.diamonds.view.root->Get<WalletCounter>()}});
  Button& play = kit::TextButton(column, "Play", at::Top(0, 1358, 500, 156), Tone::kGo, "Play");
  kit::CaptionOf(play).style = theme::kTitle.Sized(76);
  kit::Pulse(kit::CaptionOf(play).node());
  // The button is bound as an argument too, so the lobby's method receives a handle to the very
  // button that was pressed.
  play.OnClick(lobby, &UILobby::OnPlayButtonClick, Handle<Button>(play));
  return {popup, title};
}

}  // namespace carrom
