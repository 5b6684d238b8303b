#include "engine/core/shared_library.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include "engine/core/diagnostics.h"

namespace engine {
namespace {

std::string LoaderError() {
  const char* reason = dlerror();
  return reason != nullptr ? reason : "no reason given";
}

}  // namespace

SharedLibrary::SharedLibrary(const std::string& soname)
    : soname_(soname), handle_(dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL), dlclose) {
  if (!handle_) throw FatalError(fmt::format("cannot load {}: {}", soname_, LoaderError()));
}

void* SharedLibrary::Address(const char* name) const {
  dlerror();  // clears an earlier report, so that the one read below is this lookup's
  void* address = dlsym(handle_.get(), name);
  if (address == nullptr) throw FatalError(fmt::format("{} has no {}: {}", soname_, name, LoaderError()));
  return address;
}

}  // namespace engine
