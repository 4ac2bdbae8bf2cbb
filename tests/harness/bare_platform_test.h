// The fixture of tests that join the window system themselves (the runtime's application object): a
// fresh headless platform per test with no anchor block and no message queue. Once the test has
// them, StartDriver gives it the scripted driver. A failed test leaves a PNG of the screen behind.
//
//   GuiAppInitialize(GuiApp());
//   StartDriver(GuiApp()->anchorBlock, GuiApp()->messageQueue).Click(...);
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "pm_win.h"
#include "screen/headless_backend.h"
#include "script_driver.h"

namespace pm::harness {

class BarePlatformTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  screen::HeadlessBackend& backend() { return *backend_; }
  // The driver for the test's own anchor block and queue; made at the first call.
  ScriptDriver& StartDriver(HAB hab, HMQ hmq);
  ScriptDriver& driver() { return *driver_; }

 private:
  std::unique_ptr<screen::HeadlessBackend> backend_;
  std::unique_ptr<ScriptDriver> driver_;
};

}  // namespace pm::harness
