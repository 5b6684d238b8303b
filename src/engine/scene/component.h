// Behaviour that is attached to a node.
#pragma once

#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/routine.h"
#include "engine/scene/task.h"

namespace engine {

class Collider;
class Node;
class Tween;

/// Base of everything that acts. Override the `On…` steps that you need; they come in this order:
///
/// - When a scene has been built: `OnCreate` for all of its components, hidden ones too, in the order in
///   which they were added; then `OnEnable` for the live ones; then `Stage::SceneLoaded`. A component that
///   is added later gets both at once, so hand it what it needs through its constructor.
/// - `OnStart`, once, ahead of the first step or update for which it is live.
/// - Each frame while live: `OnFixedStep` and the physics callbacks for each physics step; `OnUpdate`;
///   then routines, delayed calls and tweens; `OnLateUpdate`.
/// - `OnDisable` whenever it stops being live; `OnDestroy` last.
///
/// Routines, delayed calls, tweens and subscriptions end with the component. Routines also end when its
/// node becomes hidden.
class Component : public Object {
 public:
  /// The node that this is attached to; not yet known in the constructor.
  Node& node() const { return *node_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on a node that is shown, in a scene that has been built.
  bool IsLive() const { return live_; }
  /// Takes this component off its node at the end of the frame.
  void Remove();

  /// Runs `routine` up to its first wait at once, and the rest as it falls due.
  TaskHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Calls `method` with `args` once `seconds` of game time have passed, in the next frame at the soonest.
  template <class T, class... Params, class... Args>
  TaskHandle After(float seconds, void (T::*method)(Params...), Args... args) {
    return Schedule(seconds, 0, KeyOf(method),
                    [self = static_cast<T*>(this), method, args...] { (self->*method)(args...); });
  }
  TaskHandle After(float seconds, std::function<void()> call) {
    return Schedule(seconds, 0, {}, std::move(call));
  }
  /// Calls `method` after `first` seconds and from then on every `period` seconds.
  template <class T>
  TaskHandle Every(float first, float period, void (T::*method)()) {
    return Schedule(first, period, KeyOf(method),
                    [self = static_cast<T*>(this), method] { (self->*method)(); });
  }
  /// Cancels every pending call of `method`.
  template <class T, class... Params>
  void Cancel(void (T::*method)(Params...)) {
    CancelCalls(KeyOf(method));
  }
  template <class T, class... Params>
  bool IsPending(void (T::*method)(Params...)) const {
    return HasCall(KeyOf(method));
  }
  void CancelAllCalls();

  /// Applies the start of `tween` at once and the rest frame by frame.
  TaskHandle Play(Tween tween);
  void StopAllTweens();

  /// Hears `event` whenever this component is live: subscribe once, in `OnCreate` or `OnStart`. `handler` is
  /// a member function or a callable, and takes all of the event's arguments or none.
  /// (To hear an event while hidden too, use `Event::Subscribe`.)
  template <class... Args, class Handler>
  void Listen(Event<Args...>& event, Handler handler) {
    event.Subscribe(*this, [this, call = Bound(handler)]([[maybe_unused]] Args... args) {
      if (!live_) return;
      if constexpr (std::is_invocable_v<decltype(call), Args...>) {
        call(args...);
      } else {
        call();
      }
    });
  }

 private:
  friend class Node;
  friend class PhysicsWorld;
  friend class Stage;

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  // The three defaults strike the component off the round, so that idle components cost nothing.
  virtual void OnFixedStep() { rounds_[kFixedStep] = false; }
  virtual void OnUpdate() { rounds_[kUpdate] = false; }
  virtual void OnLateUpdate() { rounds_[kLateUpdate] = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  /// The application was put away (true) or brought back. Comes to hidden components too.
  virtual void OnPause(bool /*paused*/) {}
  /// The application is about to end. Comes to hidden components too; nothing has been destroyed yet.
  virtual void OnQuit() {}

  /// A solid collider of this node has begun to touch `other`.
  virtual void OnContact(Collider& /*other*/) {}
  /// A collider of this node overlaps `other`, and one of the two is a trigger: first step, every step, end.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  enum Round { kFixedStep, kUpdate, kLateUpdate, kRoundCount };
  enum class TaskKind { kRoutine, kCall, kTween };
  /// Tells member functions apart, whatever their type.
  using MethodKey = std::array<std::uintptr_t, 2>;

  struct OwnedTask {
    TaskKind kind;
    MethodKey method;
    TaskHandle handle;
  };

  template <class Method>
  static MethodKey KeyOf(Method method) {
    return std::bit_cast<MethodKey>(method);
  }

  template <class Callable>
  Callable Bound(Callable callable) {
    return callable;
  }
  template <class Function, class T>
  auto Bound(Function T::*method) {
    return std::bind_front(method, static_cast<T*>(this));
  }

  TaskHandle Schedule(float seconds, float period, MethodKey method, std::function<void()> call);
  TaskHandle Begin(TaskKind kind, MethodKey method, const std::shared_ptr<Task>& task);
  void StopTasks(const std::function<bool(const OwnedTask&)>& which);
  void CancelCalls(MethodKey method);
  bool HasCall(MethodKey method) const;
  /// Calls `OnEnable` or `OnDisable` if being live has changed.
  void RefreshLive();
  /// Everything short of freeing it: `OnDisable`, `OnDestroy`, and the end of its tasks.
  void ShutDown();

  Node* node_ = nullptr;
  std::vector<OwnedTask> tasks_;
  std::array<bool, kRoundCount> rounds_{true, true, true};
  bool enabled_ = true;
  bool created_ = false;
  bool may_live_ = false;
  bool live_ = false;
  bool started_ = false;
};

}  // namespace engine
