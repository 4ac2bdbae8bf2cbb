// The scripted driver: a list of steps (waits, clicks, drags, typing, key presses, time) that runs
// while the code under test waits for input, from the headless backend's idle handler. The code may
// sit in a modal loop of its own (WinProcessDlg, WinMessageBox) or in the driver's loop (RunScript).
//
//   driver.WaitUntil(WindowWithTextVisible("Delete?")).Click(WindowWithText("Yes"));
//   driver.Run([&] { result = WinProcessDlg(dialog); });
//
// Each step runs once the previous one is finished. A wait that does not come true within its limit
// of virtual time fails the test with the state's description and the window tree, drops the rest of
// the script and posts WM_QUIT so that every loop ends. Time passes only while a step waits: the
// clock jumps to the loop's next deadline (a timer) or to the end of the wait, whichever is first.
#pragma once
#include <deque>
#include <functional>
#include <string>

#include "conditions.h"
#include "pm_win.h"
#include "screen/headless_backend.h"
#include "targets.h"
#include "window_tree.h"

namespace pm::harness {

class ScriptDriver {
 public:
  static constexpr uint64_t kDefaultWaitLimit = 10'000;  // virtual milliseconds
  static constexpr size_t kIdleMessageLimit = 100'000;   // RunUntilIdle gives up after that many

  ScriptDriver(screen::HeadlessBackend& backend, HAB hab, HMQ hmq);
  ~ScriptDriver();
  ScriptDriver(const ScriptDriver&) = delete;
  ScriptDriver& operator=(const ScriptDriver&) = delete;

  // ---- Script steps ----
  ScriptDriver& WaitUntil(Condition condition, uint64_t limitMilliseconds = kDefaultWaitLimit);
  ScriptDriver& WaitForWindow(const std::string& text) { return WaitUntil(WindowWithTextVisible(text)); }
  ScriptDriver& WaitForQueueIdle() { return WaitUntil(QueueIdle(hab_, backend_)); }
  ScriptDriver& MoveTo(Target target);
  // Two clicks at one place with no time between them are a double click, as for a user.
  ScriptDriver& Click(Target target, screen::MouseButton button = screen::MouseButton::Left, uint8_t modifiers = 0);
  ScriptDriver& DoubleClick(Target target, screen::MouseButton button = screen::MouseButton::Left);
  ScriptDriver& Drag(Target from, Target to, screen::MouseButton button = screen::MouseButton::Left);
  ScriptDriver& Type(std::string text);
  ScriptDriver& Press(USHORT virtualKey, uint8_t modifiers = 0);
  ScriptDriver& PressCharacter(char character, uint8_t modifiers);
  // Lets `milliseconds` of virtual time pass, timers firing on their way.
  ScriptDriver& Advance(uint64_t milliseconds);
  // Any action, run once in its turn. It may start a modal loop; later steps then run inside it.
  ScriptDriver& Do(std::string description, std::function<void()> action);

  // ---- Running ----
  // Runs `code` (which waits for input in some loop of its own) with the script. Fails the test
  // if the code returns before the script has run out.
  void Run(const std::function<void()>& code);
  // Runs the driver's own message loop until the script has run out, then RunUntilIdle.
  void RunScript();
  // Dispatches messages until the queue is empty and no timer is due; returns how many it
  // dispatched. A WM_QUIT is taken, noted (QuitReceived) and not dispatched.
  size_t RunUntilIdle();
  bool ScriptFinished() const { return steps_.empty(); }
  bool QuitReceived() const { return quitReceived_; }

  // ---- Reading ----
  WindowInfo Tree(HWND root = HWND_DESKTOP) const { return ReadWindowTree(root); }
  std::string TreeText(HWND root = HWND_DESKTOP) const { return DescribeWindowTree(ReadWindowTree(root)); }

 private:
  struct Step {
    std::string description;
    // Returns true when the step is finished. One-shot steps are taken off the list before they
    // run, so that a modal loop they start runs the steps after them.
    std::function<bool()> run;
    bool oneShot;
  };

  ScriptDriver& Add(std::string description, std::function<bool()> run, bool oneShot);
  ScriptDriver& Pointer(std::string description, Target target, std::function<void(POINTL)> act);
  bool OnIdle();
  void OnStuck();
  // Fails the test, drops the script and posts WM_QUIT.
  void Abandon(const std::string& why);
  // Advances the clock towards `until`, stopping at the waiting loop's deadline if that is earlier.
  void AdvanceTowards(uint64_t until);

  screen::HeadlessBackend& backend_;
  HAB hab_;
  HMQ hmq_;
  std::deque<Step> steps_;
  bool ownLoop_ = false;
  bool quitReceived_ = false;
  bool stuckReported_ = false;
};

}  // namespace pm::harness
