#include "progression/equipment/equipments.h"

#include "progression/equipment/unlocking.h"
#include "progression/flight/effect_controllers.h"
#include "progression/shop/ui_chest_pop_up.h"
#include "shell/audio/audio_ref.h"

namespace carrom {

void Equipments::OnCreate() {
  if (!Instance) Instance = this;
  Listen(view_.CollectionPower->Counted, &Equipments::newTextDataUnlockMethodPower);
}

void Equipments::OnStart() {
  // Selecting again is what hands the stored choice to the match and the profile.
  for (const ItemKind kind : kItemKinds) Select(inventory::Selected(kind));
  ShowList(ItemKind::kStriker);
  EquipmentButtonMethodCall();
}

void Equipments::EquipmentButtonMethodCall() {
  Refresh();
  Arrange(ItemKind::kStriker);
  Arrange(ItemKind::kPuckSet);
}

void Equipments::ChooseList(ItemKind kind) {
  PlayClick();
  ShowList(kind);
}

void Equipments::SelectedShow(Item item) {
  PlayClick();
  Select(item);
  Refresh();
}

void Equipments::BuyMethod(Item item) {
  PlayClick();
  if (!inventory::Claim(item)) return;
  Select(item);
  Refresh();
  AnnounceEquipmentGoals();
}

void Equipments::UpgradeBtnMethod(int No) {
  ItemCard& card = *ListOf(ItemKind::kStriker).slots.at(No).card;
  const std::optional<PowerGrant> grant = card.Upgrade();
  if (!grant) return;
  RefreshSummary();
  if (grant->points == 0) {
    RefreshCards(ItemKind::kPower);
    return AnnounceEquipmentGoals();
  }
  EffectController::Instance->FlyPower(card.PicturePosition(), view_.CollectionPower->target());
  view_.CollectionPower->Count(*grant);
}

void Equipments::Select(Item item) {
  if (!inventory::Select(item)) UIChestPopUp::Instance->ShowItem(item);
}

void Equipments::ShowList(ItemKind kind) {
  for (const ItemKind each : kItemKinds) {
    ListOf(each).scroll->node().SetActive(each == kind);
    ListOf(each).chosen_look->SetActive(each == kind);
  }
}

void Equipments::Arrange(ItemKind kind) {
  const List& list = ListOf(kind);
  for (int place = 0; const Item item : inventory::ListOrder(kind))
    list.slots[item.index].root->SetPosition(list.places[place++]);
}

void Equipments::Refresh() {
  RefreshSummary();
  RefreshCards(ItemKind::kStriker);
  RefreshCards(ItemKind::kPuckSet);
  newTextDataUnlockMethodPower();
}

void Equipments::RefreshSummary() {
  for (const ItemKind kind : kItemKinds) {
    const Selection& selection = view_.selections[static_cast<int>(kind)];
    const CatalogueEntry& entry = EntryOf(inventory::Selected(kind));
    selection.picture->picture = entry.picture;
    selection.name->text = entry.name;
    if (selection.rarity) selection.rarity->text = NameOf(entry.rarity);
  }
  view_.stats.Show(inventory::StatsOf(inventory::Selected(ItemKind::kStriker)),
                   inventory::StatsOf(inventory::Selected(ItemKind::kPower)));
}

void Equipments::RefreshCards(ItemKind kind) {
  const Item selected = inventory::Selected(kind);
  for (const Slot& slot : ListOf(kind).slots) {
    slot.card->Refresh();
    slot.selected_mark->SetActive(slot.card->item() == selected);
    slot.unlock_button->SetActive(inventory::CanClaim(slot.card->item()));
  }
}

void Equipments::newTextDataUnlockMethodPower() {
  RefreshCards(ItemKind::kPower);
  PowerPanel& panel = *view_.CollectionPower;
  if (panel.IsCounting()) return;
  panel.Refresh();
  if (inventory::IsCheckPowerAllUnlocked()) {
    panel.node().Hide();
    view_.BothScrollView->box = view_.without_power_panel;
  }
}

}  // namespace carrom
