/*
 * Builds the shared widgets by adding child nodes and components, and returns references or small
 * structs of handles through which a screen fills them in later. Buttons are put together from
 * three helpers: AddButton makes the target, SwapSkins changes its picture and AnimatePresses
 * moves it, the last two by listening to LookChanged. The movements at the end run through
 * PlayWhileShown and write absolute scales or rotations, so two that drive the same property do
 * not belong on one node.
 */
#include "shell/ui/kit.h"

namespace carrom::kit {
namespace {

constexpr float kPressSeconds = 0.07f;
constexpr float kReleaseSeconds = 0.16f;

std::string NameOf(Tone tone) {
  // In the order of Tone, whose value is the index. The names are parts of picture paths:
  // Tone::kVideo makes "UI/BarFillVideo".
  constexpr std::array kNames{"Go", "Neutral", "Video", "Reward", "Alert"};
  return kNames[static_cast<std::size_t>(tone)];
}

Button& AddButton(Node& parent, std::string name, const Box& box) {
  auto& button = parent.AddChild(std::move(name), box).Add<Button>();
  button.least_size = theme::kLeastTouch;
  return button;
}

/// Plays `move` whenever `button` is pressed or let go, handing it how far down the button goes (1 or 0).
void AnimatePresses(Button& button, std::function<Tween(float down, float seconds, Ease ease)> move) {
  button.LookChanged.Subscribe(button, [&button, move = std::move(move)](Button::Look look) {
    // A quick release comes while the press is still moving; without this both tweens would drive
    // the same property. It stops whatever else the button is playing too.
    button.StopAllTweens();
    // A look other than kPressed brings the button back up, so one that is disabled while held
    // does not stay down.
    button.Play(look == Button::Look::kPressed ? move(1, kPressSeconds, Ease::kOutQuad)
                                               : move(0, kReleaseSeconds, Ease::kOutBack));
  });
}

/// Gives `skin` the picture `<family><tone><pressed>` or `<family>Disabled`, as the button's look changes.
void SwapSkins(Button& button, Image& skin, const std::string& family, Tone tone,
               const std::string& pressed) {
  // Indexed by Button::Look, so the order must match its values. For "UI/Button", kGo and
  // "Pressed" the pictures are "UI/ButtonGo", "UI/ButtonGoPressed" and "UI/ButtonDisabled". The
  // first is also assigned to the skin here, since the listener runs only when the look changes.
  const std::array skins{skin.picture = LoadPicture(family + NameOf(tone)),
                         LoadPicture(family + NameOf(tone) + pressed), LoadPicture(family + "Disabled")};
  button.LookChanged.Subscribe(
      skin, [&skin, skins](Button::Look look) { skin.picture = skins[static_cast<std::size_t>(look)]; });
}

}  // namespace

Image& Art(Node& parent, std::string_view path, const Box& box, Color tint) {
  auto& image = parent.AddChild("Art", box).Add<Image>(path.empty() ? nullptr : LoadPicture(path));
  image.color = tint;
  return image;
}

Label& Text(Node& parent, std::string text, const Box& box, const TextStyle& style) {
  return parent.AddChild("Text", box).Add<Label>(std::move(text), style);
}

Node& Panel(Node& parent, std::string_view path, const Box& box) { return Art(parent, path, box).node(); }

Image& Backdrop(Node& parent, std::string_view path) {
  Image& backdrop = Art(parent, path, at::Fill());
  backdrop.fit = Image::Fit::kCover;
  backdrop.node().Add<Control>();
  return backdrop;
}

Node& Rays(Node& parent, const Box& box, Color tint) {
  constexpr float kTurnSeconds = 16;
  Node& rays = Art(parent, "UI/Rays", box, tint).node();
  Spin(rays, kTurnSeconds);
  return rays;
}

Label& Ribbon(Node& parent, std::string title, const Box& box) {
  return Text(Panel(parent, "UI/Ribbon", box), std::move(title), at::Fill(96, 12, 96, 40),
              theme::kTitle.Sized(54));
}

Button& TextButton(Node& parent, std::string name, const Box& box, Tone tone, std::string caption,
                   std::string_view icon) {
  constexpr float kLargeFrom = 110;
  const bool large = box.size.y >= kLargeFrom;
  const float side = large ? 26 : 16;
  const float lip = large ? 26 : 20;
  const float travel = large ? 10 : 8;

  Button& button = AddButton(parent, std::move(name), box);
  SwapSkins(button, button.node().Add<Image>(), large ? "UI/Button" : "UI/SmallButton", tone, "Pressed");

  // The face lies inside the skin, clear of the lip below. A button 120 high is large: the face is
  // inset by 11 above and 26 below, which leaves 83, so an icon is 83 * 0.86 = 71.4 high and the
  // caption starts at 77.4.
  Node& face = button.node().AddChild("Face", at::Fill(side, lip - 15, side, lip));
  const float icon_size = icon.empty() ? 0 : std::min(face.Size().y * 0.86f, 84.f);
  if (!icon.empty()) Art(face, icon, at::Left(icon_size / 2, 0, icon_size, icon_size));
  Text(face, std::move(caption), at::Fill(icon.empty() ? 0 : icon_size + 6, 0, 0, 0),
       large ? theme::kButton : theme::kName);

  // The rest position is kept from the build, and moves go to absolute places, so presses that are
  // cut short do not make the face drift.
  AnimatePresses(button, [&face, rest = face.position(), travel](float down, float seconds, Ease ease) {
    return tween::Move(face, rest + Vec2{0, travel * down}, seconds, ease);
  });
  return button;
}

// Finds the child by the name that TextButton gives it and does not check the result, so the
// button must come from TextButton. CaptionOf depends on this too.
Node& FaceOf(Button& button) { return *button.node().Find("Face"); }

Label& CaptionOf(Button& button) { return *FaceOf(button).GetInChildren<Label>(); }

Button& RoundButton(Node& parent, std::string name, const Box& box, Tone tone, std::string_view icon) {
  constexpr float kIconShare = 0.57f;
  Button& button = CardButton(parent, std::move(name), box);
  SwapSkins(button, button.node().Add<Image>(), "UI/RoundButton", tone, "");
  // The icon takes a share of the button's size: 68.4 on a button of 120.
  Art(button.node(), icon, {.stretch = {kIconShare, kIconShare}});
  return button;
}

Button& CardButton(Node& parent, std::string name, const Box& box) {
  constexpr float kSqueeze = 0.05f;
  Button& button = AddButton(parent, std::move(name), box);
  AnimatePresses(button, [&node = button.node()](float down, float seconds, Ease ease) {
    // Down to 0.95 and back to 1, so a card's own scale should be 1.
    return tween::Scale(node, 1 - kSqueeze * down, seconds, ease);
  });
  return button;
}

BarView Bar(Node& parent, const Box& box, Tone tone) {
  constexpr float kInset = 5;
  Node& track = Panel(parent, "UI/BarTrack", box);
  Image& fill = Art(track, "UI/BarFill" + NameOf(tone), at::Fill(kInset));
  return {track, fill, Text(track, "", at::Fill(14, 0, 14, 0), theme::kLabel)};
}

void BadgeView::Show(int count) const {
  number->text = std::to_string(count);
  // A negative count hides the badge as well.
  root->SetActive(count > 0);
}

BadgeView Badge(Node& parent, const Box& box) {
  Node& dot = Panel(parent, "UI/Badge", box);
  dot.Hide();
  // Works with Show: the badge pops up when a count above 0 makes it appear, not when it is built.
  PopIn(dot);
  return {dot, Text(dot, "", at::Fill(8), {.font = theme::kLabel.font, .size = 28})};
}

AmountView Amount(Node& parent, std::string_view icon, const Box& box) {
  Node& root = parent.AddChild("Amount", box);
  const float height = root.Size().y;
  // The pill starts a third of the height in, so that the icon covers its left end. At a height of
  // 80 the icon is 80 wide, the pill starts at 26.7 and is 60 high, and the text starts at 84.
  Panel(root, "UI/Pill", at::Fill(height / 3, height / 8, 0, height / 8));
  return {root, Art(root, icon, at::Left(height / 2, 0, height, height)),
          Text(root, "", at::Fill(height + 4, 0, 18, 0), theme::kName)};
}

PortraitView Portrait(Node& parent, const Box& box) {
  constexpr float kFaceShare = 0.625f;
  Node& root = parent.AddChild("Portrait", box);
  // The face is added first, so that the frame lies over it. Both show picture 0 until the caller
  // sets others through the handles.
  return {Art(root, "Avatars/0", {.stretch = {kFaceShare, kFaceShare}}),
          Art(root, "FinalUserFrame/0", at::Fill())};
}

ScrollView& List(Node& parent, std::string name, const Box& box, float length) {
  Node& window = parent.AddChild(std::move(name), box);
  return window.Add<ScrollView>(ScrollView::Axis::kVertical, window.AddChild("Content"), length);
}

void Spin(Node& node, float turn_seconds) {
  node.Add<PlayWhileShown>([&node, turn_seconds] {
    // 360 degrees looks the same as 0, so the loop has no visible seam.
    return tween::Number(0, 360, turn_seconds, [&node](float degrees) { node.rotation = degrees; }).Looped();
  });
}

void Pulse(Node& node) {
  node.Add<PlayWhileShown>([&node] {
    return tween::Scale(node, 1.07f, 0.5f, Ease::kInOutSine)
        .Then(tween::Scale(node, 1, 0.5f, Ease::kInOutSine))
        .Looped();
  });
}

void Rock(Node& node) {
  node.Add<PlayWhileShown>([&node] {
    return tween::Rotate(node, 5, 0.7f, Ease::kInOutSine)
        .Then(tween::Rotate(node, -5, 0.7f, Ease::kInOutSine))
        .Looped();
  });
}

void PopIn(Node& node, float delay) {
  node.Add<PlayWhileShown>([&node, delay] {
    // Set before the delay, or the node would be seen at full size while it waits.
    node.SetScale(0);
    return tween::Delay(delay).Then(tween::Scale(node, 1, 0.26f, Ease::kOutBack));
  });
}

}  // namespace carrom::kit
