// The card of a striker, a power or a puck set, on the equipment screen and out of a chest.
#pragma once

#include "progression/equipment/upgrades.h"
#include "shell/ui/stat_bars.h"

namespace carrom {

/// Draws one item as the inventory has it. It changes only when told to, so it can lag behind the inventory
/// for as long as an animation takes.
class ItemCard final : public Component {
 public:
  /// How long the bar takes to count.
  static constexpr float kCountSeconds = 1;

  struct View {
    Handle<Image> stand;   ///< The card itself, in the colour of the rarity; a power keeps its own.
    Handle<Image> window;  ///< Behind the picture.
    Handle<Image> picture;
    Handle<Label> heading;  ///< The rarity, or a power's number.
    Handle<Label> name;
    Handle<Node> lock;
    Handle<Label> hint;  ///< How a locked item is won, on a ground of its own.
    Handle<Image> stats_ground;
    kit::StatBarsView stats;  ///< None on a puck set.

    // The foot of the card shows one of these.
    kit::BarView bar;
    Handle<Label> remark;  ///< In words: the highest level, or the power that comes first.
    Handle<Button> upgrade;

    Handle<Label> level;        ///< In its box, on an owned striker.
    Handle<Animator> animator;  ///< Has the clips "Unlock" and "Upgrade".
  };

  ItemCard(View view, Item item) : view_(std::move(view)), item_(item) {}

  /// A locked item is greyed, unless the card shows it as a prize.
  bool dims_locked = true;

  Item item() const { return item_; }
  /// Where power icons set out from.
  Vec2 PicturePosition() const { return view_.picture->node().WorldPosition(); }
  /// Shown while an upgrade is on offer; its owner binds it, and calls `Upgrade`.
  Button& upgrade_button() const { return *view_.upgrade; }

  /// Becomes the card of `item`, which is of the kind that the card was built for.
  void Show(Item item);
  /// Draws the item as it is now, offering the upgrade that its pieces cover.
  void Refresh();
  /// Likewise, but with the bar in place of an offer: a striker as it looks just after its unlock.
  void RefreshWithoutOffer();

  // The same, part by part.
  /// The picture, the name and the colours, which never change.
  void DrawIdentity() const;
  void DrawLock() const;
  /// The bar, or the upgrade on offer in its place. It ends a count that is under way.
  void DrawProgress();
  /// The statistics of a striker or a power, as it would play with the selected one of the other kind.
  void DrawStats() const;

  /// Counts the bar from `from` held up to `to`, and leaves the rest of the card as it is.
  void CountUp(int from, Progress to);
  /// The lock springs off in half a second; refresh the card after that.
  void PlayUnlock() { view_.animator->SetTrigger("Unlock"); }

  /// Clicks and takes the upgrade on offer, or offers diamonds for the coins that are missing. Returns the
  /// power points earned, for a `PowerPanel`; nothing when there was no upgrade.
  std::optional<PowerGrant> Upgrade();

 private:
  void DrawRarity() const;
  void DrawWithOffer(std::optional<UpgradeOffer> offer);
  void DrawFoot() const;
  void UpgradeFillImageDisplay();

  View view_;
  Item item_;
  std::optional<UpgradeOffer> offer_;  ///< The one that the card shows.
  TaskHandle counting_;
};

}  // namespace carrom
