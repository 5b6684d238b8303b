// The answer to a request that takes time.
#pragma once

#include <memory>
#include <optional>

namespace platform {

/// Filled in by a service on a later frame; a routine waits with `while (!answer.IsDone())`. Copies share the
/// one answer.
template <class T>
class Pending {
 public:
  bool IsDone() const { return value_->has_value(); }
  /// Only when it is done.
  const T& value() const { return **value_; }
  void Finish(T value) const { *value_ = std::move(value); }

 private:
  std::shared_ptr<std::optional<T>> value_ = std::make_shared<std::optional<T>>();
};

}  // namespace platform
