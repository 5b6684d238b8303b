/*
 * Builds one player's half of the header: plate, avatar with its turn timer, score, queen socket
 * and turn tag. The same code serves both sides, with `out` mirroring each distance. Each builder
 * stores what it makes in the PlayerProfile, for the display to drive, or in the board's side
 * entry, for the pieces that fly there. The animator added at the end ties plate, tag and timer
 * badge together.
 */
#include "scenes/match/side_panel.h"

#include "match/controller/game_manager.h"
#include "shell/ui/kit.h"

namespace carrom {
namespace {

// Below, `out` is -1 on the left and 1 on the right, and distances are from the middle of the header.

constexpr float kAvatarX = 424;
constexpr float kScoreX = 226;
constexpr float kNameY = -40;
constexpr float kScoreY = 31;
constexpr float kFadeSeconds = 0.2f;

// It ends at scale 1 whatever the scale was before, so bumps in quick succession do not add up.
Tween Bump(Node& node, float scale) {
  return tween::Scale(node, scale, 0.1f).Then(tween::Scale(node, 1, 0.25f, Ease::kOutBack));
}

void BuildTimer(Node& avatar, float out, PlayerProfile& profile) {
  constexpr Color kFresh = Color::Hex(0x7DF03C);
  Image& ring = kit::Art(avatar, "Match/TurnRing", at::Centre(0, 0, 184, 184));
  ring.fill_shape = Image::FillShape::kRing;
  // The dot sits 85 above this node's centre, so turning the node carries it round just inside the
  // ring, whose outer radius is 92.
  Node& handler = avatar.AddChild("RingEnd");
  profile.m_ImgTimer = handler.Add<CircleFillHandler>(
      ring, handler, kit::Panel(handler, "UI/Circle", at::Centre(0, -85, 17, 17)));
  // The paired keys keep the colour flat at both ends: alert up to 0.28 and fresh from 0.65.
  // Between them it blends, and 0.35 is halfway from alert to reward.
  profile.myGradient.keys = {
      {theme::kAlert, 0}, {theme::kAlert, 0.28f}, {theme::kReward, 0.42f}, {kFresh, 0.65f}, {kFresh, 1}};
  profile._ProfileTimer = Color::Hex(0x1C4A63);

  // The minus sign puts the badge on the avatar's inner side: at -424 + 56 = -368 for player 1.
  profile.m_TimmerContainer = kit::Art(avatar, "Match/TimerBadge", at::Centre(-out * 56, 74, 68, 68));
  profile.m_TimmerText =
      kit::Text(profile.m_TimmerContainer->node(), "", at::Fill(8), theme::kName.Sized(32));
}

void BuildAvatar(Node& panel, float out, PlayerProfile& profile) {
  Node& avatar = kit::Panel(panel, "Match/AvatarWell", at::Centre(out * kAvatarX, 0, 240, 240));
  // The button has to exist before the portrait, which is its child. The portrait is wider than
  // the button, 202 against 170.
  profile.avatar_button =
      kit::CardButton(avatar, out < 0 ? "PlayerAvatar" : "OpponentAvatar", at::Centre(0, 0, 170, 170));
  const kit::PortraitView portrait = kit::Portrait(profile.avatar_button->node(), at::Centre(0, 0, 202, 202));
  profile.m_ImgIcon = portrait.face;
  profile.frame = portrait.frame;
  BuildTimer(avatar, out, profile);
}

void BuildQueenSocket(Node& socket, BoardGeometry::Side& side) {
  kit::Art(socket, "Match/QueenSocket", at::Fill(5));
  // It has no picture yet and is hidden; whoever shows it has to set one. The pending queen gets
  // hers here.
  side.queen_covered = kit::Art(socket, "", at::Centre(0, 0, 56, 56));
  side.queen_covered->node().Hide();
  kit::PopIn(side.queen_covered->node());

  // She is only half there until she is covered.
  Image& pending = kit::Art(socket, "", at::Centre(0, 0, 56, 56));
  pending.picture = Match().PucksData()._Queen;
  Node& ghost = pending.node();
  ghost.Hide();
  // The pulse starts afresh whenever the ghost is shown and needs no stopping, as hiding the node
  // ends it.
  ghost.Add<PlayWhileShown>([&ghost] {
    return tween::Fade(ghost, 0.25f, 0.45f, Ease::kInOutSine)
        .Then(tween::Fade(ghost, 1, 0.45f, Ease::kInOutSine))
        .Looped();
  });
  side.queen_pending = ghost;
}

// "Free Style" needs the whole well for its "120 / 160", and has no colour of men to show.
void BuildScore(Node& panel, float out, bool free_style, PlayerProfile& profile, BoardGeometry::Side& side) {
  Node& well = kit::Panel(panel, "Match/PlateWell", at::Centre(out * kScoreX, kScoreY, 192, 78));
  profile.m_ImgCarromMenIcon = kit::Art(well, "", at::Centre(out * 58, 0, 54, 54));
  // In free style the icon is switched off but still built, so the profile's handle to it is set
  // in both cases.
  profile.m_ImgCarromMenIcon->node().SetActive(!free_style);
  profile.m_TextCarromMenCount = kit::Text(well, "", at::Centre(0, 0, free_style ? 168 : 56, 66),
                                           theme::kInk.Sized(free_style ? 44 : 54));
  profile.m_TxtName = kit::Text(panel, "", at::Centre(out * kScoreX, kNameY, 190, 50),
                                theme::kName.AtLeast(theme::kLeastName));
  // With two colours the socket shares the well: it lies on the inner side, the count in the
  // middle and the icon on the outer side. In free style the count takes 168 of the well's 192, so
  // the socket moves to a badge of its own below.
  Node& socket =
      free_style
          ? kit::Art(panel, "Match/TimerBadge", at::Centre(out * 146, 84, 66, 66), theme::kPaper).node()
          : well.AddChild("Socket", at::Centre(-out * 57, 0, 66, 66));
  BuildQueenSocket(socket, side);

  // Potted pieces head for this node, and it gets the bump. It must be one that is switched on,
  // hence the count where the icon is off.
  Node& tray = free_style ? profile.m_TextCarromMenCount->node() : profile.m_ImgCarromMenIcon->node();
  side.stack_marker = tray;
  side.animation = well.Add<Animator>().Define("BallImagePlaying", [&tray] { return Bump(tray, 1.3f); });
}

/// A bubble that points at the panel: from above, or in pass-and-play from the gap between the two.
Node& BuildTurnTag(Node& panel, float out) {
  const bool between = Match().IsPassAndPlay();
  // In pass-and-play the tag crosses the middle by 8: player 1's is centred at 8, with its tail at
  // 8 - 95 = -87, towards the left panel.
  Node& tag = panel.AddChild(
      "TurnTag", between ? at::Centre(-out * 8, 0, 172, 110) : at::Centre(out * 390, -160, 228, 84));
  kit::Art(tag, "UI/BubbleGo", at::Fill());
  Node& tail = kit::Panel(tag, "UI/BubbleGoTail",
                          between ? at::Centre(out * 95, 0, 56, 34) : at::Bottom(out * 34, 9, 56, 34));
  // The tail's picture points down, so a quarter turn aims it sideways at its own panel.
  if (between) tail.rotation = -out * 90;
  kit::Text(tag, between ? "Your\nturn" : "Your turn", at::Fill(18, 10, 18, 12), theme::kName);
  // Scale 0 is the resting state; the "Active" flag brings the tag up to 1.
  tag.SetScale(0);
  return tag;
}

}  // namespace

PlayerProfile BuildSidePanel(Node& header, Turn turn, bool free_style, BoardGeometry::Side& side) {
  const float out = turn == Turn::PLAYER_1 ? -1 : 1;
  Node& panel = header.AddChild(out < 0 ? "PlayerPanel" : "OpponentPanel", at::Fill());
  Node& plate = kit::Panel(panel, "Match/PlateIdle", at::Centre(out * 279, 13, 330, 190));
  Node& lit_plate = kit::Panel(plate, "Match/PlateActive", at::Fill());
  lit_plate.opacity = 0;

  PlayerProfile profile;
  BuildScore(panel, out, free_style, profile, side);
  BuildAvatar(panel, out, profile);
  Node& tag = BuildTurnTag(panel, out);
  // Above the computer's panel is the place of its chat.
  tag.SetActive(turn == Turn::PLAYER_1 || Match().IsPassAndPlay());

  // This must follow BuildAvatar, which makes the badge. The clip holds on to the node and not to
  // `profile`, a local that is gone by the time it plays.
  Node& badge = profile.m_TimmerContainer->node();
  profile.animator = panel.Add<Animator>()
                         .DefineFlag(
                             "Active",
                             [&lit_plate, &tag] {
                               // Both directions start from the present values, so a turn that
                               // changes in mid-fade does not jump. Where the tag is switched off,
                               // just the plate is seen to change.
                               return tween::Fade(lit_plate, 1, kFadeSeconds)
                                   .With(tween::Scale(tag, 1, kFadeSeconds, Ease::kOutBack));
                             },
                             [&lit_plate, &tag] {
                               return tween::Fade(lit_plate, 0, kFadeSeconds)
                                   .With(tween::Scale(tag, 0, kFadeSeconds, Ease::kInQuad));
                             })
                         .Define("Hurry", [&badge] { return Bump(badge, 1.35f); });
  return profile;
}

}  // namespace carrom
