// Where a failed test leaves the PNG of its screen: <dir>/<suite>.<test>.png, with <dir> from the
// environment variable KESTROVA_TEST_SCREENS, else test-screens in the working directory (for
// CTest that is the test executable's build directory). The directory is created when missing.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "screen/headless_backend.h"

namespace pm::harness {

inline constexpr const char* kTestScreensVariable = "KESTROVA_TEST_SCREENS";

std::string FailureScreenPath(const ::testing::TestInfo& test);

// Saves the composed screen of the current test at FailureScreenPath and prints where (or why not).
void SaveFailureScreen(const screen::HeadlessBackend& backend);

}  // namespace pm::harness
