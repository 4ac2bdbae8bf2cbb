// One line per predefined class. A class whose control is not built yet runs the window manager's
// placeholder procedure, which keeps the window text and leaves the rest to WinDefWindowProc.
#include "ctl/control_classes.h"

#include "win/window_text.h"

namespace pm::ctl {
namespace {

using win::PlaceholderControlProc;

// Every predefined class has the QWL_USER word, pointer-sized on this host.
constexpr ULONG kWindowData = sizeof(void*);

const PredefinedClass kClasses[] = {
    {WC_FRAME, PlaceholderControlProc, CS_PUBLIC | CS_FRAME | CS_HITTEST, kWindowData},
    {WC_COMBOBOX, PlaceholderControlProc, CS_PUBLIC, kWindowData},
    {WC_BUTTON, PlaceholderControlProc, CS_PUBLIC, kWindowData},
    {WC_MENU, PlaceholderControlProc, CS_PUBLIC, kWindowData},
    {WC_STATIC, PlaceholderControlProc, CS_PUBLIC, kWindowData},
    {WC_ENTRYFIELD, PlaceholderControlProc, CS_PUBLIC, kWindowData},
    {WC_LISTBOX, PlaceholderControlProc, CS_PUBLIC, kWindowData},
    {WC_SCROLLBAR, PlaceholderControlProc, CS_PUBLIC, kWindowData},
    {WC_TITLEBAR, PlaceholderControlProc, CS_PUBLIC, kWindowData},
    {WC_MLE, PlaceholderControlProc, CS_PUBLIC, kWindowData},
    {WC_SPINBUTTON, PlaceholderControlProc, CS_PUBLIC, kWindowData},
};

}  // namespace

std::span<const PredefinedClass> PredefinedClasses() { return kClasses; }

}  // namespace pm::ctl
