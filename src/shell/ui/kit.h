// The pieces that every screen is built from, in the game's look. Each adds a child to `parent`.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/scroll_view.h"
#include "shell/prelude.h"
#include "shell/ui/theme.h"

namespace carrom::kit {

/// The colour of a button or a bar, by what it means.
enum class Tone { kGo, kNeutral, kVideo, kReward, kAlert };

inline constexpr std::string_view kCoinIcon = "Images/UI/coin 1";
inline constexpr std::string_view kDiamondIcon = "Images/UI/DIAMOND";
inline constexpr std::string_view kVideoIcon = "Icons/Video";

// Pictures and text.

/// The picture at `path`; with an empty path, an image that is given its picture later.
Image& Art(Node& parent, std::string_view path, const Box& box, Color tint = kWhite);
Label& Text(Node& parent, std::string text, const Box& box, const TextStyle& style);
/// A sliced picture to put things on: "UI/Panel", "UI/Paper", "UI/Well", "UI/CardRare" and the like.
Node& Panel(Node& parent, std::string_view path, const Box& box);
/// A picture that covers all of `parent` and keeps touches from what lies under it.
Image& Backdrop(Node& parent, std::string_view path = "UI/Cloth");
/// Rays that turn slowly behind something precious.
Node& Rays(Node& parent, const Box& box, Color tint);
/// A heading on a ribbon, which is 132 high.
Label& Ribbon(Node& parent, std::string title, const Box& box);

// Buttons. `name` is what tests and tools tap them by.

/// A button with a caption, and an icon before it if one is named. From 110 high it has the large look.
Button& TextButton(Node& parent, std::string name, const Box& box, Tone tone, std::string caption,
                   std::string_view icon = {});
/// The caption of a `TextButton`.
Label& CaptionOf(Button& button);
/// What sinks when a `TextButton` is pressed: the place for anything more on it.
Node& FaceOf(Button& button);
Button& RoundButton(Node& parent, std::string name, const Box& box, Tone tone, std::string_view icon);
/// A target with no look of its own, such as a whole card: it squeezes what is put on its node.
Button& CardButton(Node& parent, std::string name, const Box& box);

// Read-outs.

/// A progress bar, with a text across it that is empty at first.
struct BarView {
  Handle<Node> root;
  Handle<Image> fill;
  Handle<Label> text;
};
BarView Bar(Node& parent, const Box& box, Tone tone = Tone::kGo);

/// A red dot with a number, hidden at first.
struct BadgeView {
  Handle<Node> root;
  Handle<Label> number;

  /// Shows `count`, or hides the badge for 0.
  void Show(int count) const;
};
BadgeView Badge(Node& parent, const Box& box);

/// An icon on a dark pill with an amount after it.
struct AmountView {
  Handle<Node> root;
  Handle<Image> icon;
  Handle<Label> amount;
};
AmountView Amount(Node& parent, std::string_view icon, const Box& box);

/// A profile picture in its frame. The box is the frame's; the face takes up five eighths of it.
struct PortraitView {
  Handle<Image> face;
  Handle<Image> frame;
};
PortraitView Portrait(Node& parent, const Box& box);

/// A vertical list: put the rows on its `content()`, from the top.
ScrollView& List(Node& parent, std::string name, const Box& box, float length);

// Movement that draws the eye, for as long as `node` is shown.

void Spin(Node& node, float turn_seconds);
void Pulse(Node& node);
void Rock(Node& node);
/// Grows from nothing each time it is shown, after `delay` seconds.
void PopIn(Node& node, float delay = 0);

}  // namespace carrom::kit
