// A shared library the program opens at its first use rather than at its start: a start that never
// measures a text or reads a picture (start-up mode with nothing due) pays neither for loading it
// nor for the libraries it brings. The platform defines the library's functions it calls as
// forwarders (LAZY_CALL) that bind the real function on their first call.
#pragma once

namespace pm::base {

class LazyLibrary {
 public:
  explicit LazyLibrary(const char* soname) : soname_(soname) {}

  // The address of `function`; the first call opens the library. A library or function that cannot
  // be had ends the program with the loader's reason, as a missing library at the start would.
  void* Function(const char* function);

 private:
  const char* soname_;
  void* handle_ = nullptr;
};

}  // namespace pm::base

// Calls `function` of `library` (a LazyLibrary&) with the arguments, binding it once.
#define LAZY_CALL(library, function, ...)                                                             \
  ([]() {                                                                                             \
    static const auto bound = reinterpret_cast<decltype(&::function)>((library).Function(#function)); \
    return bound;                                                                                     \
  }())(__VA_ARGS__)
