// Announcements with any number of listeners.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

/// Calls its listeners in the order in which they subscribed. Every subscription has an owner and ends
/// with it, so an event may be static. Components subscribe through `Component::Listen`.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void Subscribe(const Object& owner, Handler handler) {
    std::erase_if(listeners_, [](const auto& listener) { return !listener->owner; });
    listeners_.push_back(std::make_shared<Listener>(Listener{owner, std::move(handler)}));
  }

  /// Ends all of `owner`'s subscriptions, also for a `Raise` that is under way.
  void Unsubscribe(const Object& owner) {
    for (const auto& listener : listeners_) {
      if (listener->owner == &owner) listener->owner = nullptr;
    }
  }

  /// Whether a subscription is still in force.
  bool HasListeners() const {
    return std::ranges::any_of(listeners_, [](const auto& listener) { return bool(listener->owner); });
  }

  void Raise(Args... args) const {
    // A handler may subscribe or unsubscribe, so the round goes over a copy.
    const auto listeners = listeners_;
    for (const auto& listener : listeners) {
      if (listener->owner) listener->handler(args...);
    }
  }

 private:
  struct Listener {
    Handle<const Object> owner;
    Handler handler;
  };

  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace engine
