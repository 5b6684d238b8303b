/*
 * Fills the equipment tab and connects it to its controller. Building comes first: the summary,
 * the power panel and one card list with its chooser per item kind put their handles into a single
 * view. The controller is then added to the home screen with that view, and last the buttons are
 * bound, since their handlers are members of the controller. Names, icons and handlers that differ
 * by kind come from one table, so the list and binding code is shared between strikers, powers and
 * pucks.
 */
#include "scenes/home/equipment_page.h"

#include "progression/equipment/equipments.h"
#include "progression/shop/ui_chest_pop_up.h"
#include "scenes/home/equipment_cards.h"
#include "scenes/home/list_chooser.h"
#include "shell/ui/widgets.h"

namespace carrom {
namespace {

using kit::Tone;

// The summary takes the top 312 of the page; the power panel and the lists are placed by adding to
// this, so a change here moves them too.
constexpr float kSummaryEnd = 312;
constexpr float kPowerPanelHeight = 130;
// The lists start this far down their room. The chooser buttons are centred at 54 and 100 high, so
// they end at 104, exactly here.
constexpr float kChooserHeight = 104;

/// How the controls of one kind are named, pictured and bound.
struct KindLook {
  const char* item;  ///< A card's name, ahead of its index.
  // It serves twice in BuildChooser, as the node's name and as the visible caption, so a new
  // caption renames the node as well.
  const char* list;  ///< The name and the caption of the button that shows its list.
  const char* icon;
  // Both handlers take the item's index within its kind, which BindSlot reads from the card.
  void (Equipments::*select)(int);
  void (Equipments::*unlock)(int);
};

// LookOf indexes this table with the numeric value of ItemKind, so the rows must stand in the
// order of that enum. A row out of place would give a kind the wrong names and handlers.
constexpr std::array<KindLook, kItemKindCount> kLooks{{
    {"Striker", "Strikers", "MarbleImages/striker83_83/0", &Equipments::ShooterSelectedShow,
     &Equipments::ShooterBuyMethod},
    {"Power", "Powers", "Images/UI/PowerIcon", &Equipments::PowerSelectedShow, &Equipments::PowerBuyMethod},
    {"Puck", "Pucks", "MarbleImages/Queen83_83/0", &Equipments::MarbleSelectedShow,
     &Equipments::MarbleBuyMethod},
}};

const KindLook& LookOf(ItemKind kind) { return kLooks[static_cast<int>(kind)]; }

/// The selected striker in its power's aura, their statistics, and the selected puck set.
void BuildSummary(Node& page, Equipments::View& view) {
  // The reference matters: the handles assigned below must land in the view itself, and a plain
  // auto would fill a copy that is then lost. The names follow the order of the selections.
  auto& [striker, power, pucks] = view.selections;
  const TextStyle quiet = theme::kLabel.Sized(26).Colored(theme::kMist);
  Node& panel = kit::Panel(page, "UI/Panel", at::Top(0, kSummaryEnd / 2 + 10, 1036, kSummaryEnd - 4));

  Node& window = kit::Panel(panel, "UI/CardWindowTeal", at::TopLeft(148, 146, 252, 248));
  // The aura is 244 across and the striker 132, both centred in the window, so the aura shows as a
  // ring around it. Pictures and names are created empty here and reached later through the view.
  power.picture = kit::Art(window, "", at::Centre(0, 0, 244, 244));
  kit::Spin(power.picture->node(), 24);
  striker.picture = kit::Art(window, "", at::Centre(0, 0, 132, 132));

  striker.name =
      kit::Text(panel, "", at::TopLeft(426, 52, 264, 52), theme::kName.Sized(44).Aligned(Align::kLeft));
  striker.rarity = kit::Text(panel, "", at::TopLeft(426, 94, 264, 34), quiet.Aligned(Align::kLeft));
  power.name = kit::Text(panel, "", at::TopLeft(676, 54, 220, 46),
                         theme::kName.Aligned(Align::kRight).Colored(Color::Hex(0xDDA8FF)));
  kit::Text(panel, "Power", at::TopLeft(676, 94, 220, 34), quiet.Aligned(Align::kRight));
  view.stats =
      kit::StatBars(kit::Panel(panel, "UI/Well", at::TopLeft(540, 194, 504, 152)), at::Fill(12, 10, 8, 10));

  pucks.picture = kit::Art(panel, "", at::TopRight(-126, 106, 180, 180));
  pucks.name = kit::Text(panel, "", at::TopRight(-126, 214, 200, 44), theme::kName);
  pucks.rarity = kit::Text(panel, "", at::TopRight(-126, 252, 200, 34), quiet);
}

/// A gold rim behind the card, and a tick on its corner.
Node& BuildSelectedMark(Node& slot) {
  Node& mark = slot.AddChild("Selected", at::Fill());
  kit::Art(mark, "UI/CardSelected", at::Fill());
  kit::PopIn(kit::Art(mark, "Icons/Done", at::TopRight(-40, 38, 76, 76)).node());
  return mark;
}

// The root is both the button that selects the item and the host of its card. Striker 4 gets a
// root named "Striker4" and an unlock button named "Striker4Unlock". The values returned must keep
// the field order of Slot.
Equipments::Slot BuildSlot(Node& content, Item item, const Box& box) {
  const std::string name = LookOf(item.kind).item + std::to_string(item.index);
  Node& root = kit::CardButton(content, name, box).node();
  ItemCard& card = BuildItemCard(root, item);
  Node& mark = BuildSelectedMark(root);
  return {
      root, card, mark,
      kit::TextButton(root, name + "Unlock", at::Bottom(0, -55, 300, 76), Tone::kReward, "Unlock").node()};
}

Equipments::List BuildList(Node& room, ItemKind kind) {
  constexpr int kColumns = 3;
  constexpr float kPadding = 12;
  const Vec2 size = ItemCardSize(kind);
  // The gaps between cards are 12 across and 4 down. Striker cards of 336 by 540 thus repeat at
  // 348 by 544.
  const Vec2 pitch = size + Vec2{12, 4};
  const std::vector<Item> items = AllOf(kind);
  // Division rounded up, so that a last row that is not full still counts: 7 items give (7 + 2) /
  // 3 = 3 rows, and no items give 0.
  const std::size_t row_count = (items.size() + kColumns - 1) / kColumns;
  const auto rows = static_cast<float>(row_count);

  // The content is as high as its rows plus 36. The first row starts 12 down, which leaves 24
  // below the last.
  Equipments::List list{.scroll =
                            kit::List(room, std::string(LookOf(kind).item) + "List",
                                      at::Fill(0, kChooserHeight, 0, 0), rows * pitch.y + 3 * kPadding)};
  list.scroll->node().Add<OnEnableScrollPos>();
  for (const Item item : items) {
    // The place follows the item's index and not the turn of the loop, while the height follows
    // the number of items. The indices therefore have to run from 0 without gaps for the cards to
    // fit.
    const auto [row, column] = std::div(item.index, kColumns);
    // Columns 0, 1 and 2 go left of, on and right of the centre line, and y is the middle of the
    // row. Striker 5 has row 1 and column 2, so it is at x 348 and y 12 + 1.5 * 544 = 828.
    const Vec2 place{static_cast<float>(column - 1) * pitch.x,
                     kPadding + (static_cast<float>(row) + 0.5f) * pitch.y};
    // Places and slots grow together, so the same position in both belongs to the same item.
    list.places.push_back(place);
    list.slots.push_back(BuildSlot(list.scroll->content(), item, at::Top(place.x, place.y, size.x, size.y)));
  }
  return list;
}

/// The button that shows `list`.
Button& BuildChooser(Node& room, ItemKind kind, Equipments::List& list) {
  const KindLook& look = LookOf(kind);
  // Kinds 0, 1 and 2 are at x -348, 0 and 348; at 338 wide, the buttons leave gaps of 10.
  const Box box = at::Top((static_cast<float>(kind) - 1) * 348, 54, 338, 100);
  const ListChooser chooser = BuildListChooser(room, look.list, box, look.list, look.icon);
  // This writes into the caller's list, so it has to happen before the view is handed to the
  // controller.
  list.chosen_look = chooser.chosen_look;
  return chooser.button;
}

void BindSlot(const Equipments::Slot& slot, Equipments& equipments) {
  // The card knows its own kind and index, so a slot can be bound without being told which item it
  // holds.
  const Item item = slot.card->item();
  slot.root->Get<Button>()->OnClick(equipments, LookOf(item.kind).select, item.index);
  slot.unlock_button->Get<Button>()->OnClick(equipments, LookOf(item.kind).unlock, item.index);
  if (item.kind == ItemKind::kStriker)
    slot.card->upgrade_button().OnClick(equipments, &Equipments::UpgradeBtnMethod, item.index);
}

}  // namespace

void BuildEquipmentPage(const HomeLayout& home, UIChestPopUp& popups) {
  const HomeTab& tab = home.tabs[HomeLayout::kEquipment];
  // This box starts right under the summary at 312, whereas the lists are first placed at 312 +
  // 130 + 12 = 454, below the power panel.
  Equipments::View view{.without_power_panel = at::Fill(0, kSummaryEnd, 0, 0)};
  BuildSummary(*tab.page, view);

  Node& power_panel = tab.page->AddChild(
      "CollectionPower", at::Top(0, kSummaryEnd + kPowerPanelHeight / 2 + 2, 1024, kPowerPanelHeight));
  view.CollectionPower = BuildPowerPanel(power_panel);
  kit::RoundButton(power_panel, "AboutPowers", at::Right(-58, 0, 100, 100), Tone::kNeutral, "Icons/Question")
      .OnClick(popups, &UIChestPopUp::ShowPowerinfoPopUp);

  Node& room = tab.page->AddChild("Lists", at::Fill(0, kSummaryEnd + kPowerPanelHeight + 12, 0, 0));
  view.BothScrollView = room;
  std::array<Handle<Button>, kItemKindCount> choosers;
  for (int i = 0; i < kItemKindCount; ++i) {
    view.lists[i] = BuildList(room, kItemKinds[i]);
    choosers[i] = BuildChooser(room, kItemKinds[i], view.lists[i]);
  }

  // The view must be complete by now. It is passed without a move because the loop below still
  // reads its slots.
  auto& equipments = home.screen->Add<Equipments>(view);
  // BuildGameModes binds the same tab button to the switching of pages; this handler comes in
  // addition to that.
  tab.button->OnClick(equipments, &Equipments::EquipmentButtonMethodCall);
  for (int i = 0; i < kItemKindCount; ++i) {
    choosers[i]->OnClick(equipments, &Equipments::ChooseList, kItemKinds[i]);
    for (const Equipments::Slot& slot : view.lists[i].slots) BindSlot(slot, equipments);
  }
}

}  // namespace carrom
