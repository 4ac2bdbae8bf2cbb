// Where a failed test leaves the PNG of its screen: <dir>/<suite>.<test>.png, with <dir> from the
// environment variable KESTROVA_TEST_SCREENS, else test-screens in the working directory (for
// CTest that is the test executable's build directory). The directory is created when missing.
#pragma once
#include <gtest/gtest.h>

#include <string>

namespace pm::harness {

inline constexpr const char* kTestScreensVariable = "KESTROVA_TEST_SCREENS";

std::string FailureScreenPath(const ::testing::TestInfo& test);

}  // namespace pm::harness
