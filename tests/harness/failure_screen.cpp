#include "failure_screen.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace pm::harness {

std::string FailureScreenPath(const ::testing::TestInfo& test) {
  const char* configured = std::getenv(kTestScreensVariable);
  const std::filesystem::path directory =
      std::filesystem::absolute(configured != nullptr && *configured != '\0' ? configured : "test-screens");
  std::error_code ignored;  // a missing directory shows up as a failed save with its reason
  std::filesystem::create_directories(directory, ignored);
  // Parameterised tests have '/' in their names.
  std::string name = std::string(test.test_suite_name()) + "." + test.name() + ".png";
  std::replace(name.begin(), name.end(), '/', '_');
  return (directory / name).string();
}

void SaveFailureScreen(const screen::HeadlessBackend& backend) {
  std::string error;
  const std::string path = FailureScreenPath(*::testing::UnitTest::GetInstance()->current_test_info());
  if (backend.SaveScreenPng(path, &error)) {
    std::cout << "[ screen   ] " << path << '\n';
  } else {
    std::cout << "[ screen   ] not saved: " << error << '\n';
  }
}

}  // namespace pm::harness
