#include "bare_platform_test.h"

#include "failure_screen.h"
#include "win/platform_instance.h"

namespace pm::harness {

void BarePlatformTest::SetUp() {
  backend_ = std::make_unique<screen::HeadlessBackend>();
  PlatformStart(*backend_);
}

ScriptDriver& BarePlatformTest::StartDriver(HAB hab, HMQ hmq) {
  if (!driver_) driver_ = std::make_unique<ScriptDriver>(*backend_, hab, hmq);
  return *driver_;
}

void BarePlatformTest::TearDown() {
  if (HasFailure()) SaveFailureScreen(*backend_);
  driver_.reset();
  // Whatever the test left joined (anchor block, queue, windows, hooks) goes with the platform.
  PlatformStop();
  backend_.reset();
}

}  // namespace pm::harness
