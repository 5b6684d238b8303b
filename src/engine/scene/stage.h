// The scene that is playing, and the life cycle of everything in it.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace engine {

/// Holds the roots of the scene graph, loads scenes by name and calls the components' steps.
class Stage {
 public:
  /// Fills `world()` and `canvas()` with a scene.
  using Builder = std::function<void(Stage&)>;

  explicit Stage(Vec2 canvas_size);

  /// The root of what the camera sees.
  Node& world() { return world_; }
  /// The root of the interface. Its box is the screen, with (0, 0) at the top left.
  Node& canvas() { return canvas_; }
  /// As `canvas()`, for what outlives scenes.
  Node& kept() { return kept_; }

  void Register(std::string scene, Builder builder);
  /// Replaces the scene at the end of this frame.
  void Load(std::string scene);
  /// As `Load`, but not until `ReleaseLoad`.
  void LoadHeld(std::string scene);
  void ReleaseLoad();
  /// A load has been asked for and has not happened yet.
  bool IsLoading() const { return next_scene_.has_value(); }
  /// `node` will go with that load. What is kept alive does not, and must go on taking input.
  bool IsLeaving(const Node& node) const;
  const std::string& scene_name() const { return scene_name_; }

  /// The old scene is about to go; all of it is still there.
  Event<> SceneLeaving;
  /// The named scene's components have been created and enabled; none of them has started.
  Event<const std::string&> SceneLoaded;

  /// Runs `build`, holding back the `OnCreate` and `OnEnable` of what it adds until it has returned.
  void Build(const std::function<void()>& build);

  /// The first node of that name, hidden or not; null when there is none.
  Node* Find(std::string_view name) const;
  /// The first component that is a `T`, hidden or not; null when there is none. It searches: keep the result.
  template <class T>
  T* Find() const {
    for (const Node* root : {&world_, &canvas_, &kept_}) {
      if (T* found = root->GetInChildren<T>()) return found;
    }
    return nullptr;
  }

 private:
  friend class App;
  friend class Component;
  friend class Node;

  using Components = std::vector<Handle<Component>>;

  static Components ComponentsBelow(std::initializer_list<const Node*> roots);

  void Admit(Component& component);
  void QueueStart(Component& component) { unstarted_.emplace_back(component); }
  void Destroy(Node& node) { doomed_nodes_.emplace_back(node); }
  void Remove(Component& component) { doomed_components_.emplace_back(component); }

  void FixedStep() { RunRound(Component::kFixedStep, &Component::OnFixedStep); }
  void Update() { RunRound(Component::kUpdate, &Component::OnUpdate); }
  void LateUpdate() { RunRound(Component::kLateUpdate, &Component::OnLateUpdate); }
  void RunRound(Component::Round round, void (Component::*step)());
  void StartNewcomers();
  void Pause(bool paused);
  void Quit();

  /// Carries out the frame's destructions and scene load.
  void FinishFrame();
  void DestroyDoomed();
  void SwapScene();
  /// Destroys everything below `roots`.
  void Clear(std::initializer_list<Node*> roots);
  void ClearAll();

  Node world_{"World"};
  Node canvas_{"Canvas"};
  Node kept_{"Kept"};

  std::map<std::string, Builder> builders_;
  std::string scene_name_;
  std::optional<std::string> next_scene_;
  bool load_held_ = false;

  bool building_ = false;
  Components uncreated_;
  Components unstarted_;
  std::array<Components, Component::kRoundCount> rounds_;
  std::vector<Handle<Node>> doomed_nodes_;
  Components doomed_components_;
};

}  // namespace engine
