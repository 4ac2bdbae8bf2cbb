// The fixture of every test that needs the platform: a fresh headless backend and platform per test,
// an anchor block and message queue, and the scripted driver. When a test has failed, TearDown
// leaves a PNG of the composed screen behind (see failure_screen.h) and prints where.
//
//   using PlatformExampleTest = pm::harness::PlatformTest;
//   TEST_F(PlatformExampleTest, ...) { driver().Click(CentreOf(button)).RunScript(); ... }
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "pm_win.h"
#include "screen/headless_backend.h"
#include "script_driver.h"

namespace pm::harness {

class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  screen::HeadlessBackend& backend() { return *backend_; }
  HAB hab() const { return hab_; }
  HMQ hmq() const { return hmq_; }
  ScriptDriver& driver() { return *driver_; }

 private:
  std::unique_ptr<screen::HeadlessBackend> backend_;
  HAB hab_ = 0;
  HMQ hmq_ = 0;
  std::unique_ptr<ScriptDriver> driver_;
};

}  // namespace pm::harness
