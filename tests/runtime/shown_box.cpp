/*
 * Queues a script that waits for a captioned box, copies its parts and clicks a button, then runs
 * the code that shows the box. That code blocks until the click, so the box is read from within
 * its modal loop, and the copy outlives it.
 */
#include "shown_box.h"

#include <algorithm>

namespace kestrova::test {
namespace {

// The caption may be found on a child such as the title bar, so this climbs to the window directly
// below the desktop. Zero stays zero.
HWND TopLevelOf(HWND hwnd) {
  const HWND desktop = WinQueryDesktopWindow(0, 0);
  while (hwnd != 0 && WinQueryWindow(hwnd, QW_PARENT) != desktop) hwnd = WinQueryWindow(hwnd, QW_PARENT);
  return hwnd;
}

ShownBox ReadBox(HWND frame) {
  const pm::harness::WindowInfo tree = pm::harness::ReadWindowTree(frame);
  ShownBox box;
  box.shown = true;
  box.caption = tree.text;
  box.owner = WinQueryWindow(frame, QW_OWNER);
  box.id = tree.id;
  std::vector<const pm::harness::WindowInfo*> buttons;
  for (const pm::harness::WindowInfo& child : tree.children) {
    // "#5" is the static class and "#3" the button class; a static's low seven bits hold its type.
    const bool isStatic = child.className == "#5";
    if (isStatic && (child.style & 0x7F) == SS_TEXT) box.text = child.text;
    if (isStatic && (child.style & 0x7F) == SS_ICON)
      box.icon = static_cast<HPOINTER>(LONGFROMMR(WinSendMsg(child.hwnd, SM_QUERYHANDLE, MPVOID, MPVOID)));
    if (child.className == "#3") buttons.push_back(&child);
    if (child.id == FID_SYSMENU) box.systemMenu = true;
  }
  // Sorting by left edge makes the result independent of the order of the children.
  std::sort(buttons.begin(), buttons.end(), [](const auto* a, const auto* b) { return a->rect.xLeft < b->rect.xLeft; });
  for (const pm::harness::WindowInfo* button : buttons) box.buttons.push_back(button->text);
  return box;
}

}  // namespace

ShownBox RunAndReadBox(pm::harness::ScriptDriver& driver, const std::string& caption, const std::string& button,
                       const std::function<void()>& code) {
  ShownBox box;
  driver.WaitForWindow(caption)
      .Do("read the box " + caption,
          [&] { box = ReadBox(TopLevelOf(pm::harness::FindVisibleWindowWithText(caption))); })
      .Click(pm::harness::WindowWithText(button));
  driver.Run(code);
  return box;
}

}  // namespace kestrova::test
