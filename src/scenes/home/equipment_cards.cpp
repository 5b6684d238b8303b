/*
 * Builds the card of a striker, a puck set or a power, and the wide panel that shows progress in
 * power. A card is laid out from both ends: BuildFace works down from the top and returns where it
 * stopped, BuildDetails goes on from there, and BuildFoot measures from the lower edge. The kind
 * of the item decides which parts exist, so some handles in the view stay empty. The component is
 * added last and takes the finished view.
 */
#include "scenes/home/equipment_cards.h"

#include "shell/ui/flourishes.h"

namespace carrom {
namespace {

using kit::Tone;

constexpr float kInnerWidth = 292;
constexpr float kWindowTop = 62;
constexpr float kFootY = -64;  // from the card's lower edge

/// The lock swells and fades, and is whole again once the card has had time to hide it.
Tween SpringOff(Node& lock) {
  return tween::Scale(lock, 2.2f, 0.4f).With(tween::Fade(lock, 0, 0.4f)).Then([&lock] {
    lock.Hide();
    lock.SetScale(1);
    lock.opacity = 1;
  });
}

/// The heading, the picture in its window, and the name. Returns where they end.
float BuildFace(Node& host, ItemKind kind, ItemCard::View& view) {
  // Height that the host has beyond the standard card goes to the window, and 0.6 of it to the
  // picture. A striker card that is 50 taller gets a window of 254 and a picture of 206. The host
  // needs its size before this.
  const float extra = host.Size().y - ItemCardSize(kind).y;
  const float height = (kind == ItemKind::kPuckSet ? 244 : 204) + extra;
  const float side = (kind == ItemKind::kStriker ? 176 : 200) + extra * 0.6f;
  view.heading = kit::Text(host, "", at::Top(0, 37, kInnerWidth, 44), theme::kLabel.Sized(30));
  view.window = kit::Art(host, "UI/CardWindowTeal", at::Top(0, kWindowTop + height / 2, kInnerWidth, height));
  view.picture = kit::Art(view.window->node(), "", at::Top(0, 102 + extra / 2, side, side));
  view.lock = kit::Art(view.window->node(), "Icons/Lock", at::TopRight(-40, 42, 72, 72)).node();
  view.name = kit::Text(host, "", at::Top(0, kWindowTop + height + 27, kInnerWidth, 48), theme::kName);
  // For a standard striker card this is 62 + 204 + 54 = 320, just below the name, which ends at
  // 317.
  return kWindowTop + height + 54;
}

/// The statistics of an owned item, and in their place the hint of a locked one.
void BuildDetails(Node& host, ItemKind kind, float top, ItemCard::View& view) {
  constexpr float kWellHeight = 104;
  const Box well =
      at::Top(0, top + kWellHeight / 2 - (kind == ItemKind::kPower ? 6 : 0), kInnerWidth, kWellHeight);
  // Puck sets have no statistics, so both of these handles stay empty for them.
  if (kind != ItemKind::kPuckSet) {
    view.stats_ground = kit::Art(host, "UI/Well", well);
    view.stats = kit::StatBars(view.stats_ground->node(), at::Fill(10, 7, 6, 7));
  }

  // For a striker the hint has the very box of the statistics, and for a power it overlaps their
  // upper part, so only one of the two should show. For a puck set it lies across the foot of the
  // window, which BuildFace must have made by then.
  Node& hint = kind == ItemKind::kStriker ? kit::Panel(host, "UI/Well", well)
               : kind == ItemKind::kPower
                   ? host.AddChild("Caption", at::Top(0, top + 16, kInnerWidth, 40))
                   : kit::Panel(view.window->node(), "UI/Pill", at::Bottom(0, -26, kInnerWidth - 20, 40));
  view.hint = kit::Text(hint, "", at::Fill(12, 0, 12, 0), theme::kLabel.Sized(26).Colored(theme::kPaper));
}

void BuildFoot(Node& host, ItemKind kind, ItemCard::View& view) {
  const bool is_striker = kind == ItemKind::kStriker;
  const Box foot = at::Bottom(0, is_striker ? kFootY : kFootY + 4, kInnerWidth, 48);
  view.bar = kit::Bar(host, foot, kind == ItemKind::kPower ? Tone::kReward : Tone::kGo);
  kit::Art(*view.bar.root, kind == ItemKind::kPower ? "Images/UI/PowerIcon" : "Icons/Pieces",
           at::Right(-22, -2, 58, 58));
  // Has the same box as the bar and covers it, so the two are shown in turn.
  view.remark = kit::Text(kit::Panel(host, "UI/BarTrack", foot), "", at::Fill(16, 0, 16, 0),
                          theme::kLabel.Colored(is_striker ? theme::kReward : theme::kMist));
  // The other kinds stop here and have neither an upgrade button nor a level. Code that asks for
  // these has to know that the card is a striker's.
  if (!is_striker) return;

  view.upgrade = kit::TextButton(host, host.name + "Upgrade", at::Bottom(0, kFootY + 3, kInnerWidth + 8, 88),
                                 Tone::kGo, "");
  Label& price = kit::CaptionOf(*view.upgrade);
  // The caption of the button serves as the price. It starts at 164, clear of the word, which ends
  // at 118, and of the coin, which ends at 162.
  price.node().box = at::Fill(164, 0, 8, 0);
  price.style = theme::kName.Sized(32);
  Node& face = kit::FaceOf(*view.upgrade);
  kit::Text(face, "Upgrade", at::Left(62, 0, 112, 50), theme::kLabel);
  kit::Art(face, kit::kCoinIcon, at::Left(142, 0, 40, 40));
  kit::Pulse(face);

  Node& star = kit::Panel(view.window->node(), "Emblems/LevelStar", at::TopLeft(34, 36, 96, 96));
  view.level = kit::Text(star, "", at::Centre(0, 2, 50, 44), theme::kLabel);
}

}  // namespace

ItemCard& BuildItemCard(Node& host, Item item) {
  ItemCard::View view{.stand = host.Add<Image>(LoadPicture("UI/CardTeal")), .animator = host.Add<Animator>()};
  // BuildFace is an argument here and so runs before BuildDetails, which needs both its result and
  // the window that it puts into the view.
  BuildDetails(host, item.kind, BuildFace(host, item.kind, view), view);
  BuildFoot(host, item.kind, view);

  const Animator::Clip celebration = kit::Celebration(view.picture->node());
  view.animator->Define("Upgrade", celebration)
      .Define("Unlock", [celebration, &picture = *view.picture, &lock = *view.lock] {
        // The picture gets its full colour back at once, while the lock is still fading over it.
        picture.color = kWhite;
        return SpringOff(lock).With(celebration());
      });
  return host.Add<ItemCard>(view, item);
}

PowerPanel& BuildPowerPanel(Node& host) {
  kit::Panel(host, "UI/CardEpic", at::Fill(-6, 0, -6, -14));
  Image& icon = kit::Art(host, "", at::Left(76, 0, 128, 128));
  // The number hangs in the icon and so moves with it in the celebration. The target is centred
  // 150 from the right, just where the bar ends.
  const PowerPanel::View view{.icon = icon,
                              .number = kit::Text(icon.node(), "", at::Centre(0, 0, 64, 56), theme::kName),
                              .caption = kit::Text(host, "", at::Fill(156, 14, 130, 72),
                                                   theme::kLabel.Sized(30).Aligned(Align::kLeft)),
                              .bar = kit::Bar(host, at::Fill(152, 62, 150, 22), Tone::kReward),
                              .target = kit::Art(host, "Images/UI/PowerIcon", at::Right(-150, 20, 68, 68)),
                              .animator = host.Add<Animator>()};
  view.animator->Define("Unlock", kit::Celebration(icon.node()));
  return host.Add<PowerPanel>(view);
}

}  // namespace carrom
