/*
 * Turns a user's actions in the Configure dialog into script steps and reads the live dialog back
 * for the tests. The step methods only queue clicks, keys and waits on the driver; RunDialog then
 * runs the dialog modally while those steps play inside it, so the whole script, closing step
 * included, has to be written first. Click points are worked out when a step runs, as no control
 * exists while the script is written. The reading methods find the dialog through
 * ConfigureWindowDef and belong inside a step.
 */
#include "configure_dialog_fixture.h"

#include "gui_window.h"
#include "kestrov2_ids.h"
#include "pm.h"
#include "program_entry.h"
#include "startup_mode.h"

namespace kestrova::test {

using pm::harness::ScriptDriver;
using pm::harness::Target;

namespace {

// A point of one of the dialog's controls, in the control's own coordinates, found when the step runs.
Target InControl(ULONG id, std::function<POINTL(const SWP&)> at, std::string description) {
  return {std::move(description), [id, at]() -> std::optional<POINTL> {
            const HWND control = ConfigureDialogTest::Control(id);
            if (!control || !WinIsWindowVisible(control)) return std::nullopt;
            SWP swp;
            WinQueryWindowPos(control, &swp);
            POINTL point = at(swp);
            WinMapWindowPoints(control, HWND_DESKTOP, &point, 1);
            return point;
          }};
}

}  // namespace

void ConfigureDialogTest::SetUp() {
  BarePlatformTest::SetUp();
  scratch_.emplace();
  GuiAppInitialize(GuiApp());
  GuiAppSetNames("Kestrov2", "Kestrova2");
  RegisterWindowClasses();
  // Events stored with year 0 are listed under this year, so the expected lines hold whatever the
  // real date is.
  currentYear = 26;
  StartDriver(app().anchorBlock, app().messageQueue);
}

void ConfigureDialogTest::TearDown() {
  // The platform goes down first, while the scratch directory is still the current one.
  BarePlatformTest::TearDown();
  scratch_.reset();
}

int16_t ConfigureDialogTest::RunDialog() {
  // Stays apart from GuiRunDialog's own -1 and from the 0 the tests expect, if the dialog is never
  // run.
  int16_t result = -2;
  driver().Run([&] {
    GuiDefineWindow(&ConfigureWindowDef, WIN_CONFIGURE, "Dialog", ConfigureDialogProc, 0);
    result = GuiRunDialog(&ConfigureWindowDef, GuiDesktopDef());
  });
  return result;
}

ScriptDriver& ConfigureDialogTest::WaitForDialog() {
  return driver().WaitForWindow(CONFIGURE_CAPTION).WaitForQueueIdle();
}

ScriptDriver& ConfigureDialogTest::ClickControl(ULONG id) {
  return driver().Click(InControl(
      id,
      [](const SWP& swp) {
        return POINTL{swp.cx / 2, swp.cy / 2};
      },
      "the centre of control " + std::to_string(id)));
}

ScriptDriver& ConfigureDialogTest::ClickButton(const std::string& text) {
  return driver().Click(pm::harness::WindowWithText(text));
}

ScriptDriver& ConfigureDialogTest::SelectRow(int row) {
  // The first row lies just below the list's top border.
  driver().Click(InControl(
      CONFIGURE_EVENT_LIST,
      [](const SWP& swp) {
        // Window coordinates grow upward from the bottom left corner, so this is six pixels below
        // the top edge.
        return POINTL{swp.cx / 2, swp.cy - 6};
      },
      "the event list's first row"));
  for (int i = 0; i < row; ++i) driver().Press(VK_DOWN);
  return driver();
}

ScriptDriver& ConfigureDialogTest::TypeInto(ULONG id, const std::string& text) {
  // End comes first so that Shift+Home spans the whole text wherever the click put the cursor. The
  // focus stays in the field.
  return ClickControl(id).Press(VK_END).Press(VK_HOME, pm::screen::ModShift).Type(text);
}

HWND ConfigureDialogTest::Control(ULONG id) {
  return ConfigureWindowDef.hwndFrame ? WinWindowFromID(ConfigureWindowDef.hwndFrame, id) : 0;
}

std::vector<std::string> ConfigureDialogTest::ListLines(ULONG id) {
  const HWND list = Control(id);
  const LONG count = LONGFROMMR(WinSendMsg(list, LM_QUERYITEMCOUNT, MPVOID, MPVOID));
  std::vector<std::string> lines;
  for (LONG i = 0; i < count; ++i) {
    char text[256] = {};
    WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(static_cast<USHORT>(i), sizeof text), MPFROMP(text));
    lines.emplace_back(text);
  }
  return lines;
}

int ConfigureDialogTest::SelectedRow() {
  // The reply is an unsigned 16-bit half; the cast to SHORT turns 0xFFFF into -1, which is
  // LIT_NONE.
  return static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(Control(CONFIGURE_EVENT_LIST), LM_QUERYSELECTION,
                                                    MPFROMSHORT(static_cast<USHORT>(LIT_FIRST)), MPVOID)));
}

std::string ConfigureDialogTest::ControlText(ULONG id) {
  char text[256] = {};
  WinQueryWindowText(Control(id), sizeof text, text);
  return text;
}

bool ConfigureDialogTest::Enabled(ULONG id) { return WinIsWindowEnabled(Control(id)); }

int ConfigureDialogTest::CheckState() {
  return static_cast<int>(SHORT1FROMMR(WinSendMsg(Control(CONFIGURE_SOUND), BM_QUERYCHECK, MPVOID, MPVOID)));
}

ShownBox ConfigureDialogTest::Box(const std::string& caption) {
  // The text may be found on a child of the box, so the loop climbs to the window directly below
  // the desktop.
  HWND box = pm::harness::FindVisibleWindowWithText(caption);
  while (box && WinQueryWindow(box, QW_PARENT) != WinQueryDesktopWindow(0, 0)) box = WinQueryWindow(box, QW_PARENT);
  ShownBox shown;
  if (!box) return shown;
  const pm::harness::WindowInfo tree = pm::harness::ReadWindowTree(box);
  shown.id = tree.id;
  shown.owner = WinQueryWindow(box, QW_OWNER);
  for (const pm::harness::WindowInfo& child : tree.children)
    if (child.className == "#5" && (child.style & 0x7F) == SS_TEXT) shown.text = child.text;
  return shown;
}

std::string ConfigureLine(const std::string& date, const std::string& text) {
  // The text may have at most EVENT_TEXT_SIZE characters, or the unsigned difference wraps around.
  // "Taxes" gets 81 - 5 = 76 blanks.
  return date + " - " + text + std::string(EVENT_TEXT_SIZE - text.size(), ' ');
}

}  // namespace kestrova::test
