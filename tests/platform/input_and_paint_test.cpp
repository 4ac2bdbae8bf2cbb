// Input translation (mouse, keys, close requests) and painting (update regions, clipping).
#include <algorithm>

#include "win/paint_target.h"
#include "wm_test_support.h"

namespace pm::harness {
namespace {

using screen::InputEvent;

class PlatformInputTest : public WindowManagerTest {
 protected:
  void Mouse(InputEvent::Kind kind, LONG x, LONG y, uint8_t modifiers = 0) {
    InputEvent e;
    e.kind = kind;
    e.position = {x, y};
    e.modifiers = modifiers;
    backend().Inject(e);
  }
  void Key(uint8_t scan, USHORT vk, uint8_t character, bool up, uint8_t modifiers = 0) {
    InputEvent e;
    e.kind = InputEvent::Kind::Key;
    e.scanCode = scan;
    e.virtualKey = vk;
    e.character = character;
    e.keyUp = up;
    e.modifiers = modifiers;
    backend().Inject(e);
  }
  void Pump() {
    QMSG qmsg;
    while (WinPeekMsg(hab(), &qmsg, 0, 0, 0, PM_REMOVE)) WinDispatchMsg(hab(), &qmsg);
  }
};

TEST_F(PlatformInputTest, ClicksGoToTheWindowUnderThePointerInItsCoordinatesAndSecondClickIsADoubleClick) {
  const HWND frame = Create(HWND_DESKTOP, 100, 100, 200, 200);
  const HWND child = Create(frame, 50, 50, 40, 40);
  Pump();
  MessageRecorder recorder;
  recorder.Ignore(WM_HITTEST);
  recorder.Ignore(WM_PAINT);
  recorder.Watch(child);
  Mouse(InputEvent::Kind::ButtonDown, 155, 157, screen::ModShift);
  Mouse(InputEvent::Kind::ButtonUp, 155, 157);
  Mouse(InputEvent::Kind::ButtonDown, 156, 157);
  backend().AdvanceBy(WinQuerySysValue(HWND_DESKTOP, SV_DBLCLKTIME) + 1);
  Mouse(InputEvent::Kind::ButtonDown, 156, 157);  // too late for a double click
  Pump();
  std::vector<ULONG> taken;
  for (const RecordedMessage& m : recorder.messages())
    if (m.kind == Input) taken.push_back(m.msg);
  EXPECT_EQ(taken, (std::vector<ULONG>{WM_BUTTON1DOWN, WM_BUTTON1UP, WM_BUTTON1DBLCLK, WM_BUTTON1DOWN}));
  const auto first = std::find_if(recorder.messages().begin(), recorder.messages().end(),
                                  [](const RecordedMessage& m) { return m.msg == WM_BUTTON1DOWN; });
  ASSERT_NE(first, recorder.messages().end());
  EXPECT_EQ(first->mp1, Shorts(5, 7));
  EXPECT_EQ(first->mp2, Shorts(HT_NORMAL, KC_SHIFT));
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), frame);
}

TEST_F(PlatformInputTest, DisabledAndTransparentWindowsTakeNoMouseInputAndCaptureTakesAll) {
  const HWND frame = Create(HWND_DESKTOP, 0, 0, 100, 100);
  const HWND disabled = Create(frame, 0, 0, 50, 50, WS_VISIBLE | WS_DISABLED);
  const HWND transparent = Create(frame, 50, 0, 50, 50);
  OnMessage([&](HWND hwnd, ULONG msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
    if (msg == WM_HITTEST && hwnd == transparent) return MRFROMLONG(static_cast<ULONG>(HT_TRANSPARENT));
    return std::nullopt;
  });
  Pump();
  MessageRecorder recorder;
  recorder.Ignore(WM_HITTEST);
  Mouse(InputEvent::Kind::MouseMove, 10, 10);  // over the disabled child: discarded
  Mouse(InputEvent::Kind::MouseMove, 60, 10);  // the transparent child lets the frame have it
  Pump();
  std::vector<std::pair<HWND, ULONG>> input;
  for (const RecordedMessage& m : recorder.messages())
    if (m.kind == Input) input.emplace_back(m.hwnd, m.msg);
  EXPECT_EQ(input, (std::vector<std::pair<HWND, ULONG>>{{frame, WM_MOUSEMOVE}}));
  const POINTL p{60, 10};
  EXPECT_EQ(WinWindowFromPoint(HWND_DESKTOP, &p, TRUE), frame);

  recorder.Clear();
  WinSetCapture(HWND_DESKTOP, disabled);
  Mouse(InputEvent::Kind::MouseMove, 500, 500);
  Pump();
  ASSERT_EQ(recorder.messages().size(), 1u);
  EXPECT_EQ(recorder.messages()[0].hwnd, disabled);
  EXPECT_EQ(recorder.messages()[0].mp1, Shorts(500, 500));
}

TEST_F(PlatformInputTest, AnEnabledChildOfADisabledFrameTakesNoMouseInput) {
  // The owner of a running dialog is disabled: clicks on its controls must not reach them.
  const HWND frame = Create(HWND_DESKTOP, 0, 0, 100, 100);
  const HWND control = Create(frame, 10, 10, 30, 30);
  const HWND other = Create(HWND_DESKTOP, 200, 0, 100, 100);
  WinSetActiveWindow(HWND_DESKTOP, other);
  WinEnableWindow(frame, FALSE);
  Pump();
  MessageRecorder recorder;
  recorder.Ignore(WM_HITTEST);
  Mouse(InputEvent::Kind::ButtonDown, 20, 20);
  Mouse(InputEvent::Kind::ButtonUp, 20, 20);
  Pump();
  for (const RecordedMessage& m : recorder.messages())
    EXPECT_FALSE(m.kind == Input && (m.hwnd == control || m.hwnd == frame)) << m.msg;
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), other);

  WinEnableWindow(frame, TRUE);
  recorder.Clear();
  Mouse(InputEvent::Kind::ButtonDown, 20, 20);
  Pump();
  ASSERT_FALSE(recorder.messages().empty());
  EXPECT_TRUE(std::any_of(recorder.messages().begin(), recorder.messages().end(), [&](const RecordedMessage& m) {
    return m.kind == Input && m.hwnd == control && m.msg == WM_BUTTON1DOWN;
  }));
}

TEST_F(PlatformInputTest, KeysBecomeWmCharWithPmFlagsToTheFocusWindow) {
  const HWND frame = Create(HWND_DESKTOP, 0, 0, 100, 100);
  const HWND field = Create(frame, 0, 0, 50, 20);
  WinSetFocus(HWND_DESKTOP, field);
  MessageRecorder recorder;
  recorder.Watch(field);
  recorder.Ignore(WM_PAINT);
  Key(0x1E, 0, 'a', false);
  Key(0x1E, 0, 'a', false);  // auto-repeat: previously down
  Key(0x1E, 0, 'a', true);
  Key(0x2A, VK_SHIFT, 0, false, screen::ModShift);
  Key(0x2A, VK_SHIFT, 0, true);  // shift pressed and released alone
  Pump();
  struct Want {
    USHORT flags;
    USHORT ch;
    USHORT vk;
  };
  const std::vector<Want> want = {
      {KC_CHAR | KC_SCANCODE, 'a', 0},
      {KC_CHAR | KC_SCANCODE | KC_PREVDOWN, 'a', 0},
      {KC_CHAR | KC_SCANCODE | KC_KEYUP | KC_PREVDOWN | KC_LONEKEY, 'a', 0},  // nothing else went down
      {KC_VIRTUALKEY | KC_SCANCODE | KC_SHIFT, 0, VK_SHIFT},
      {KC_VIRTUALKEY | KC_SCANCODE | KC_KEYUP | KC_PREVDOWN | KC_LONEKEY, 0, VK_SHIFT},
  };
  ASSERT_EQ(recorder.messages().size(), want.size()) << recorder.Describe();
  for (size_t i = 0; i < want.size(); ++i) {
    const RecordedMessage& m = recorder.messages()[i];
    EXPECT_EQ(m.msg, WM_CHAR);
    EXPECT_EQ(m.kind, Input);
    EXPECT_EQ(m.mp1 & 0xFFFF, want[i].flags) << "key " << i;
    EXPECT_EQ((m.mp1 >> 16) & 0xFF, 1u) << "repeat of key " << i;
    EXPECT_EQ(m.mp2, Shorts(want[i].ch, want[i].vk)) << "key " << i;
  }
  EXPECT_EQ(recorder.messages()[0].mp1 >> 24, 0x1Eu);
}

TEST_F(PlatformInputTest, ACloseRequestBecomesScCloseToTheFrame) {
  const HWND frame = Create(HWND_DESKTOP, 0, 0, 100, 100);
  MessageRecorder recorder;
  recorder.Watch(frame);
  InputEvent close;
  close.kind = InputEvent::Kind::CloseRequest;
  close.window = frame;
  backend().Inject(close);
  QMSG qmsg;
  ASSERT_TRUE(WinGetMsg(hab(), &qmsg, 0, 0, 0));
  WinDispatchMsg(hab(), &qmsg);
  EXPECT_TRUE(
      recorder.Matches(MessageSequence{"a close request from the screen", {{WM_SYSCOMMAND, Input, frame, SC_CLOSE}}}));
  // By default SC_CLOSE becomes WM_CLOSE, and WM_CLOSE a WM_QUIT.
  ASSERT_TRUE(WinGetMsg(hab(), &qmsg, 0, 0, 0));
  EXPECT_EQ(qmsg.msg, WM_CLOSE);
  WinDispatchMsg(hab(), &qmsg);
  EXPECT_FALSE(WinGetMsg(hab(), &qmsg, 0, 0, 0));
}

using PlatformPaintTest = WindowManagerTest;

TEST_F(PlatformPaintTest, UpdateRegionsAccumulateAndBeginPaintClipsToTheVisibleArea) {
  const HWND frame = Create(HWND_DESKTOP, 10, 10, 200, 100, WS_VISIBLE | WS_CLIPCHILDREN);
  const HWND lower = Create(frame, 0, 0, 100, 100, WS_VISIBLE | WS_CLIPSIBLINGS);
  const HWND upper = Create(frame, 50, 50, 100, 50, WS_VISIBLE | WS_CLIPSIBLINGS);
  QMSG qmsg;
  while (WinPeekMsg(hab(), &qmsg, 0, 0, 0, PM_REMOVE)) WinDispatchMsg(hab(), &qmsg);  // first paints
  RECTL rect;
  EXPECT_FALSE(WinQueryUpdateRect(lower, &rect));

  const RECTL a{0, 0, 10, 10};
  const RECTL b{20, 20, 30, 30};
  WinInvalidateRect(lower, &a, FALSE);
  WinInvalidateRect(lower, &b, FALSE);
  ASSERT_TRUE(WinQueryUpdateRect(lower, &rect));
  EXPECT_EQ((std::vector<LONG>{rect.xLeft, rect.yBottom, rect.xRight, rect.yTop}), (std::vector<LONG>{0, 0, 30, 30}));

  // The whole lower window, of which the upper sibling covers the top right quarter.
  WinInvalidateRect(lower, nullptr, FALSE);
  RECTL paint;
  const HPS hps = WinBeginPaint(lower, 0, &paint);
  const win::PaintTarget* target = win::ResolvePaintTarget(hps);
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->topLevel, frame);
  EXPECT_EQ(target->surface->width(), 200);
  long area = 0;
  for (const RECTL& r : target->clip) {
    area += static_cast<long>(r.xRight - r.xLeft) * (r.yTop - r.yBottom);
    EXPECT_FALSE(r.xRight > 50 && r.yTop > 50) << "clip reaches under the upper sibling";
  }
  EXPECT_EQ(area, 100 * 100 - 50 * 50);
  EXPECT_FALSE(WinQueryUpdateRect(lower, &rect));  // validated by WinBeginPaint
  EXPECT_TRUE(WinEndPaint(hps));
  EXPECT_EQ(win::ResolvePaintTarget(hps), nullptr);
  EXPECT_FALSE(WinEndPaint(hps));

  // With children included, the frame's invalidation reaches both children; without, the frame
  // (WS_CLIPCHILDREN) repaints alone.
  WinInvalidateRect(frame, nullptr, FALSE);
  EXPECT_FALSE(WinQueryUpdateRect(upper, &rect));
  WinInvalidateRect(frame, nullptr, TRUE);
  EXPECT_TRUE(WinQueryUpdateRect(upper, &rect));
  WinValidateRect(frame, nullptr, TRUE);
  EXPECT_FALSE(WinQueryUpdateRect(upper, &rect));
  EXPECT_FALSE(WinPeekMsg(hab(), &qmsg, 0, WM_PAINT, WM_PAINT, PM_NOREMOVE));
}

}  // namespace
}  // namespace pm::harness
