#include "engine/shared_library.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const std::string& file, Keep keep) : file_(file), keep_(keep) {
  // Symbols are bound when first called: a library of a hundred functions of which a
  // few are used costs only those few.
  handle_ = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (!handle_) {
    const char* why = dlerror();
    error_ = file + " could not be loaded" + (why ? std::string(" (") + why + ")" : std::string());
  }
}

SharedLibrary::~SharedLibrary() {
  if (!handle_ || keep_ == Keep::for_good) return;
#if defined(__SANITIZE_ADDRESS__)
  // The leak checker would count what the library still held when it went (its own
  // tables, reachable only from its own data) as leaked: under it, the library stays.
  return;
#endif
  dlclose(handle_);
}

void* SharedLibrary::find(const char* name) {
  if (!handle_) return nullptr;
  dlerror();
  void* found = dlsym(handle_, name);
  if (!found && error_.empty()) error_ = file_ + " has no function " + name;
  return found;
}

}  // namespace engine
