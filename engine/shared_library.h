#pragma once
// A library opened while the program runs, for the parts of the engine that only a few
// runs need (sending a report, printing a sheet): what is never used is never loaded,
// and its pages and its own start-up cost nothing.
#include <cstring>
#include <string>

namespace engine {

class SharedLibrary {
 public:
  // What becomes of the library when this object goes.
  enum class Keep {
    // Loaded for the rest of the process: for libraries that start threads or exit hooks
    // of their own (a TLS stack), which do not unload cleanly.
    for_good,
    // Unloaded, with what it brought in, unless something else still holds it.
    while_open,
  };
  // Opens `file` (a name the dynamic loader looks up, e.g. "libz.so.1").
  explicit SharedLibrary(const std::string& file, Keep keep = Keep::for_good);
  ~SharedLibrary();
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  bool ok() const { return error_.empty(); }
  // Why the library or one of its functions could not be had ("" while all went well).
  const std::string& error() const { return error_; }

  // Points `function` at the library's `name`; on failure it stays null and error() says
  // which one was missing (the first miss is kept).
  template <class Function>
  void bind(Function*& function, const char* name) {
    static_assert(sizeof(Function*) == sizeof(void*));
    void* found = find(name);
    std::memcpy(&function, &found, sizeof found);
  }

 private:
  void* find(const char* name);
  std::string file_;
  Keep keep_;
  void* handle_ = nullptr;
  std::string error_;
};

}  // namespace engine
