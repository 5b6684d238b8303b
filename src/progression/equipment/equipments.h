// The equipment screen.
#pragma once

#include <vector>

#include "progression/equipment/item_card.h"
#include "progression/equipment/power_panel.h"

namespace carrom {

/// Lists a card for every item, shows what is selected, and lets the player select, unlock and upgrade.
class Equipments final : public Component {
 public:
  /// One card in a list.
  struct Slot {
    Handle<Node> root;
    Handle<ItemCard> card;
    Handle<Node> selected_mark;
    Handle<Node> unlock_button;
  };
  /// The cards of one kind.
  struct List {
    Handle<ScrollView> scroll;
    Handle<Node> chosen_look;  ///< Of the button that shows this list.
    std::vector<Slot> slots;   ///< By index.
    std::vector<Vec2> places;  ///< For the slots, from the first to the last.
  };
  /// What the summary tells of the selected item of one kind.
  struct Selection {
    Handle<Image> picture;
    Handle<Label> name;
    Handle<Label> rarity;  ///< None for the power.
  };
  struct View {
    std::array<Selection, kItemKindCount> selections;
    kit::StatBarsView stats;  ///< Of the selected striker and power together.
    Handle<PowerPanel> CollectionPower;
    std::array<List, kItemKindCount> lists;
    Handle<Node> BothScrollView;  ///< The lists and their buttons.
    Box without_power_panel;      ///< Their box once every power is owned.
  };

  static inline Handle<Equipments> Instance;

  explicit Equipments(View view) : view_(std::move(view)) {}

  /// The screen is being opened: brings it up to date, and puts the strikers and the puck sets in order.
  void EquipmentButtonMethodCall();
  /// The button above the lists.
  void ChooseList(ItemKind kind);

  // A tap on a card: selects an owned item, and describes a locked one.
  void ShooterSelectedShow(int No) { SelectedShow(Item::Striker(No)); }
  void PowerSelectedShow(int No) { SelectedShow(Item::Power(No)); }
  void MarbleSelectedShow(int No) { SelectedShow(Item::PuckSet(No)); }

  // The button on a locked card that has all that it needs.
  void ShooterBuyMethod(int No) { BuyMethod(Item::Striker(No)); }
  void PowerBuyMethod(int No) { BuyMethod(Item::Power(No)); }
  void MarbleBuyMethod(int No) { BuyMethod(Item::PuckSet(No)); }

  void UpgradeBtnMethod(int No);

 private:
  void OnCreate() override;
  void OnStart() override;

  List& ListOf(ItemKind kind) { return view_.lists[static_cast<int>(kind)]; }
  void SelectedShow(Item item);
  void BuyMethod(Item item);
  /// Shows the points of an upgrade on their way from `position` to the power in progress.
  void EquipmentUpgradePowerUnlockPowerPointValue(const PowerGrant& grant, Vec2 position) const;

  void ShowList(ItemKind kind);
  void Arrange(ItemKind kind);
  void Shootershow() { Arrange(ItemKind::kStriker); }
  void Marbleshow() { Arrange(ItemKind::kPuckSet); }

  /// Redraws all that play can change.
  void Refresh();
  /// Redraws all that depends on what is selected.
  void ShowSelection();
  /// The summary.
  void SelectedProfileStriker();

  // The cards: their identities, locks, statistics and bars.
  template <class Draw>
  void DrawCards(ItemKind kind, Draw draw) {
    for (const Slot& slot : ListOf(kind).slots) std::invoke(draw, *slot.card);
  }
  void SetAllNewDataMethod();
  void startsetallprefsusedEquipment();
  void ShooterAllFillImageDisplay() { DrawCards(ItemKind::kStriker, &ItemCard::DrawStats); }
  void PowerAllFillImageDisplay() { DrawCards(ItemKind::kPower, &ItemCard::DrawStats); }
  void ShooterFillImageValueUpdate() { DrawCards(ItemKind::kStriker, &ItemCard::DrawProgress); }
  void PowerFillImageValueUpdate() { DrawCards(ItemKind::kPower, &ItemCard::DrawProgress); }
  void MarbleFillImageValueUpdate() { DrawCards(ItemKind::kPuckSet, &ItemCard::DrawProgress); }
  /// Moves the panel and the cards on to the power in progress, or takes the panel away when there is none.
  void newTextDataUnlockMethodPower();

  View view_;
};

}  // namespace carrom
