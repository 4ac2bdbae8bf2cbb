// Introspection for end-to-end tests: when PM_TREE_FILE names a file, the window tree is written
// there as JSON each time the queue goes idle and the tree differs from what was last written. The
// file is replaced by a rename, so a reader never sees half of it; the new file is created
// exclusively, so that a link or a file planted under its name is never written through. Nothing
// happens when the variable is unset.
//
// {"focus":H,"windows":[{"hwnd":H,"class":"...","id":N,"text":"...","style":N,
//   "rect":[xLeft,yBottom,xRight,yTop],"screen":[...],"visible":B,"enabled":B,"focus":B,
//   "items":["...",...],"selected":[N,...],   -- list boxes only: item texts in order, selected indexes
//   "children":[...]}]}   -- the desktop's children, topmost first; rect in the parent, screen on the screen.
#include "introspect/tree_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/code_page_utf8.h"
#include "pm_controls.h"
#include "pm_win.h"

namespace pm::introspect {
namespace {

// How many names "<file>.tmp<pid>-<n>" are tried before a write is given up (until the next idle).
constexpr int kTemporaryAttempts = 8;

void AppendString(std::string& out, const std::string& cp437) {
  out += '"';
  for (const char c : base::Cp437ToUtf8(cp437)) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      out += escaped;
    } else {
      out += c;
    }
  }
  out += '"';
}

void AppendRect(std::string& out, const RECTL& r) {
  out += '[' + std::to_string(r.xLeft) + ',' + std::to_string(r.yBottom) + ',' + std::to_string(r.xRight) + ',' +
         std::to_string(r.yTop) + ']';
}

std::string TextOf(HWND hwnd) {
  const LONG length = WinQueryWindowTextLength(hwnd);
  if (length <= 0) return {};
  std::string text(static_cast<size_t>(length) + 1, '\0');
  text.resize(static_cast<size_t>(std::max<LONG>(WinQueryWindowText(hwnd, length + 1, text.data()), 0)));
  return text;
}

// A list box (or a combination box, which hands list messages to its list) answers a length query for
// an item that cannot exist with LIT_ERROR; every other window answers 0.
bool IsListBox(HWND hwnd) {
  return SHORT1FROMMR(WinSendMsg(hwnd, LM_QUERYITEMTEXTLENGTH, MPFROMSHORT(LIT_NONE), MPVOID)) ==
         static_cast<USHORT>(LIT_ERROR);
}

std::string ItemText(HWND list, SHORT index) {
  const auto length =
      static_cast<LONG>(LONGFROMMR(WinSendMsg(list, LM_QUERYITEMTEXTLENGTH, MPFROMSHORT(index), MPVOID)));
  if (length <= 0) return {};
  std::string text(static_cast<size_t>(length) + 1, '\0');
  const auto copied = static_cast<LONG>(LONGFROMMR(
      WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(index, static_cast<USHORT>(text.size())), MPFROMP(text.data()))));
  text.resize(static_cast<size_t>(std::clamp<LONG>(copied, 0, length)));
  return text;
}

void AppendListItems(std::string& out, HWND list) {
  const auto count = static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(list, LM_QUERYITEMCOUNT, MPVOID, MPVOID)));
  out += ",\"items\":[";
  for (SHORT index = 0; index < count; ++index) {
    if (index > 0) out += ',';
    AppendString(out, ItemText(list, index));
  }
  out += "],\"selected\":[";
  // Each query answers the next selected index after the one given, LIT_NONE after the last.
  for (SHORT previous = LIT_FIRST;;) {
    const auto next =
        static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(list, LM_QUERYSELECTION, MPFROMSHORT(previous), MPVOID)));
    if (next <= previous) break;
    if (previous != LIT_FIRST) out += ',';
    out += std::to_string(next);
    previous = next;
  }
  out += ']';
}

void AppendChildren(std::string& out, HWND parent, HWND focus);

void AppendWindow(std::string& out, HWND hwnd, HWND focus) {
  std::array<char, 128> className{};
  const LONG classLength = WinQueryClassName(hwnd, static_cast<LONG>(className.size()), className.data());
  SWP swp{};
  WinQueryWindowPos(hwnd, &swp);
  std::array<POINTL, 2> corners{{{0, 0}, {swp.cx, swp.cy}}};
  WinMapWindowPoints(hwnd, HWND_DESKTOP, corners.data(), 2);

  out += "{\"hwnd\":" + std::to_string(hwnd) + ",\"class\":";
  AppendString(out, std::string(className.data(), static_cast<size_t>(std::max<LONG>(classLength, 0))));
  out += ",\"id\":" + std::to_string(WinQueryWindowUShort(hwnd, QWS_ID)) + ",\"text\":";
  AppendString(out, TextOf(hwnd));
  out += ",\"style\":" + std::to_string(WinQueryWindowULong(hwnd, QWL_STYLE)) + ",\"rect\":";
  AppendRect(out, {swp.x, swp.y, swp.x + swp.cx, swp.y + swp.cy});
  out += ",\"screen\":";
  AppendRect(out, {corners[0].x, corners[0].y, corners[1].x, corners[1].y});
  out += std::string(",\"visible\":") + (WinIsWindowVisible(hwnd) ? "true" : "false");
  out += std::string(",\"enabled\":") + (WinIsWindowEnabled(hwnd) ? "true" : "false");
  out += std::string(",\"focus\":") + (hwnd == focus ? "true" : "false");
  if (IsListBox(hwnd)) AppendListItems(out, hwnd);
  out += ",\"children\":";
  AppendChildren(out, hwnd, focus);
  out += '}';
}

void AppendChildren(std::string& out, HWND parent, HWND focus) {
  out += '[';
  const HENUM children = WinBeginEnumWindows(parent);
  bool first = true;
  for (HWND child = WinGetNextWindow(children); child != 0; child = WinGetNextWindow(children)) {
    if (!first) out += ',';
    first = false;
    AppendWindow(out, child, focus);
  }
  WinEndEnumWindows(children);
  out += ']';
}

// A new file of this process beside `path`, open for writing; -1 when none can be made.
int CreateTemporary(const std::string& path, std::string& temporary) {
  for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    temporary = path + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(attempt);
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAll(int fd, const std::string& content) {
  for (size_t done = 0; done < content.size();) {
    const ssize_t written = write(fd, content.data() + done, content.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<size_t>(written);
  }
  return true;
}

bool WriteReplacing(const std::string& path, const std::string& content) {
  std::string temporary;
  const int fd = CreateTemporary(path, temporary);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, content);
  if (close(fd) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace

void WriteTreeFileWhenChanged() {
  const char* path = std::getenv("PM_TREE_FILE");
  if (!path || !*path) return;
  static std::string lastWritten;
  const HWND focus = WinQueryFocus(HWND_DESKTOP);
  std::string tree = "{\"focus\":" + std::to_string(focus) + ",\"windows\":";
  AppendChildren(tree, HWND_DESKTOP, focus);
  tree += "}\n";
  if (tree == lastWritten) return;
  if (WriteReplacing(path, tree)) lastWritten = std::move(tree);
}

}  // namespace pm::introspect
