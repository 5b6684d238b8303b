/*
 * Keeps the tree of nodes, whether each is shown, and where each lies. Placement is worked out on
 * demand by going up to the root, so moving a parent needs no update below it. Being shown is
 * stored instead, so a change of `active_` or of the parent must be followed by RefreshShown.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/scene/stage.h"

namespace engine {

Node& Node::AddChild(std::string child_name, const Box& child_box) {
  Node& child = *children_.emplace_back(std::make_unique<Node>(std::move(child_name)));
  child.parent_ = this;
  child.box = child_box;
  // Copied without telling anyone, as a new child is active and has no components yet.
  child.shown_ = shown_;
  return child;
}

// Needs a parent to be taken from. The result owns this node, so dropping it destroys the node.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = std::exchange(parent_, nullptr)->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  return self;
}

// `parent` must not be this node or lie below it, or the branch would own itself. A stretched box
// may still change its size, which follows the new parent.
void Node::SetParent(Node& parent) {
  const Vec2 world_position = WorldPosition();
  const float world_rotation = WorldRotation();
  const Vec2 world_scale = WorldScale();

  std::unique_ptr<Node> self = Detach();
  parent.children_.push_back(std::move(self));
  parent_ = &parent;

  SetWorldPosition(world_position);
  SetWorldRotation(world_rotation);
  // A parent scaled to 0 on either axis cannot be divided by; the node then keeps its own scale as
  // it was.
  if (const Vec2 outer = parent.WorldScale(); outer.x != 0 && outer.y != 0) {
    scale = {world_scale.x / outer.x, world_scale.y / outer.y};
  }
  RefreshShown();
}

Node* Node::Find(std::string_view wanted) const {
  for (const auto& child : children_) {
    if (child->name == wanted) return child.get();
    // Goes to the bottom of each child before the next one, so a deep match under the first child
    // wins over a direct second child.
    if (Node* found = child->Find(wanted)) return found;
  }
  return nullptr;
}

void Node::KeepAlive() { SetParent(App::Current().stage().kept()); }

void Node::Destroy() { App::Current().stage().Destroy(*this); }

void Node::SetActive(bool active) {
  active_ = active;
  RefreshShown();
}

void Node::RefreshShown() {
  // The whole tree knows its new state before any component hears of it.
  std::vector<Component*> concerned;
  SpreadShown(concerned);
  for (Component* component : concerned) {
    // Hiding ends the routines of disabled components too, whereas SetEnabled leaves routines
    // running.
    if (!component->node().IsShown()) component->StopAllRoutines();
    component->RefreshLive();
  }
}

void Node::SpreadShown(std::vector<Component*>& concerned) {
  const bool shown = active_ && (parent_ == nullptr || parent_->shown_);
  // Nodes below depend on the rest of the tree only through this one, so if it has not changed,
  // neither have they.
  if (shown == shown_) return;
  shown_ = shown;
  for (const auto& component : components_) concerned.push_back(component.get());
  for (const auto& child : children_) child->SpreadShown(concerned);
}

Rect Node::AreaIn(const Rect& parent_area) const {
  const Vec2 size = box.size + parent_area.Size() * box.stretch;
  // Puts the pivot at the origin: a parent of 200 by 100 with stretch 1, size -40 by -40 and pivot
  // 0.5 gives 160 by 60, from (-80, -30) to (80, 30).
  const Vec2 min = -size * box.pivot;
  return {min, min + size};
}

Transform Node::ToParent(const Rect& parent_area) const {
  return Transform::Of(parent_area.At(box.anchor) + box.position, rotation, scale);
}

Transform Node::ToWorld() const {
  return parent_ != nullptr ? parent_->ToWorld() * ToParent(parent_->Area()) : ToParent({});
}

void Node::SetWorldPosition(Vec2 position) {
  const Vec2 in_parent = parent_ != nullptr ? parent_->ToWorld().Inverse().Point(position) : position;
  box.position = in_parent - ParentArea().At(box.anchor);
}

float Node::WorldRotation() const {
  return parent_ != nullptr ? parent_->WorldRotation() + rotation : rotation;
}

Vec2 Node::WorldScale() const { return parent_ != nullptr ? parent_->WorldScale() * scale : scale; }

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  // Must precede Admit, since going live reads the node.
  attached.node_ = this;
  App::Current().stage().Admit(attached);
  return attached;
}

}  // namespace engine
