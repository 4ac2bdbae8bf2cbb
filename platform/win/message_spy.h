// A spy that sees every message delivered to a window procedure: sent, posted (dispatched from the
// queue) and input messages. The test harness records message sequences through it.
#pragma once
#include "pm_types.h"

namespace pm {

struct SpiedMessage {
  HWND hwnd;
  ULONG msg;
  MPARAM mp1;
  MPARAM mp2;
  enum class Kind { Sent, Posted, Input } kind;
  int depth;      // procedure calls already running when this one starts: 0 from outside any
                  // window procedure (a dispatch or a send by the test), 1 for a send made by it...
  bool returned;  // false: called before the procedure runs; true: after, with `result` set
  MRESULT result;
};

using MessageSpy = void (*)(void* context, const SpiedMessage&);

// Installs the one spy (nullptr removes it). PlatformStop removes it too.
void SetMessageSpy(MessageSpy spy, void* context);

}  // namespace pm
