/*
 * Opens and closes popups, and builds the standard ones. The state is not stored but read from two
 * nodes: root shown means the popup is shown, and shield shown on top of that means it is closing.
 * Closing plays "Out" and leaves the hiding to a timed HideAtOnce, which Open cancels. Skeleton
 * makes the nodes, BarePopup and BareSheet define the clips "In" and "Out" that Open and
 * CloseWithin trigger, and Dialog and Sheet add a frame, a title and a way out.
 */
#include "shell/ui/popup.h"

#include "shell/audio/audio_ref.h"
#include "shell/ui/kit.h"
#include "shell/ui/safe_area.h"

namespace carrom {

void Popup::Open() {
  if (IsOpen()) return;
  // Drops the hiding that an unfinished close has scheduled; otherwise the reopened popup would
  // vanish moments later.
  Cancel(&Popup::HideAtOnce);
  view_.shield->Hide();
  view_.root->Show();
  PlaySound("PopupIn");
  view_.animator->SetTrigger("In");
}

void Popup::CloseWithin(float seconds) {
  if (!IsOpen()) return;
  // From here IsOpen is false, so a second Close does nothing and schedules no second hiding.
  view_.shield->Show();
  PlaySound("PopupOut");
  view_.animator->SetTrigger("Out");
  After(seconds, &Popup::HideAtOnce);
}

void Popup::HideAtOnce() {
  if (!IsShown()) return;
  // For a direct call during a close: the timer would otherwise still be pending and could hit a
  // later opening.
  Cancel(&Popup::HideAtOnce);
  view_.root->Hide();
  // Raised last, so a listener finds the popup hidden and may open it again.
  Hidden.Raise();
}

void Popup::Dismiss() {
  // A copy, since what it does may replace it.
  if (const auto action = dismiss; action && IsOpen()) action();
}

namespace kit {
namespace {

/// A hidden popup whose clips are still to be defined.
Popup& Skeleton(Node& parent, std::string name, const Box& body_box, int order) {
  Node& host = parent.AddChild(std::move(name), at::Fill());
  host.order = order;
  Node& root = host.AddChild("Root", at::Fill());
  root.Hide();
  root.Add<Control>();
  Node& body = root.AddChild("Body", body_box);
  // Added after the body, so that it lies over it and takes its touches. It need not be hidden
  // here: the root is, and Open hides the shield before it shows the root.
  Node& shield = root.AddChild("Shield", at::Fill());
  shield.Add<Control>();

  auto& popup = host.Add<Popup>(Popup::View{root, body, shield, host.Add<Animator>()});
  root.Add<BackKey>([&popup] { popup.Dismiss(); });
  return popup;
}

}  // namespace

Popup& BarePopup(Node& parent, std::string name, Vec2 size, int order) {
  constexpr float kInSeconds = 0.26f;
  constexpr float kOutSeconds = 0.16f;
  constexpr float kSmall = 0.8f;

  Popup& popup =
      Skeleton(parent, std::move(name), at::Centre(0, -theme::kBannerHeight / 4, size.x, size.y), order);
  Node& body = popup.body();
  // The scrim is on the root, not the body, so it neither scales nor fades with it.
  auto& scrim = popup.root().Add<Block>(theme::kScrim.WithAlpha(0));

  popup.node()
      .Get<Animator>()
      ->Define("In",
               [&body, &scrim] {
                 // "Out" leaves the body small and transparent, so "In" sets its own starting
                 // state each time.
                 body.SetScale(kSmall);
                 body.opacity = 0;
                 return tween::Scale(body, 1, kInSeconds, Ease::kOutBack)
                     .With(tween::Fade(body, 1, kInSeconds / 2))
                     .With(tween::Tint(scrim, theme::kScrim, kInSeconds));
               })
      .Define("Out", [&body, &scrim] {
        // The body is gone after 0.16 s, but the scrim takes all of kCloseSeconds, up to the
        // moment Close hides the root.
        return tween::Scale(body, kSmall, kOutSeconds, Ease::kInQuad)
            .With(tween::Fade(body, 0, kOutSeconds, Ease::kInQuad))
            .With(tween::Tint(scrim, theme::kScrim.WithAlpha(0), Popup::kCloseSeconds));
      });
  return popup;
}

TitledPopup Dialog(Node& parent, const std::string& name, std::string title, Vec2 size, int order) {
  Popup& popup = BarePopup(parent, name, size, order);
  Node& frame = Panel(popup.body(), "UI/Popup", at::Fill());
  Node& content = frame.AddChild("Content", at::Fill(50, 105, 50, 65));
  // The ribbon is 190 narrower than the popup, up to 720: 610 for a width of 800, 720 for 970.
  Label& heading = Ribbon(frame, std::move(title), at::Top(0, 22, std::min(size.x - 190, 720.f), 132));
  Button& close =
      RoundButton(frame, name + "Close", at::TopRight(-22, 22, 112, 112), Tone::kAlert, "Icons/Close");
  // Goes through Dismiss, not Close, so that an owner who replaces dismiss also decides what the
  // cross does.
  close.OnClick(popup, &Popup::Dismiss);
  return {popup, content, heading, close};
}

Popup& BareSheet(Node& parent, std::string name, int order) {
  constexpr float kSlideSeconds = 0.28f;
  Popup& popup = Skeleton(parent, std::move(name), at::Fill(), order);
  Node& body = popup.body();
  // One canvas width to the right, even when the parent is narrower. The slide of 0.28 s ends
  // before Close hides the root at 0.4 s.
  const Vec2 outside{CanvasSize().x, 0};
  popup.node()
      .Get<Animator>()
      ->Define("In",
               [&body, outside] {
                 body.SetPosition(outside);
                 return tween::Move(body, {}, kSlideSeconds, Ease::kInOutCubic);
               })
      .Define("Out",
              [&body, outside] { return tween::Move(body, outside, kSlideSeconds, Ease::kInOutCubic); });
  return popup;
}

TitledPopup Sheet(Node& parent, const std::string& name, std::string title, int order) {
  constexpr float kTitleBar = 160;
  Popup& popup = BareSheet(parent, name, order);
  Node& body = popup.body();
  Backdrop(body);
  // The safe area is applied only when the parent fills the canvas. The cloth is on the body,
  // outside the page, so it still reaches the edges.
  Node& page = parent.Size() == CanvasSize() ? AddSafeArea(body) : body;
  Node& content = page.AddChild("Content", at::Fill(0, kTitleBar, 0, theme::kBannerHeight));
  page.AddChild("BannerRoom", at::BottomStrip(0, theme::kBannerHeight)).Add<Block>(theme::kBannerRoom);
  // 168 high while the content starts at 160: they overlap by 8, and the header, added later, lies
  // on top.
  Node& bar = Panel(page, "UI/Header", at::TopStrip(0, 168));
  Label& heading = Text(bar, std::move(title), at::Fill(160, 0, 160, 20), theme::kTitle);
  Button& back = RoundButton(bar, name + "Close", at::Left(82, -10, 120, 120), Tone::kNeutral, "Icons/Back");
  back.OnClick(popup, &Popup::Dismiss);
  return {popup, content, heading, back};
}

}  // namespace kit
}  // namespace carrom
