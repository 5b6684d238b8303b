/*
 * Builds the settings dialog: three switches, a grid of four buttons, a link and the version line.
 * The switches, the version label and the popup go into the view from which UISetting is made, so
 * they are built before it, and the handlers that need that object are attached after. The help
 * button also calls UIGameMode, which is why the caller has to pass it in.
 */
#include "scenes/home/settings.h"

#include "shell/screens/ui_setting.h"
#include "shell/services/links.h"

namespace carrom {
namespace {

using kit::Tone;

/// One look of a switch, whose knob slides over to `side` (1 or -1) when it is shown.
Node& AddSwitchLook(Node& row, std::string_view track, float side) {
  constexpr float kTravel = 36;
  Node& look = kit::Panel(row, track, at::Right(-112, 0, 148, 76));
  Node& knob = kit::Panel(look, "UI/ToggleKnob", at::Centre(0, 0, 84, 84));
  // Each showing puts the knob at the far end and lets it slide home: for side 1 from -36 to 36.
  // There the 84 wide knob reaches 36 + 42 = 78 from the middle, 4 beyond the end of the track at
  // 74.
  knob.Add<OnEnableAnimation>([&knob, side] {
    knob.SetPosition({-side * kTravel, 0});
    return tween::Move(knob, {side * kTravel, 0}, 0.2f, Ease::kOutBack);
  });
  return look;
}

/// A row that is one button, named `title`.
ToggleButton& AddSwitch(Node& paper, float y, SettingToggleType type, const std::string& title,
                        std::string_view icon) {
  // The toggle is added to the same node as the row's button, and BuildSettings relies on this
  // when it asks a toggle's node for its Button.
  Node& row = kit::CardButton(paper, title, at::Top(0, y, 790, 132)).node();
  kit::Panel(row, "UI/PaperWell", at::Fill());
  kit::Art(row, icon, at::Left(76, 0, 92, 92));
  kit::Text(row, title, at::Fill(146, 0, 210, 0), theme::kInk.Sized(46).Aligned(Align::kLeft));
  return row.Add<ToggleButton>(type, AddSwitchLook(row, "UI/ToggleOn", 1),
                               AddSwitchLook(row, "UI/ToggleOff", -1));
}

Button& AddLink(Node& paper, std::string name, const std::string& text, const Box& box) {
  Button& link = kit::CardButton(paper, std::move(name), box);
  const TextStyle style = theme::kInk.Colored(theme::kTable).Aligned(Align::kLeft);
  kit::Text(link.node(), text, at::Fill(), style).node().Add<Underline>(0, text.size());
  return link;
}

Label& AddVersion(Node& paper, float y) {
  const TextStyle style = theme::kBodyInk.Sized(32);
  kit::Text(paper, "Version", at::TopRight(-200, y, 160, 44), style.Aligned(Align::kRight));
  // Of the two labels this one, still empty, is returned to be filled in; the word before it does
  // not change.
  return kit::Text(paper, "", at::TopRight(-60, y, 100, 44), style.Aligned(Align::kLeft));
}

/// A button in the grid of two by two under the switches.
Button& AddAction(Node& paper, int place, std::string name, Tone tone, std::string caption,
                  std::string_view icon) {
  // Places 0 and 1 form the upper row, 2 and 3 the lower, with the even ones on the left: place 2
  // stands at -202, 684.
  const Box box = at::Top(place % 2 == 0 ? -202 : 202, place < 2 ? 534 : 684, 392, 132);
  Button& button = kit::TextButton(paper, std::move(name), box, tone, std::move(caption), icon);
  kit::CaptionOf(button).style.size = 40;
  return button;
}

void AddActions(Node& paper, UISetting& settings, UIGameMode& mode) {
  // OnClick can be chained, which lets one button carry two handlers, here on two different
  // objects.
  AddAction(paper, 0, "Help", Tone::kGo, "How to play", "Icons/Question")
      .OnClick(settings, &UISetting::HelpMethod)
      .OnClick(mode, &UIGameMode::HideBannerAd);
  AddAction(paper, 1, "Share", Tone::kReward, "Share", "Icons/Share")
      .OnClick(UISetting::PlayClickSound)
      .OnClick(SharingManager::shareText);
  AddAction(paper, 2, "MoreGames", Tone::kNeutral, "More games", "Icons/MoreGames")
      .OnClick(UISetting::MoreGame);
  AddAction(paper, 3, "Feedback", Tone::kNeutral, "Feedback", "Icons/Mail")
      .OnClick(UISetting::Feedbackmethod);
  AddLink(paper, "Privacy", "Privacy policy", at::TopLeft(180, 820, 300, 60))
      .OnClick(UISetting::PrivacyPloicy);
}

}  // namespace

void BuildSettings(const HomeLayout& home, UIGameMode& mode) {
  const kit::TitledPopup dialog = kit::Dialog(*home.screen, "SettingsPopup", "Settings", {920, 1050});
  Node& paper = dialog.content;
  const UISetting::View view{
      .Root = dialog.popup,
      ._SfxToggle = AddSwitch(paper, 76, SettingToggleType::SFX, "Sound", "Icons/Sound"),
      ._VibrationToggle = AddSwitch(paper, 224, SettingToggleType::Vibration, "Vibration", "Icons/Vibration"),
      ._NotificationToggle =
          AddSwitch(paper, 372, SettingToggleType::Notification, "Notifications", "Icons/Bell"),
      ._VersionNumber = AddVersion(paper, 820)};
  auto& settings = dialog.popup.node().Add<UISetting>(view);
  dialog.popup.dismiss = [&settings] { settings.hide(); };
  home.settings->OnClick(settings, &UISetting::show);
  view._SfxToggle->node().Get<Button>()->OnClick(settings, &UISetting::SoundMethod);
  view._VibrationToggle->node().Get<Button>()->OnClick(settings, &UISetting::VibrateMethod);
  view._NotificationToggle->node().Get<Button>()->OnClick(settings, &UISetting::NotificationMethod);
  AddActions(paper, settings, mode);
}

}  // namespace carrom
