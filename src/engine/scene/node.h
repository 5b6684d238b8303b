// The scene graph.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/box.h"
#include "engine/scene/component.h"

namespace engine {

/// A named place in the scene that owns its children and its components. Below `Stage::world` it is
/// measured in world units with y up; below `Stage::canvas` in design pixels with y down. "World" in the
/// names below means the space of that root.
class Node final : public Object {
 public:
  explicit Node(std::string name) : name(std::move(name)) {}

  std::string name;
  std::string tag;
  int layer = 0;  ///< From 0 to 31, for the masks of physics queries.

  Box box;
  float rotation = 0;  ///< Degrees, from the x axis towards the y axis.
  Vec2 scale{1, 1};

  float opacity = 1;         ///< Fades this node and all below it.
  std::optional<int> order;  ///< Higher is drawn later and touched first; the parent's when not set.
  bool clips = false;        ///< Nothing below is drawn or touched outside this node's box.

  // The tree.
  Node& AddChild(std::string child_name, const Box& child_box = {});
  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  /// Moves under `parent` (of the same space), as its last child, keeping the world placement.
  void SetParent(Node& parent);
  /// The first node below this one of that name, hidden or not; null when there is none.
  Node* Find(std::string_view wanted) const;
  /// Spares this canvas node, with all below it, when another scene is loaded.
  void KeepAlive();
  /// Destroys this node and all below it at the end of the frame.
  void Destroy();

  // Being shown.
  bool IsActive() const { return active_; }
  /// Active, and so are all above it.
  bool IsShown() const { return shown_; }
  void SetActive(bool active);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

  // Placement.
  Vec2 position() const { return box.position; }
  void SetPosition(Vec2 position) { box.position = position; }
  void SetScale(float uniform) { scale = {uniform, uniform}; }
  /// The size of the box, with its stretch.
  Vec2 Size() const { return Area().Size(); }
  /// The box in the node's own space, whose origin is the pivot.
  Rect Area() const { return AreaIn(ParentArea()); }
  Rect AreaIn(const Rect& parent_area) const;
  /// From the node's own space to its parent's.
  Transform ToParent(const Rect& parent_area) const;
  Transform ToWorld() const;
  Vec2 WorldPosition() const { return ToWorld().origin; }
  void SetWorldPosition(Vec2 position);
  float WorldRotation() const;
  void SetWorldRotation(float degrees) { rotation += degrees - WorldRotation(); }
  Vec2 WorldScale() const;

  // Components.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  /// The first component of this node that is a `T`; null when there is none.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  /// The first `T` on this node or above it; null when there is none.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found != nullptr || parent_ == nullptr ? found : parent_->GetInParents<T>();
  }
  /// The first `T` on this node or below it, hidden or not; null when there is none.
  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (auto child = children_.begin(); found == nullptr && child != children_.end(); ++child) {
      found = (*child)->GetInChildren<T>();
    }
    return found;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Stage;

  Rect ParentArea() const { return parent_ != nullptr ? parent_->Area() : Rect{}; }
  Component& Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> Detach();
  void RefreshShown();
  /// Passes a change of `shown_` down the tree, and lists the components that it concerns.
  void SpreadShown(std::vector<Component*>& concerned);

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool shown_ = true;
};

/// Makes `component` the run's `instance` and keeps its node alive, or destroys that node if there already
/// is one.
template <class T>
void KeepFirstAlive(Handle<T>& instance, T& component) {
  if (instance) return component.node().Destroy();
  instance = component;
  component.node().KeepAlive();
}

}  // namespace engine
