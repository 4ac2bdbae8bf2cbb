#include "base/lazy_library.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

// A library opened at the first use gives the functions it holds, and the same address each time.
TEST(LazyLibrary, GivesTheFunctionsOfTheLibraryOpenedAtTheFirstUse) {
  pm::base::LazyLibrary library("libc.so.6");
  void* found = library.Function("strlen");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(reinterpret_cast<size_t (*)(const char*)>(found)("four"), 4u);
  EXPECT_EQ(library.Function("strlen"), found);
}

// What cannot be had ends the program as the loader would at a start without the library: 127 and
// the reason, naming what is missing.
TEST(LazyLibraryDeathTest, EndsTheProgramWithTheReasonWhenALibraryOrFunctionIsMissing) {
  EXPECT_EXIT(pm::base::LazyLibrary("libkestrova-absent.so.1").Function("strlen"), testing::ExitedWithCode(127),
              "libkestrova-absent.so.1");
  EXPECT_EXIT(pm::base::LazyLibrary("libc.so.6").Function("kestrova_absent_function"), testing::ExitedWithCode(127),
              "kestrova_absent_function");
}

}  // namespace
