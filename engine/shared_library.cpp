#include "engine/shared_library.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const std::string& file) : file_(file) {
  // Symbols are bound when first called: a library of a hundred functions of which a
  // few are used costs only those few.
  handle_ = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (!handle_) {
    const char* why = dlerror();
    error_ = file + " could not be loaded" + (why ? std::string(" (") + why + ")" : std::string());
  }
}

void* SharedLibrary::find(const char* name) {
  if (!handle_) return nullptr;
  dlerror();
  void* found = dlsym(handle_, name);
  if (!found && error_.empty()) error_ = file_ + " has no function " + name;
  return found;
}

}  // namespace engine
