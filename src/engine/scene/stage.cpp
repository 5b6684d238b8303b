/*
 * Carries components from creation through their steps to shutdown. What a build adds waits in
 * uncreated_ until the build returns, then gets OnCreate and may go live. Each round starts the
 * queued newcomers before it steps its live members. Destroy, Remove and Load only queue their
 * work; FinishFrame carries out the destructions first and then the load, unless it is held.
 */
#include "engine/scene/stage.h"

namespace engine {
namespace {

// Goes depth first, a node's own components before its children's, which is the order in which
// Pause, Quit and Clear tell them.
void Collect(const Node& node, std::vector<Handle<Component>>& found) {
  for (const auto& component : node.components()) found.emplace_back(*component);
  for (const auto& child : node.children()) Collect(*child, found);
}

}  // namespace

Stage::Stage(Vec2 canvas_size) { canvas_.box = kept_.box = {.size = canvas_size, .pivot = {0, 0}}; }

void Stage::Register(std::string scene, Builder builder) { builders_[std::move(scene)] = std::move(builder); }

void Stage::Load(std::string scene) {
  if (!builders_.contains(scene)) Panic("no scene is registered as \"" + scene + "\"");
  // A later call before the swap replaces this name, and the next line also lifts a hold that
  // LoadHeld had set.
  next_scene_ = std::move(scene);
  load_held_ = false;
}

void Stage::LoadHeld(std::string scene) {
  Load(std::move(scene));
  load_held_ = true;
}

void Stage::ReleaseLoad() { load_held_ = false; }

bool Stage::IsLeaving(const Node& node) const {
  return node.parent() != nullptr ? IsLeaving(*node.parent()) : IsLoading() && &node != &kept_;
}

void Stage::Build(const std::function<void()>& build) {
  // A nested build only adds to the batch of the outermost one, which creates everything together.
  if (std::exchange(building_, true)) return build();
  build();
  building_ = false;

  // building_ is already false, so a component that an OnCreate adds gets a batch of its own and
  // is created at once.
  const Components batch = std::exchange(uncreated_, {});
  for (const auto& component : batch) {
    component->created_ = true;
    component->OnCreate();
  }
  for (const auto& component : batch) {
    component->may_live_ = true;
    component->RefreshLive();
  }
}

void Stage::Admit(Component& component) {
  Build([&] { uncreated_.emplace_back(component); });
}

Node* Stage::Find(std::string_view name) const {
  for (const Node* root : {&world_, &canvas_, &kept_}) {
    if (Node* found = root->Find(name)) return found;
  }
  return nullptr;
}

Stage::Components Stage::ComponentsBelow(std::initializer_list<const Node*> roots) {
  Components found;
  for (const Node* root : roots) Collect(*root, found);
  return found;
}

void Stage::StartNewcomers() {
  while (!unstarted_.empty()) {
    for (const auto& component : std::exchange(unstarted_, {})) {
      // A component queued twice starts once; one that is not live now leaves the queue unstarted.
      if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
      for (Components& round : rounds_) round.push_back(component);
      component->OnStart();
    }
  }
}

void Stage::RunRound(Component::Round round, void (Component::*step)()) {
  StartNewcomers();
  Components& members = rounds_[round];
  // Members that are merely not live stay listed and are skipped below.
  std::erase_if(members, [round](const auto& member) { return !member || !member->rounds_[round]; });
  for (const auto& member : members) {
    if (member->live_) (*member.*step)();
  }
}

void Stage::Pause(bool paused) {
  for (const auto& component : ComponentsBelow({&world_, &canvas_, &kept_})) component->OnPause(paused);
}

// What is kept hears last, so that it can save whatever the scene settles on its way out.
void Stage::Quit() {
  for (const auto& component : ComponentsBelow({&world_, &canvas_, &kept_})) {
    if (component->created_) component->OnQuit();
  }
}

void Stage::FinishFrame() {
  DestroyDoomed();
  if (next_scene_ && !load_held_) SwapScene();
}

void Stage::DestroyDoomed() {
  // Repeats because a shutdown may doom more, which lands in the lists just emptied.
  while (!doomed_nodes_.empty() || !doomed_components_.empty()) {
    for (const auto& component : std::exchange(doomed_components_, {})) {
      if (!component) continue;
      component->ShutDown();
      std::erase_if(component->node().components_,
                    [gone = component.Get()](const auto& own) { return own.get() == gone; });
    }
    for (const auto& node : std::exchange(doomed_nodes_, {})) {
      if (!node) continue;
      Clear({node.Get()});
      node->Detach();
    }
  }
}

void Stage::SwapScene() {
  // Emptied first, so that a Load called during the swap stands for a later frame.
  std::string scene = *std::exchange(next_scene_, std::nullopt);
  SceneLeaving.Raise();
  Clear({&world_, &canvas_});
  scene_name_ = std::move(scene);
  Log("scene " + scene_name_);
  Build([this] { builders_.at(scene_name_)(*this); });
  SceneLoaded.Raise(scene_name_);
  // So that the scene's first picture shows it set up.
  StartNewcomers();
  DestroyDoomed();
}

void Stage::Clear(std::initializer_list<Node*> roots) {
  // All are told before any is freed, so that they can still reach one another. Being told may make one
  // start a task on another, or add a component: the second pass catches those.
  for (int pass = 0; pass < 2; ++pass) {
    for (const Node* root : roots) {
      for (const auto& component : ComponentsBelow({root})) component->ShutDown();
    }
  }
  for (Node* root : roots) {
    root->children_.clear();
    root->components_.clear();
  }
}

void Stage::ClearAll() {
  // The scene goes first, so that its components can still reach the kept ones as they shut down.
  Clear({&world_, &canvas_});
  Clear({&kept_});
}

}  // namespace engine
