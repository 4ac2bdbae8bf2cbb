#include "window_tree.h"

#include <array>
#include <cstdio>
#include <utility>

namespace pm::harness {
namespace {

std::string QueryText(HWND hwnd) {
  const LONG length = WinQueryWindowTextLength(hwnd);
  if (length <= 0) return {};
  std::string text(static_cast<size_t>(length) + 1, '\0');
  const LONG copied = WinQueryWindowText(hwnd, length + 1, text.data());
  text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
  return text;
}

std::string QueryClassName(HWND hwnd) {
  std::array<char, 128> name{};
  const LONG length = WinQueryClassName(hwnd, static_cast<LONG>(name.size()), name.data());
  return length > 0 ? std::string(name.data(), static_cast<size_t>(length)) : std::string();
}

WindowInfo ReadWindow(HWND hwnd, HWND focus) {
  WindowInfo info;
  info.hwnd = hwnd;
  info.className = QueryClassName(hwnd);
  info.id = WinQueryWindowUShort(hwnd, QWS_ID);
  info.text = QueryText(hwnd);
  info.style = WinQueryWindowULong(hwnd, QWL_STYLE);
  SWP swp{};
  WinQueryWindowPos(hwnd, &swp);
  info.rect = {swp.x, swp.y, swp.x + swp.cx, swp.y + swp.cy};
  std::array<POINTL, 2> corners{{{0, 0}, {swp.cx, swp.cy}}};
  WinMapWindowPoints(hwnd, HWND_DESKTOP, corners.data(), 2);
  info.screenRect = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
  info.visible = WinIsWindowVisible(hwnd) != FALSE;
  info.enabled = WinIsWindowEnabled(hwnd) != FALSE;
  info.focus = hwnd == focus;

  const HENUM children = WinBeginEnumWindows(hwnd);
  for (HWND child = WinGetNextWindow(children); child != 0; child = WinGetNextWindow(children))
    info.children.push_back(ReadWindow(child, focus));
  WinEndEnumWindows(children);
  return info;
}

void Describe(const WindowInfo& info, int depth, std::string& out) {
  char line[256];
  std::snprintf(line, sizeof line, " at (%d,%d) %dx%d on screen (%d,%d) style=0x%08x", info.rect.xLeft,
                info.rect.yBottom, info.rect.xRight - info.rect.xLeft, info.rect.yTop - info.rect.yBottom,
                info.screenRect.xLeft, info.screenRect.yBottom, info.style);
  out.append(static_cast<size_t>(depth) * 2, ' ');
  out += ReadableClassName(info.className) + " id=" + std::to_string(info.id) + " \"" + info.text + "\"";
  out += info.visible ? " visible" : " hidden";
  out += info.enabled ? " enabled" : " disabled";
  if (info.focus) out += " focus";
  out += line;
  out += '\n';
  for (const WindowInfo& child : info.children) Describe(child, depth + 1, out);
}

}  // namespace

WindowInfo ReadWindowTree(HWND root) { return ReadWindow(root, WinQueryFocus(HWND_DESKTOP)); }

std::string DescribeWindowTree(const WindowInfo& root) {
  std::string out;
  Describe(root, 0, out);
  return out;
}

std::string ReadableClassName(const std::string& className) {
  static const std::pair<const char*, const char*> kPredefined[] = {
      {WC_FRAME, "frame"},     {WC_COMBOBOX, "combobox"},     {WC_BUTTON, "button"},
      {WC_MENU, "menu"},       {WC_STATIC, "static"},         {WC_ENTRYFIELD, "entryfield"},
      {WC_LISTBOX, "listbox"}, {WC_SCROLLBAR, "scrollbar"},   {WC_TITLEBAR, "titlebar"},
      {WC_MLE, "mle"},         {WC_SPINBUTTON, "spinbutton"},
  };
  for (const auto& [name, readable] : kPredefined)
    if (className == name) return readable;
  return className;
}

const WindowInfo* FindInTree(const WindowInfo& root, const WindowPredicate& predicate) {
  if (predicate(root)) return &root;
  for (const WindowInfo& child : root.children)
    if (const WindowInfo* found = FindInTree(child, predicate)) return found;
  return nullptr;
}

HWND FindVisibleWindowWithText(const std::string& text) {
  const WindowInfo tree = ReadWindowTree(HWND_DESKTOP);
  for (const WindowInfo& child : tree.children) {
    const WindowInfo* found = FindInTree(child, [&](const WindowInfo& w) { return w.visible && w.text == text; });
    if (found != nullptr) return found->hwnd;
  }
  return 0;
}

}  // namespace pm::harness
