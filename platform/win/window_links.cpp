#include "win/window_links.h"

#include "win/window_access.h"

namespace pm::win {

void LinkSibling(Window& parent, Window& window, HWND behind) {
  window.parent = parent.handle;
  Window* upper = nullptr;  // the sibling the window goes just below; nullptr: at the top
  if (behind == HWND_BOTTOM)
    upper = Lookup(parent.bottomChild);
  else if (behind != HWND_TOP)
    upper = Lookup(behind);
  if (upper && upper->parent != parent.handle) upper = nullptr;
  if (!upper) {
    window.above = 0;
    window.below = parent.topChild;
    if (Window* oldTop = Lookup(parent.topChild))
      oldTop->above = window.handle;
    else
      parent.bottomChild = window.handle;
    parent.topChild = window.handle;
    return;
  }
  window.above = upper->handle;
  window.below = upper->below;
  if (Window* lower = Lookup(upper->below))
    lower->above = window.handle;
  else
    parent.bottomChild = window.handle;
  upper->below = window.handle;
}

void UnlinkSibling(Window& window) {
  Window* parent = Lookup(window.parent);
  if (!parent) return;
  if (Window* upper = Lookup(window.above))
    upper->below = window.below;
  else
    parent->topChild = window.below;
  if (Window* lower = Lookup(window.below))
    lower->above = window.above;
  else
    parent->bottomChild = window.above;
  window.parent = window.above = window.below = 0;
}

void LinkOwned(Window& owner, Window& window) {
  window.owner = owner.handle;
  window.prevOwned = 0;
  window.nextOwned = owner.firstOwned;
  if (Window* next = Lookup(owner.firstOwned)) next->prevOwned = window.handle;
  owner.firstOwned = window.handle;
}

void UnlinkOwned(Window& window) {
  Window* owner = Lookup(window.owner);
  if (owner) {
    if (Window* prev = Lookup(window.prevOwned))
      prev->nextOwned = window.nextOwned;
    else
      owner->firstOwned = window.nextOwned;
    if (Window* next = Lookup(window.nextOwned)) next->prevOwned = window.prevOwned;
  }
  window.owner = window.prevOwned = window.nextOwned = 0;
}

}  // namespace pm::win
