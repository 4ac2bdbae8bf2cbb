// The platform's showcase program: the showcase dialog on the user's desktop until it is closed.
#include <cstdio>

#include "pm.h"
#include "showcase_dialog.h"
#include "showcase_ids.h"

int main() {
  const HAB hab = WinInitialize(0);
  if (!hab) return 1;  // the platform has said why
  const HMQ hmq = WinCreateMsgQueue(hab, 0);
  ShowcaseClock clock{hab};
  const HWND dialog = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, ShowcaseProc, 0, ID_SHOWCASE, &clock);
  if (!dialog) {
    std::fprintf(stderr, "showcase: the dialog could not be loaded (error 0x%08lX)\n",
                 static_cast<unsigned long>(WinGetLastError(hab)));
    return 1;
  }
  WinProcessDlg(dialog);
  WinDestroyWindow(dialog);
  WinDestroyMsgQueue(hmq);
  WinTerminate(hab);
  return 0;
}
