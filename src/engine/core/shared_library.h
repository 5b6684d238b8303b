// A library brought in while the game runs, for what is needed late or not at all.
#pragma once

#include <memory>
#include <string>

namespace engine {

/// A shared library loaded on demand, so that starting the game does not wait for it and for all that it
/// brings. Unloaded with its owner.
class SharedLibrary {
 public:
  /// Loads the library of file name `soname`; a `FatalError` that names it and says why when it cannot.
  explicit SharedLibrary(const std::string& soname);

  /// The library's function `name`, of type `Function` (a pointer to it: `decltype(&name)` of the library's
  /// own declaration); a `FatalError` that names it when the library has none.
  template <typename Function>
  Function Find(const char* name) const {
    return reinterpret_cast<Function>(Address(name));
  }

 private:
  void* Address(const char* name) const;

  std::string soname_;
  std::unique_ptr<void, int (*)(void*)> handle_;
};

}  // namespace engine
