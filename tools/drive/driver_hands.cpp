// The driver's touches and keys.
#include <fmt/core.h>

#include "drive/driver.h"
#include "engine/input/input.h"
#include "engine/ui/scroll_view.h"

namespace carrom {
namespace {

// A tap has a finger of its own, so that it can come in the middle of a drag.
constexpr std::int64_t kDraggingFinger = 0;
constexpr std::int64_t kTappingFinger = 1;

/// The first node of that name at or below `node` that is shown and lies in a scroll view.
Node* FindScrolled(Node& node, std::string_view name) {
  // A hidden node hides all below it, so the whole branch is skipped.
  if (!node.IsShown()) return nullptr;
  // The search for a scroll view starts at the parent, so a scroll view does not count as lying in
  // itself.
  if (node.name == name && node.parent() != nullptr && node.parent()->GetInParents<ScrollView>() != nullptr)
    return &node;
  for (const auto& child : node.children()) {
    if (Node* found = FindScrolled(*child, name)) return found;
  }
  return nullptr;
}

Rect ScreenBounds(const Node& node) {
  // Node bounds are in canvas units and touches in pixels: at a scale of 1.5, canvas x 100 is
  // pixel 150.
  const float scale = App::Current().canvas_scale();
  return (Transform::Of({}, 0, {scale, scale}) * node.ToWorld()).Bounds(node.Area());
}

/// The outermost scroll view around `node` that does not show its middle; null when all do.
const ScrollView* ViewThatHides(const Node& node) {
  const Rect target = ScreenBounds(node);
  const ScrollView* outermost = nullptr;
  for (const Node* above = node.parent(); above != nullptr; above = above->parent()) {
    const auto* view = above->Get<ScrollView>();
    if (view == nullptr) continue;
    const Rect window = ScreenBounds(*above);
    // Only the axis that scrolls is judged. The other coordinate comes from the window itself,
    // since dragging this view could not change it.
    const Vec2 middle = view->axis() == ScrollView::Axis::kHorizontal
                            ? Vec2{target.Centre().x, window.Centre().y}
                            : Vec2{window.Centre().x, target.Centre().y};
    // The walk goes upwards, so the last view stored is the outermost. It has to move first,
    // because the inner ones may be out of sight themselves.
    if (!window.Contains(middle)) outermost = view;
  }
  return outermost;
}

}  // namespace

Input& Driver::Hands() {
  if (Running().IsPaused()) throw DriveError("the game is paused; resume it first");
  return app_->input();
}

void Driver::Down(Vec2 position) {
  if (finger_) throw DriveError("the finger is down already");
  Hands().TouchDown(kDraggingFinger, position);
  // Set after Hands, which may throw, so a refused touch does not leave the driver with a finger
  // down.
  finger_ = position;
  Frame();
}

void Driver::Move(Vec2 position) {
  if (!finger_) throw DriveError("no finger is down");
  Hands().TouchMove(kDraggingFinger, position);
  finger_ = position;
  Frame();
}

void Driver::Up() {
  if (!finger_) throw DriveError("no finger is down");
  Hands().TouchUp(kDraggingFinger, *finger_);
  finger_.reset();
  Frame();
}

void Driver::Back() {
  Hands().PressKey(Key::kBack);
  Frame();
}

void Driver::Type(std::string text) {
  if (!Hands().WantsText()) throw DriveError("no text field has the focus");
  Hands().TypeText(std::move(text));
  Frame();
}

void Driver::TapAt(Vec2 position) {
  Hands().TouchDown(kTappingFinger, position);
  Frame();
  // The frame since the touch may have ended the game. The lift is then skipped, and the tap still
  // counts as done.
  if (app_) app_->input().TouchUp(kTappingFinger, position);
  Frame();
}

void Driver::Tap(std::string_view name) {
  const Reach reach(Running().stage());
  const std::optional<Vec2> spot = reach.SpotOn(name);
  if (!spot) throw DriveError(fmt::format("\"{}\" {}", name, reach.WhyNot(name)));
  TapAt(*spot);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds, double hold) {
  // At least one step, so that a drag of no duration still arrives at `to`. The default 0.25 s
  // makes 15 moves.
  const int steps = std::max(1, static_cast<int>(std::lround(seconds / kFrameSeconds)));
  Down(from);
  for (int step = 1; step <= steps; ++step)
    Move(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
  Wait(hold);
  Up();
}

void Driver::ScrollTo(std::string_view name) {
  constexpr int kMostDrags = 80;
  for (int drags = 0; drags < kMostDrags; ++drags) {
    // Looked up afresh in every round, because the drag runs frames in which the game may replace
    // its nodes.
    Stage& stage = Running().stage();
    const Node* node = FindScrolled(stage.canvas(), name);
    if (node == nullptr) node = FindScrolled(stage.kept(), name);
    if (node == nullptr) throw DriveError(fmt::format("no scroll view shows anything named \"{}\"", name));
    if (ViewThatHides(*node) == nullptr) return;
    DragTowardsView(*node);
  }
  throw DriveError(fmt::format("no dragging brings \"{}\" into view", name));
}

void Driver::DragTowardsView(const Node& node) {
  constexpr float kLongestDrag = 0.6f;  // of the view
  constexpr double kDragSeconds = 0.2;
  constexpr double kHoldSeconds = 0.3;  // so that nothing glides on
  constexpr double kSnapSeconds = 0.6;
  // Not null here: ScrollTo calls this only after finding a view that hides the node.
  const ScrollView& view = *ViewThatHides(node);
  const Rect window = ScreenBounds(view.node());
  const Vec2 along = view.axis() == ScrollView::Axis::kHorizontal ? Vec2{1, 0} : Vec2{0, 1};
  const float longest = Dot(window.Size(), along) * kLongestDrag;
  // The finger moves the way the content should. With a vertical window 1000 high centred at y 900
  // and a node at 2000, the offset of -1100 is cut to -600, and the finger goes from 1200 to 600.
  // Being centred and at most 0.6 of the window long, the path stays inside it.
  const Vec2 drag =
      along * std::clamp(Dot(window.Centre() - ScreenBounds(node).Centre(), along), -longest, longest);
  // Neither `node` nor `view` is used from here on, as the frames that follow may destroy them.
  Drag(window.Centre() - drag / 2, window.Centre() + drag / 2, kDragSeconds, kHoldSeconds);
  Wait(kSnapSeconds);
}

}  // namespace carrom
