/*
 * Builds the nodes of the desktop's pages: roots kept across scenes, pictures, texts and a
 * ready-made sheet with a title and a closing cross. The helpers return what they added, so that
 * callers can nest further art in it or adjust it.
 */
#include "platform/desktop/overlay.h"

#include "engine/app.h"
#include "engine/motion/ease.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"

namespace platform::overlay {

using namespace engine;

namespace {

/// Not a tween, since those stand still with game time.
class Spring final : public Component {
 private:
  void OnEnable() override {
    shown_at_ = Time().real_now;
    // Applies the first scale at once, so that the node is not seen at full size before its first
    // update.
    OnUpdate();
  }

  void OnUpdate() override {
    constexpr float kSeconds = 0.26f;
    constexpr float kFirstScale = 0.8f;
    const float progress = Clamp01(static_cast<float>(Time().real_now - shown_at_) / kSeconds);
    // Written on every update, even after the spring has ended, so a scale set on this node from
    // elsewhere does not last. At 0.13 seconds progress is 0.5; from 0.26 on it stays 1.
    node().SetScale(Lerp(kFirstScale, 1, Eased(Ease::kOutBack, progress)));
  }

  double shown_at_ = 0;
};

}  // namespace

Node& AddRoot(std::string name, const Box& box, Layer layer) {
  Node& root = Scene().kept().AddChild(std::move(name), box);
  // The layer decides what covers what: a toast at 1003 lies over a page at 1001.
  root.order = layer;
  return root;
}

Image& AddPicture(Node& parent, std::string_view path, const Box& box) {
  return parent.AddChild("Art", box).Add<Image>(LoadPicture(path));
}

Label& AddText(Node& parent, std::string text, const Box& box, const TextStyle& style) {
  return parent.AddChild("Text", box).Add<Label>(std::move(text), style);
}

Node& AddSheet(Node& parent, std::string title, const Box& box, std::string close_name,
               std::function<void()> close) {
  constexpr float kPressedScale = 0.92f;
  Node& sheet = AddPicture(parent, "UI/Popup", box).node();
  SpringUp(sheet);
  Node& ribbon = AddPicture(sheet, "UI/Ribbon", at::Top(0, 22, 660, 132)).node();
  AddText(ribbon, std::move(title), at::Fill(96, 12, 96, 40), kHeading);

  Node& cross = AddPicture(sheet, "UI/RoundButtonAlert", at::TopRight(-22, 22, 120, 120)).node();
  cross.name = std::move(close_name);
  AddPicture(cross, "Icons/Close", at::Fill(26));
  cross.Add<Button>().OnClick(std::move(close)).LookChanged.Subscribe(cross, [&cross](Button::Look look) {
    cross.SetScale(look == Button::Look::kPressed ? kPressedScale : 1);
  });
  return sheet;
}

void SpringUp(Node& node) { node.Add<Spring>(); }

}  // namespace platform::overlay
