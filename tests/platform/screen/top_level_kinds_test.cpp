// What the screen is told of each top-level window besides its place: a pull-down is a menu of the
// window it drops from, an owned message box a dialog of its owner, the unowned showcase dialog a
// normal window; and what the platform makes of the desktop's focus changes for each of them.
#include <map>
#include <string>
#include <vector>

#include "../showcase/showcase_fixture.h"
#include "screen/headless_backend.h"

namespace pm::harness {
namespace {

using screen::InputEvent;
using screen::TopLevelKind;
using screen::TopLevelWindow;

using PlatformTopLevelKinds = ShowcaseTest;

// How the backend was told of `window`: "menu of showcase", "dialog of showcase" or "normal", with
// " active" for the active window; "absent" when it is not in the list.
std::string Told(const std::vector<TopLevelWindow>& list, HWND window, const std::map<HWND, std::string>& names) {
  for (const TopLevelWindow& w : list) {
    if (w.window != window) continue;
    std::string told = w.kind == TopLevelKind::Menu ? "menu" : w.kind == TopLevelKind::Dialog ? "dialog" : "normal";
    if (w.owner) told += " of " + (names.count(w.owner) ? names.at(w.owner) : std::to_string(w.owner));
    return w.active ? told + " active" : told;
  }
  return "absent";
}

InputEvent FocusChange(HWND window) {
  InputEvent event;
  event.kind = InputEvent::Kind::FocusChange;
  event.window = window;
  return event;
}

HWND FilePullDown(HWND dialog) {
  MENUITEM file{};
  WinSendMsg(WinWindowFromID(dialog, FID_MENU), MM_QUERYITEM, MPFROM2SHORT(IDM_FILE, FALSE), &file);
  return file.hwndSubMenu;
}

bool TitleLit(HWND frame) {
  return LONGFROMMR(WinSendMsg(WinWindowFromID(frame, FID_TITLEBAR), TBM_QUERYHILITE, 0, 0));
}

TEST_F(PlatformTopLevelKinds, PullDownAndMessageBoxReachTheBackendAsMenuAndDialogOfTheirOwner) {
  const HWND pullDown = FilePullDown(dialog_);
  ASSERT_NE(pullDown, 0u);
  HWND box = 0;
  std::vector<TopLevelWindow> withPullDown, withBox;
  ShowWithFocusOn(IDC_ENTRY);
  driver().Press(VK_F10).Press(VK_DOWN).WaitUntil(WindowVisible(pullDown, "File pull-down"));
  driver().Do("note the list with the pull-down", [&] { withPullDown = backend().TopLevelWindows(); });
  driver().PressCharacter('m', 0).WaitForWindow("Showcase question");
  driver().Do("note the list with the message box", [&] {
    withBox = backend().TopLevelWindows();
    box = WinQueryActiveWindow(HWND_DESKTOP);
  });
  driver().Press(VK_NEWLINE);
  driver().RunScript();

  const std::map<HWND, std::string> names{{dialog_, "showcase"}};
  EXPECT_EQ(Told(withPullDown, pullDown, names), "menu of showcase");
  EXPECT_EQ(Told(withPullDown, dialog_, names), "normal active") << "a dialog of no other window is a main window";
  ASSERT_NE(box, dialog_);
  EXPECT_EQ(Told(withBox, box, names), "dialog of showcase active");
  EXPECT_EQ(Told(withBox, dialog_, names), "normal");
  EXPECT_EQ(Told(withBox, pullDown, names), "absent");
}

// The desktop may focus a menu's window (with no window manager it focuses every window shown): the
// window the menu drops from stays active and the menu stays open.
TEST_F(PlatformTopLevelKinds, AFocusChangeReportedForAMenuChangesNoActivation) {
  const HWND pullDown = FilePullDown(dialog_);
  HWND activeAfter = 0;
  bool litAfter = false, openAfter = false;
  ShowWithFocusOn(IDC_ENTRY);
  driver().Press(VK_F10).Press(VK_DOWN).WaitUntil(WindowVisible(pullDown, "File pull-down"));
  driver().Do("the desktop focuses the pull-down", [&] { backend().Inject(FocusChange(pullDown)); });
  driver().Do("note the activation", [&] {
    activeAfter = WinQueryActiveWindow(HWND_DESKTOP);
    litAfter = TitleLit(dialog_);
    openAfter = WinIsWindowVisible(pullDown);
  });
  driver().Press(VK_ESC).Press(VK_ESC);
  driver().RunScript();

  EXPECT_EQ(activeAfter, dialog_);
  EXPECT_TRUE(litAfter) << "the showcase's title bar must stay in the active colours";
  EXPECT_TRUE(openAfter) << "the pull-down must stay open";
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), dialog_) << "after the menu closed";
}

TEST_F(PlatformTopLevelKinds, AFocusChangeForAnotherWindowActivatesItAndNoneDeactivatesAll) {
  ShowWithFocusOn(IDC_ENTRY);
  ULONG flags = FCF_TITLEBAR;
  const HWND other = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, nullptr, "Other", 0, 0, 0, nullptr);
  WinSetWindowPos(other, HWND_BOTTOM, 600, 100, 200, 100, SWP_MOVE | SWP_SIZE | SWP_ZORDER);
  WinSetActiveWindow(HWND_DESKTOP, dialog_);
  const struct {
    const char* what;
    HWND reported;
    HWND active;
  } cases[] = {
      {"the other frame", other, other},
      {"the showcase again", dialog_, dialog_},
      {"none of ours", 0, 0},
  };
  for (const auto& c : cases) {
    backend().Inject(FocusChange(c.reported));
    driver().RunUntilIdle();
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), c.active) << c.what;
    EXPECT_EQ(TitleLit(dialog_), c.active == dialog_) << c.what;
  }
  WinDestroyWindow(other);
}

// A window manager may hand the focus back to the owner of an open message box (when the pull-down
// it was opened from closes, say): the owner is disabled, and the box keeps the activation and the
// focus.
TEST_F(PlatformTopLevelKinds, AFocusChangeForTheOwnerOfAnOpenMessageBoxLeavesTheBoxActive) {
  HWND box = 0, activeAfter = 0;
  bool focusInBox = false, boxLit = false, ownerLit = true;
  ShowWithFocusOn(IDC_ENTRY);
  driver().Press(VK_F10).Press(VK_DOWN).PressCharacter('m', 0).WaitForWindow("Showcase question");
  driver().Do("the desktop focuses the owner", [&] {
    box = WinQueryActiveWindow(HWND_DESKTOP);
    backend().Inject(FocusChange(dialog_));
  });
  driver().Do("note the activation", [&] {
    activeAfter = WinQueryActiveWindow(HWND_DESKTOP);
    focusInBox = WinIsChild(WinQueryFocus(HWND_DESKTOP), box);
    boxLit = TitleLit(box);
    ownerLit = TitleLit(dialog_);
    WinDismissDlg(box, MBID_NO);  // not by a key: without the box active, keys would go elsewhere
  });
  driver().RunScript();

  ASSERT_NE(box, dialog_);
  EXPECT_EQ(activeAfter, box);
  EXPECT_TRUE(focusInBox) << "the focus stays in the box";
  EXPECT_TRUE(boxLit);
  EXPECT_FALSE(ownerLit);
}

}  // namespace
}  // namespace pm::harness
