// WinSendMsg and WinBroadcastMsg: sends are direct calls of the window procedure.
#include <vector>

#include "win/errors.h"
#include "win/message_delivery.h"
#include "win/window_access.h"

namespace pm::win {

MRESULT Deliver(Window& window, ULONG msg, MPARAM mp1, MPARAM mp2, SpiedMessage::Kind kind) {
  PlatformState& state = *Current();
  const HWND hwnd = window.handle;
  const PFNWP procedure = window.procedure;
  const int depth = state.sendDepth;
  if (state.spy) state.spy(state.spyContext, {hwnd, msg, mp1, mp2, kind, depth, false, nullptr});
  ++state.sendDepth;
  const MRESULT result = procedure ? procedure(hwnd, msg, mp1, mp2) : nullptr;
  // The procedure may have stopped the platform (a test ending inside a handler): check again.
  PlatformState* after = Current();
  if (!after) return result;
  --after->sendDepth;
  if (after->spy) after->spy(after->spyContext, {hwnd, msg, mp1, mp2, kind, depth, true, result});
  return result;
}

MRESULT SendIfWindow(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  Window* window = Lookup(hwnd);
  return window ? Deliver(*window, msg, mp1, mp2, SpiedMessage::Kind::Sent) : nullptr;
}

namespace {

void CollectDescendants(HWND parent, bool descendants, bool framesOnly, std::vector<HWND>& out) {
  Window* w = Lookup(parent);
  for (HWND child = w ? w->topChild : 0; child;) {
    Window* c = Lookup(child);
    if (!c) break;
    const bool isFrame = (c->windowClass->style & CS_FRAME) != 0;
    if (!framesOnly || isFrame) out.push_back(child);
    if (descendants) CollectDescendants(child, true, framesOnly, out);
    child = c->below;
  }
}

}  // namespace
}  // namespace pm::win

using namespace pm::win;

MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  Window* window = Require(hwnd);
  if (!window) return nullptr;
  return Deliver(*window, msg, mp1, mp2, SpiedMessage::Kind::Sent);
}

BOOL WinBroadcastMsg(HWND hwndParent, ULONG msg, MPARAM mp1, MPARAM mp2, ULONG rgf) {
  Window* parent = Require(hwndParent);
  if (!parent) return FALSE;
  // The set of receivers is fixed before the first delivery; windows destroyed meanwhile are skipped.
  std::vector<HWND> receivers;
  CollectDescendants(parent->handle, (rgf & BMSG_DESCENDANTS) != 0, (rgf & BMSG_FRAMEONLY) != 0, receivers);
  for (HWND receiver : receivers) {
    if (rgf & BMSG_SEND)
      SendIfWindow(receiver, msg, mp1, mp2);
    else if (Lookup(receiver))
      WinPostMsg(receiver, msg, mp1, mp2);
  }
  return TRUE;
}
