// One line per predefined class. A class whose control is not built yet runs the window manager's
// text procedure, which keeps the window text and leaves the rest to WinDefWindowProc.
#include "ctl/control_classes.h"
#include "ctl/control_procedures.h"

#include "win/window_text.h"

namespace pm::ctl {
namespace {

using win::TextWindowProc;

// Every predefined class has the QWL_USER word, pointer-sized on this host.
constexpr ULONG kWindowData = sizeof(void*);

const PredefinedClass kClasses[] = {
    {WC_FRAME, FrameProc, CS_PUBLIC | CS_FRAME | CS_HITTEST, 2 * kWindowData},  // QWL_USER, then the frame's state
    {WC_COMBOBOX, ComboBoxProc, CS_PUBLIC, kWindowData},
    {WC_BUTTON, ButtonProc, CS_PUBLIC, kWindowData},
    {WC_MENU, MenuProc, CS_PUBLIC, kWindowData},
    {WC_STATIC, StaticProc, CS_PUBLIC, kWindowData},
    {WC_ENTRYFIELD, EntryFieldProc, CS_PUBLIC, kWindowData},
    {WC_LISTBOX, ListBoxProc, CS_PUBLIC, kWindowData},
    {WC_SCROLLBAR, ScrollBarProc, CS_PUBLIC, kWindowData},
    {WC_TITLEBAR, TitleBarProc, CS_PUBLIC, kWindowData},
    {WC_MLE, MleProc, CS_PUBLIC, kWindowData},
    {WC_SPINBUTTON, TextWindowProc, CS_PUBLIC, kWindowData},
};

}  // namespace

std::span<const PredefinedClass> PredefinedClasses() { return kClasses; }

}  // namespace pm::ctl
