/*
 * Runs the equipment screen, where taps on cards go to the inventory and the cards, summary and
 * power panel are redrawn from what it then holds. Opening the screen redraws everything and puts
 * strikers and puck sets in order. A selection or upgrade redraws what depends on the selected
 * items, while an unlock refreshes all that play can change. Points from an upgrade fly to the
 * power panel, which counts them up and then signals this class to move on to the next state.
 */
#include "progression/equipment/equipments.h"

#include "progression/equipment/unlocking.h"
#include "progression/flight/effect_controllers.h"
#include "progression/shop/ui_chest_pop_up.h"
#include "shell/audio/audio_ref.h"

namespace carrom {
namespace {

/// Selects an owned item, and describes a locked one.
void Select(Item item) {
  // In the order of ItemKind, whose value picks the popup method.
  constexpr std::array kDescribe{&UIChestPopUp::ShowGenericPopUp1Shooter, &UIChestPopUp::ShowPowerPopUp,
                                 &UIChestPopUp::ShowGenericPopUp1Marble};
  // A true result means that the item is now selected, so only a refused one gets a description.
  if (inventory::Select(item)) return;
  std::invoke(kDescribe[static_cast<int>(item.kind)], *UIChestPopUp::Instance, item.index);
}

}  // namespace

void Equipments::OnCreate() {
  if (!Instance) Instance = this;
  // While the panel counts, newTextDataUnlockMethodPower leaves it alone; this call, once the
  // count is over, does the work put off.
  Listen(view_.CollectionPower->Counted, &Equipments::newTextDataUnlockMethodPower);
}

void Equipments::OnStart() {
  // Selecting again is what hands the stored choice to the match and the profile.
  for (const ItemKind kind : kItemKinds) Select(inventory::Selected(kind));
  // Drawn once, here, and not in Refresh, as a card's identity does not change with play.
  SetAllNewDataMethod();
  ShowList(ItemKind::kStriker);
  EquipmentButtonMethodCall();
}

// The only place where cards are put in order, so a card unlocked or upgraded keeps its place
// until this runs again. Powers are never rearranged.
void Equipments::EquipmentButtonMethodCall() {
  Refresh();
  Shootershow();
  Marbleshow();
}

void Equipments::ChooseList(ItemKind kind) {
  PlayClick();
  ShowList(kind);
}

void Equipments::SelectedShow(Item item) {
  PlayClick();
  Select(item);
  ShowSelection();
}

void Equipments::BuyMethod(Item item) {
  PlayClick();
  // A refused claim changes nothing, so there is nothing to redraw or announce.
  if (!inventory::Claim(item)) return;
  Refresh();
  AnnounceEquipmentGoals();
}

// The number is a striker's index; one outside the list throws, through at().
void Equipments::UpgradeBtnMethod(int No) {
  ItemCard& card = *ListOf(ItemKind::kStriker).slots.at(No).card;
  const std::optional<PowerGrant> grant = card.Upgrade();
  if (!grant) return;
  ShowSelection();
  // An upgrade may grant no points. The statistics are still redrawn, but nothing flies to the
  // panel.
  if (grant->points > 0) EquipmentUpgradePowerUnlockPowerPointValue(*grant, card.PicturePosition());
}

void Equipments::EquipmentUpgradePowerUnlockPowerPointValue(const PowerGrant& grant, Vec2 position) const {
  EffectController::Instance->FlyPower(position, view_.CollectionPower->target());
  view_.CollectionPower->Count(grant);
}

void Equipments::ShowList(ItemKind kind) {
  for (const ItemKind each : kItemKinds) {
    // Just one list is visible at a time, and its button alone has the chosen look.
    ListOf(each).scroll->node().SetActive(each == kind);
    ListOf(each).chosen_look->SetActive(each == kind);
  }
}

void Equipments::Arrange(ItemKind kind) {
  const List& list = ListOf(kind);
  // The order gives items, and places are handed out in turn: for the order 2, 0, 1, slot 2 gets
  // places[0], slot 0 gets places[1] and slot 1 gets places[2]. There must be at least as many
  // places as items listed.
  for (int place = 0; const Item item : inventory::ListOrder(kind))
    list.slots[item.index].root->SetPosition(list.places[place++]);
}

void Equipments::Refresh() {
  ShooterFillImageValueUpdate();
  MarbleFillImageValueUpdate();
  newTextDataUnlockMethodPower();
  ShowSelection();
}

void Equipments::ShowSelection() {
  for (const ItemKind kind : kItemKinds) {
    const Item selected = inventory::Selected(kind);
    for (const Slot& slot : ListOf(kind).slots) slot.selected_mark->SetActive(slot.card->item() == selected);
  }
  SelectedProfileStriker();
  // Only strikers and powers are redrawn, as puck sets show no statistics here.
  ShooterAllFillImageDisplay();
  PowerAllFillImageDisplay();
}

void Equipments::SelectedProfileStriker() {
  for (const ItemKind kind : kItemKinds) {
    const Selection& selection = view_.selections[static_cast<int>(kind)];
    const CatalogueEntry& entry = EntryOf(inventory::Selected(kind));
    selection.picture->picture = entry.picture;
    selection.name->text = entry.name;
    // The power's selection has no such label, so its meaningless rarity is never shown.
    if (selection.rarity) selection.rarity->text = NameOf(entry.rarity);
  }
  view_.stats.Show(inventory::StatsOf(inventory::Selected(ItemKind::kStriker)),
                   inventory::StatsOf(inventory::Selected(ItemKind::kPower)));
}

void Equipments::SetAllNewDataMethod() {
  for (const ItemKind kind : kItemKinds) DrawCards(kind, &ItemCard::DrawIdentity);
}

void Equipments::startsetallprefsusedEquipment() {
  for (const List& list : view_.lists) {
    for (const Slot& slot : list.slots) {
      slot.card->DrawLock();
      // The button follows what the inventory allows now, so it goes away once the item has been
      // claimed.
      slot.unlock_button->SetActive(inventory::CanClaim(slot.card->item()));
    }
  }
}

void Equipments::newTextDataUnlockMethodPower() {
  startsetallprefsusedEquipment();
  PowerFillImageValueUpdate();
  PowerPanel& panel = *view_.CollectionPower;
  // The cards above are already up to date, but refreshing the panel now would cut into its
  // running count.
  if (panel.IsCounting()) return;
  panel.Refresh();
  if (inventory::IsCheckPowerAllUnlocked()) {
    panel.node().Hide();
    // With the panel gone, the lists take the box laid out for that case. Nothing here brings the
    // panel back.
    view_.BothScrollView->box = view_.without_power_panel;
  }
}

}  // namespace carrom
