/*
 * Opens a shared library when a function is first requested and ends the process with status 127
 * if either is missing.
 */
#include "base/lazy_library.h"

#include <dlfcn.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace pm::base {

void* LazyLibrary::Function(const char* function) {
  // Being static, one lock serves all LazyLibrary objects.
  static std::mutex opening;
  const std::lock_guard lock(opening);
  if (!handle_) handle_ = dlopen(soname_, RTLD_NOW | RTLD_LOCAL);
  void* address = handle_ ? dlsym(handle_, function) : nullptr;
  if (!address) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, dlerror());
    std::exit(127);
  }
  return address;
}

}  // namespace pm::base
