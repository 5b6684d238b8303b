// References that cannot dangle.
#pragma once

#include <concepts>
#include <memory>

#include "engine/core/diagnostics.h"

namespace engine {

/// Anything that a `Handle` can refer to.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

 private:
  template <class T>
  friend class Handle;

  std::shared_ptr<const void> life_ = std::make_shared<char>();
};

/// Refers to an object without owning it, and reads as empty once the object is destroyed.
/// A singleton is a `static inline Handle<T> Instance`.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& object) : object_(&object), life_(static_cast<const Object&>(object).life_) {}
  Handle(T* object) : Handle(object != nullptr ? Handle(*object) : Handle()) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
      Handle(const Handle<Derived>& other)
      : Handle(other.Get()) {}

  /// The object, or null when the handle is empty.
  T* Get() const { return life_.expired() ? nullptr : object_; }
  explicit operator bool() const { return !life_.expired(); }

  T* operator->() const { return &**this; }
  T& operator*() const {
    if (life_.expired())
      Panic(__PRETTY_FUNCTION__ + std::string(": the handle is empty; test it before use"));
    return *object_;
  }

  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* object_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace engine
