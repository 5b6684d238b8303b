#include "scenes/home/reward_parts.h"

#include "shell/ui/flourishes.h"

namespace carrom {
namespace {

/// Lifts what is drawn on a button over the popups for as long as its own node is shown. The button itself
/// stays below them, out of reach.
class Lift final : public Component {
 public:
  explicit Lift(Handle<Node> button) : button_(std::move(button)) {}

 private:
  void OnEnable() override { SetOrder(theme::order::kPopup + 1); }
  void OnDisable() override { SetOrder(std::nullopt); }
  void SetOrder(std::optional<int> order) const {
    for (const auto& part : button_->children()) part->order = order;
  }

  Handle<Node> button_;
};

}  // namespace

Node& Halo(Node& parent, const Box& box) {
  Node& halo = parent.AddChild("Halo", box);
  kit::Art(halo, "UI/Glow", {.stretch = {0.8f, 0.8f}}, theme::kReward.WithAlpha(0.8f));
  kit::Rays(halo, at::Fill(), theme::kReward);
  kit::Twinkles(halo, {.stretch = {0.6f, 0.5f}}, 4);
  return halo;
}

std::string CoinHeap(int size) { return "Heaps/Coins" + std::to_string(size); }

ClaimButtons BuildClaimButtons(Node& parent, const std::string& name, const std::string& caption) {
  return {kit::TextButton(parent, name, at::Bottom(-205, -70, 360, 132), kit::Tone::kGo, caption),
          kit::TextButton(parent, name + "Double", at::Bottom(190, -70, 390, 132), kit::Tone::kVideo,
                          caption + " x2", kit::kVideoIcon)};
}

void Spotlight(const HeaderCounter& counter, Popup& popup) { popup.root().Add<Lift>(counter.button->node()); }

}  // namespace carrom
