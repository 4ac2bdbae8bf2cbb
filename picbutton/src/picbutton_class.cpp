// The GUIPICBUTTON class: registration and the window procedure, which hands each message to its
// handler with the window's block and everything else to the runtime's generic procedure.
#include "gui_dispatch.h"
#include "gui_messages.h"
#include "gui_window_words.h"
#include "picbutton_internal.h"
#include "picbutton_paint.h"
#include "pm_controls.h"
#include "pm_gpi.h"

BOOL GuiRegisterPicButton(HAB hab) {
  return WinRegisterClass(hab, GUI_PICBUTTON_CLASS, PicButtonWndProc,
                          CS_PARENTCLIP | CS_SYNCPAINT | CS_HITTEST | CS_SIZEREDRAW, GUI_PICBUTTON_WINDOW_WORDS_SIZE);
}

PicButtonData* PicButtonDataOf(HWND hwnd) {
  return static_cast<PicButtonData*>(WinQueryWindowPtr(hwnd, GUI_PICBUTTON_DATA_WORD));
}

void PicButtonSetData(HWND hwnd, PicButtonData* data) { WinSetWindowPtr(hwnd, GUI_PICBUTTON_DATA_WORD, data); }

ULONG PicButtonStyle(HWND hwnd) { return WinQueryWindowULong(hwnd, QWL_STYLE); }

void PicButtonSetStyle(HWND hwnd, ULONG style) { WinSetWindowULong(hwnd, QWL_STYLE, style); }

bool PicButtonIsPushButton(const PicButtonData* data) {
  return data->type == PBS_PUSHBUTTON || data->type == PBS_ANIMATEDBUTTON;
}

void PicButtonInvalidateInParent(HWND hwnd) {
  SWP swp{};
  WinQueryWindowPos(hwnd, &swp);
  const RECTL rect{swp.x, swp.y, swp.x + swp.cx, swp.y + swp.cy};
  WinInvalidateRect(WinQueryWindow(hwnd, QW_PARENT), &rect, TRUE);
}

MRESULT PicButtonPassOn(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return GuiGenericProc(WinDefWindowProc, hwnd, msg, mp1, mp2);
}

namespace {

MRESULT Paint(HWND hwnd, PicButtonData* data) {
  PicButtonChooseLook(data);
  const HPS hps = WinBeginPaint(hwnd, 0, nullptr);
  PicButtonPaint(hwnd, hps, data);
  WinEndPaint(hps);
  return nullptr;
}

MRESULT PresParamChanged(HWND hwnd, PicButtonData* data) {
  PicButtonLayout(hwnd, data);
  WinInvalidateRect(hwnd, &data->rcWindow, FALSE);
  return nullptr;
}

MRESULT Relayout(HWND hwnd, PicButtonData* data) {
  PicButtonLayout(hwnd, data);
  return nullptr;
}

MRESULT Timer(HWND hwnd, PicButtonData* data, MPARAM mp1, MPARAM mp2) {
  if (SHORT1FROMMP(mp1) != 1) return PicButtonPassOn(hwnd, WM_TIMER, mp1, mp2);
  PicButtonTimerStep(hwnd, data);
  return nullptr;
}

MRESULT HitTest(HWND hwnd, const PicButtonData* data, MPARAM mp1, MPARAM mp2) {
  if (data->type == PBS_ANIMATION) return MRFROMLONG(HT_TRANSPARENT);
  return PicButtonPassOn(hwnd, WM_HITTEST, mp1, mp2);
}

MRESULT AdjustWindowPos(HWND hwnd, PicButtonData* data, MPARAM mp1) {
  PicButtonAdjustSize(hwnd, data, static_cast<SWP*>(PVOIDFROMMP(mp1)));
  return nullptr;
}

MRESULT ParentResized(HWND hwnd) {
  PicButtonParentResized(hwnd);
  return nullptr;
}

}  // namespace

MRESULT PicButtonWndProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CREATE) return PicButtonCreate(hwnd, mp1, mp2);
  // The runtime finds its words through this answer also while the block is missing (the generic
  // procedure's own WM_CREATE and WM_DESTROY work comes after the block is stored and freed).
  if (msg == WM_GUIDATAINDEX) return MRFROMLONG(GUI_PICBUTTON_DATA_INDEX);
  PicButtonData* data = PicButtonDataOf(hwnd);
  if (!data) return PicButtonPassOn(hwnd, msg, mp1, mp2);
  switch (msg) {
    case WM_DESTROY: return PicButtonDestroy(hwnd, data, mp1, mp2);
    case WM_SHOW:
    case WM_SIZE: return Relayout(hwnd, data);
    case WM_ADJUSTWINDOWPOS: return AdjustWindowPos(hwnd, data, mp1);
    case WM_SETWINDOWPARAMS: return PicButtonSetWindowParams(hwnd, data, mp1, mp2);
    case WM_QUERYWINDOWPARAMS: return PicButtonQueryWindowParams(hwnd, data, mp1, mp2);
    case WM_PAINT: return Paint(hwnd, data);
    case WM_PRESPARAMCHANGED: return PresParamChanged(hwnd, data);
    case WM_ERASEBACKGROUND: return MRFROMLONG(TRUE);
    case WM_QUERYCONVERTPOS: return MRFROMLONG(QCP_NOCONVERT);
    case WM_ENABLE: return PicButtonEnable(hwnd, data, mp1);
    case WM_HITTEST: return HitTest(hwnd, data, mp1, mp2);
    case WM_ACTIVATE: return PicButtonActivate(hwnd, data, mp1);
    case WM_SETFOCUS: return PicButtonSetFocus(hwnd, data, mp2);
    case WM_SETSELECTION: return PicButtonSetFocus(hwnd, data, mp2);
    case WM_TIMER: return Timer(hwnd, data, mp1, mp2);
    case WM_QUERYDLGCODE: return PicButtonDialogCode(hwnd, data);
    case WM_MATCHMNEMONIC: return PicButtonMatchMnemonic(data, mp1);
    case WM_MOUSEMOVE: return PicButtonMouseMove(hwnd, data, mp1);
    case WM_BUTTON1DOWN:
    case WM_BUTTON1DBLCLK: return PicButtonButtonDown(hwnd, data, mp1);
    case WM_BUTTON1UP: return PicButtonButtonUp(hwnd, data, mp1);
    case WM_CHAR: return PicButtonChar(hwnd, data, mp1, mp2);
    case BM_CLICK: return PicButtonClick(hwnd, data);
    case BM_QUERYCHECKINDEX: return MRFROMLONG(PicButtonGroupCheckIndex(hwnd));
    case BM_QUERYHILITE: return PicButtonQueryHilite(data);
    case BM_SETHILITE: return PicButtonSetHilite(hwnd, data, mp1);
    case BM_QUERYCHECK: return MRFROMSHORT(data->checkState);
    case BM_SETCHECK: return PicButtonSetCheck(hwnd, data, mp1);
    case BM_SETDEFAULT: return PicButtonSetDefault(hwnd, data, mp1);
    case WM_GUIGETPROPERTY: return PicButtonGetProperty(hwnd, data, mp1, mp2);
    case WM_GUISETPROPERTY: return PicButtonSetProperty(hwnd, data, mp1, mp2);
    case WM_GUIPARENTRESIZED: return ParentResized(hwnd);
    case WM_GUISETIMAGE: return PicButtonSetImage(hwnd, data, mp1, mp2);
    case WM_GUIQUERYIMAGE: return PicButtonQueryImage(data, mp1);
    case WM_GUISETIMAGEFLAGS: return PicButtonSetImageFlags(hwnd, data, mp1, mp2);
    case WM_GUIQUERYIMAGEFLAGS: return PicButtonQueryImageFlags(data, mp1);
    default: return PicButtonPassOn(hwnd, msg, mp1, mp2);
  }
}
