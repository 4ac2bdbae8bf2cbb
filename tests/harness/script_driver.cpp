#include "script_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "input_synthesis.h"

namespace pm::harness {

ScriptDriver::ScriptDriver(screen::HeadlessBackend& backend, HAB hab, HMQ hmq)
    : backend_(backend), hab_(hab), hmq_(hmq) {
  backend_.SetIdleHandler([this] { return OnIdle(); });
  backend_.SetStuckHandler([this] { OnStuck(); });
}

ScriptDriver::~ScriptDriver() {
  backend_.SetIdleHandler(nullptr);
  backend_.SetStuckHandler(nullptr);
}

ScriptDriver& ScriptDriver::Add(std::string description, std::function<bool()> run, bool oneShot) {
  steps_.push_back({std::move(description), std::move(run), oneShot});
  return *this;
}

ScriptDriver& ScriptDriver::WaitUntil(Condition condition, uint64_t limitMilliseconds) {
  std::optional<uint64_t> giveUpAt;  // set when the wait starts, not when the script is written
  return Add(
      "wait until " + condition.description,
      [this, condition, limitMilliseconds, giveUpAt]() mutable {
        if (condition.holds()) return true;
        if (!giveUpAt) giveUpAt = backend_.Now() + limitMilliseconds;
        if (backend_.Now() >= *giveUpAt) {
          Abandon("gave up after " + std::to_string(limitMilliseconds) + " ms of virtual time waiting for " +
                  condition.description);
          return true;
        }
        AdvanceTowards(*giveUpAt);
        return false;
      },
      false);
}

ScriptDriver& ScriptDriver::Advance(uint64_t milliseconds) {
  std::optional<uint64_t> until;
  return Add(
      "let " + std::to_string(milliseconds) + " ms pass",
      [this, milliseconds, until]() mutable {
        if (!until) until = backend_.Now() + milliseconds;
        if (backend_.Now() >= *until) return true;
        AdvanceTowards(*until);
        return backend_.Now() >= *until;
      },
      false);
}

ScriptDriver& ScriptDriver::Do(std::string description, std::function<void()> action) {
  return Add(
      std::move(description),
      [action = std::move(action)] {
        action();
        return true;
      },
      true);
}

ScriptDriver& ScriptDriver::Pointer(std::string description, Target target, std::function<void(POINTL)> act) {
  return Add(
      description + " " + target.description,
      [this, description, target, act = std::move(act)] {
        if (const std::optional<POINTL> at = target.locate()) {
          act(*at);
        } else {
          Abandon("cannot " + description + " " + target.description + ": it is not there");
        }
        return true;
      },
      true);
}

ScriptDriver& ScriptDriver::MoveTo(Target target) {
  return Pointer("move to", std::move(target), [this](POINTL at) { InjectMove(backend_, at); });
}

ScriptDriver& ScriptDriver::Click(Target target, screen::MouseButton button, uint8_t modifiers) {
  return Pointer("click", std::move(target),
                 [this, button, modifiers](POINTL at) { InjectClick(backend_, at, button, modifiers); });
}

ScriptDriver& ScriptDriver::DoubleClick(Target target, screen::MouseButton button) {
  return Pointer("double-click", std::move(target),
                 [this, button](POINTL at) { InjectDoubleClick(backend_, at, button); });
}

ScriptDriver& ScriptDriver::Drag(Target from, Target to, screen::MouseButton button) {
  return Pointer("drag from", std::move(from), [this, to = std::move(to), button](POINTL start) {
    if (const std::optional<POINTL> end = to.locate()) {
      InjectDrag(backend_, start, *end, button);
    } else {
      Abandon("cannot drag to " + to.description + ": it is not there");
    }
  });
}

ScriptDriver& ScriptDriver::Type(std::string text) {
  return Add(
      "type \"" + text + "\"",
      [this, text] {
        InjectText(backend_, text);
        return true;
      },
      true);
}

ScriptDriver& ScriptDriver::Press(USHORT virtualKey, uint8_t modifiers) {
  return Add(
      "press virtual key " + std::to_string(virtualKey),
      [this, virtualKey, modifiers] {
        InjectVirtualKey(backend_, virtualKey, modifiers);
        return true;
      },
      true);
}

ScriptDriver& ScriptDriver::PressCharacter(char character, uint8_t modifiers) {
  return Add(
      std::string("press '") + character + "'",
      [this, character, modifiers] {
        InjectCharacterKey(backend_, character, modifiers);
        return true;
      },
      true);
}

bool ScriptDriver::OnIdle() {
  if (steps_.empty()) return false;
  if (steps_.front().oneShot) {
    const Step step = std::move(steps_.front());
    steps_.pop_front();
    step.run();
  } else if (steps_.front().run() && !steps_.empty()) {
    steps_.pop_front();  // (a failed wait has emptied the list already)
  }
  // The driver's own loop waits in WinGetMsg, which returns only for a message.
  if (steps_.empty() && ownLoop_) WinPostQueueMsg(hmq_, WM_NULL, MPVOID, MPVOID);
  return true;
}

void ScriptDriver::AdvanceTowards(uint64_t until) {
  const std::optional<uint64_t> deadline = backend_.WaitingDeadline();
  uint64_t next = deadline ? std::min(*deadline, until) : until;
  next = std::max(next, backend_.Now() + 1);  // always some progress, even past a stale deadline
  backend_.AdvanceTo(next);
}

void ScriptDriver::Abandon(const std::string& why) {
  ADD_FAILURE() << why << "\nwindows:\n" << TreeText();
  steps_.clear();
  WinPostQueueMsg(hmq_, WM_QUIT, MPVOID, MPVOID);
}

void ScriptDriver::OnStuck() {
  if (!stuckReported_) {
    stuckReported_ = true;
    ADD_FAILURE() << "stuck: the code under test waits for input and the script has no step left"
                  << "\nwindows:\n"
                  << TreeText();
  }
  WinPostQueueMsg(hmq_, WM_QUIT, MPVOID, MPVOID);
}

void ScriptDriver::Run(const std::function<void()>& code) {
  code();
  if (!steps_.empty()) {
    ADD_FAILURE() << "the code under test returned before the script ended; next step: " << steps_.front().description;
    steps_.clear();
  }
}

void ScriptDriver::RunScript() {
  ownLoop_ = true;
  QMSG message{};
  while (!steps_.empty()) {
    if (WinGetMsg(hab_, &message, 0, 0, 0) == FALSE) {
      quitReceived_ = true;
      break;
    }
    WinDispatchMsg(hab_, &message);
  }
  ownLoop_ = false;
  RunUntilIdle();
}

size_t ScriptDriver::RunUntilIdle() {
  size_t dispatched = 0;
  QMSG message{};
  while (WinPeekMsg(hab_, &message, 0, 0, 0, PM_REMOVE) != FALSE) {
    if (message.msg == WM_QUIT) {
      quitReceived_ = true;
      continue;
    }
    WinDispatchMsg(hab_, &message);
    if (++dispatched >= kIdleMessageLimit) {
      ADD_FAILURE() << "the queue never became idle: " << dispatched << " messages dispatched";
      break;
    }
  }
  return dispatched;
}

}  // namespace pm::harness
