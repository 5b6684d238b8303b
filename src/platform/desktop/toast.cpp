/*
 * Shows one message at a time in a single reused pill, sized to its text, which fades and hides
 * itself by real time.
 */
#include "platform/desktop/toast.h"

#include "engine/app.h"
#include "platform/desktop/overlay.h"

namespace platform {

using namespace engine;

namespace {

constexpr float kFadeSeconds = 0.18f;
constexpr float kShownSeconds = 3.5f;
constexpr float kPadding = 50;

/// Wide enough for most lettering; the label shrinks the rest to fit.
Vec2 PillSize(const std::string& text) {
  constexpr float kLetterWidth = 19;
  constexpr float kWidest = 1000;
  constexpr float kOneLine = 108;
  constexpr float kTwoLines = 150;
  // Counts bytes, not letters. 10 bytes give 19 * 10 + 150 = 340; 44 give 986, still one line; 45
  // would give 1005 and so get the widest pill with two lines.
  const float width = kLetterWidth * static_cast<float>(text.size()) + 3 * kPadding;
  return width <= kWidest ? Vec2{width, kOneLine} : Vec2{kWidest, kTwoLines};
}

}  // namespace

Toast& Toast::Build() {
  Node& pill = overlay::AddRoot("Toast", at::Bottom(0, -400, 0, 0), overlay::kToast);
  pill.Hide();
  pill.Add<Image>(LoadPicture("UI/Toast"));
  overlay::SpringUp(pill);
  auto& toast = pill.Add<Toast>();
  toast.label_ = overlay::AddText(pill, "", at::Fill(kPadding, 12, kPadding, 20), overlay::kSentence);
  return toast;
}

void Toast::Show(std::string text) {
  // Hiding first makes the Show below enable the node anew, which restarts the spring even if a
  // toast was already up.
  node().Hide();
  // Must come before the text is moved into the label.
  node().box.size = PillSize(text);
  node().opacity = 1;
  label_->text = std::move(text);
  shown_at_ = Time().real_now;
  node().Show();
}

void Toast::OnUpdate() {
  const float seconds_left = kShownSeconds - static_cast<float>(Time().real_now - shown_at_);
  // Stays at 1 until the last 0.18 seconds; with 0.09 left it is 0.5.
  node().opacity = Clamp01(seconds_left / kFadeSeconds);
  if (seconds_left <= 0) node().Hide();
}

}  // namespace platform
