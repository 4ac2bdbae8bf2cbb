#include "platform_test.h"

#include <iostream>

#include "failure_screen.h"
#include "win/platform_instance.h"

namespace pm::harness {

void PlatformTest::SetUp() {
  backend_ = std::make_unique<screen::HeadlessBackend>();
  PlatformStart(*backend_);
  hab_ = WinInitialize(0);
  ASSERT_NE(hab_, 0u) << "WinInitialize failed";
  hmq_ = WinCreateMsgQueue(hab_, 0);
  ASSERT_NE(hmq_, 0u) << "WinCreateMsgQueue failed";
  driver_ = std::make_unique<ScriptDriver>(*backend_, hab_, hmq_);
}

void PlatformTest::TearDown() {
  if (HasFailure()) {
    std::string error;
    const std::string path = FailureScreenPath(*::testing::UnitTest::GetInstance()->current_test_info());
    if (backend_->SaveScreenPng(path, &error)) {
      std::cout << "[ screen   ] " << path << '\n';
    } else {
      std::cout << "[ screen   ] not saved: " << error << '\n';
    }
  }
  driver_.reset();
  if (hmq_ != 0) WinDestroyMsgQueue(hmq_);
  if (hab_ != 0) WinTerminate(hab_);
  PlatformStop();
  backend_.reset();
}

}  // namespace pm::harness
