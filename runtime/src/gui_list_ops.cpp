// List box operations: the platform's list box messages sent straight to the reference's window.
// The handle is not checked; the platform answers 0 for an empty one.
#include "gui_list.h"
#include "gui_string.h"
#include "pm_controls.h"
#include "pm_win.h"

namespace {

// A null reference becomes window handle 0 and so takes the same path as a reference with an empty
// handle.
MRESULT Send(const GuiControl* list, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return WinSendMsg(list ? list->hwndFrame : 0, msg, mp1, mp2);
}

// The cast keeps the bit pattern, so the platform's negative special values survive: -1 goes out
// as 0xFFFF, which an insert reads as LIT_END.
MPARAM Index(int16_t index) { return MPFROMSHORT(static_cast<USHORT>(index)); }

intptr_t Whole(MRESULT answer) { return reinterpret_cast<intptr_t>(answer); }

// A null string and a string without text both become "", so the platform is handed a valid
// pointer in either case.
const char* TextOf(const GuiString* text) {
  const char* chars = text ? GuiStrText(text) : nullptr;
  return chars ? chars : "";
}

}  // namespace

int16_t GuiListInsert(const GuiControl* list, int16_t index, const GuiString* text) {
  // The index is the low 16 bits of the answer, read as signed so that error codes stay negative:
  // 0xFFFD comes back as -3, not 65533.
  return static_cast<int16_t>(SHORT1FROMMR(Send(list, LM_INSERTITEM, Index(index), MPFROMP(TextOf(text)))));
}

intptr_t GuiListDelete(const GuiControl* list, int16_t index) {
  return Whole(Send(list, LM_DELETEITEM, Index(index), MPVOID));
}

intptr_t GuiListDeleteAll(const GuiControl* list) { return Whole(Send(list, LM_DELETEALL, MPVOID, MPVOID)); }

intptr_t GuiListSelect(const GuiControl* list, int16_t index, int16_t select) {
  return Whole(Send(list, LM_SELECTITEM, Index(index), MPFROMSHORT(static_cast<USHORT>(select))));
}

intptr_t GuiListSetHandle(const GuiControl* list, int16_t index, uintptr_t handle) {
  // The handle fills the whole parameter instead of going through a 16-bit macro, so a
  // pointer-sized value comes back uncut from GuiListGetHandle.
  return Whole(Send(list, LM_SETITEMHANDLE, Index(index), reinterpret_cast<MPARAM>(handle)));
}

uintptr_t GuiListGetHandle(const GuiControl* list, int16_t index) {
  return reinterpret_cast<uintptr_t>(Send(list, LM_QUERYITEMHANDLE, Index(index), MPVOID));
}

intptr_t GuiListSetText(const GuiControl* list, int16_t index, const GuiString* text) {
  return Whole(Send(list, LM_SETITEMTEXT, Index(index), MPFROMP(TextOf(text))));
}

// To walk a multiple selection, start with LIT_FIRST and pass each result as the next `start`,
// until LIT_NONE comes back.
int16_t GuiListSelection(const GuiControl* list, int16_t start) {
  return static_cast<int16_t>(SHORT1FROMMR(Send(list, LM_QUERYSELECTION, Index(start), MPVOID)));
}

// Every negative length (LIT_ERROR, LIT_MEMERROR...) is no text, as 0 is.
GuiString* GuiListItemText(GuiString* result, const GuiControl* list, int16_t index) {
  const auto length = static_cast<int16_t>(SHORT1FROMMR(Send(list, LM_QUERYITEMTEXTLENGTH, Index(index), MPVOID)));
  if (length <= 0) return GuiStrFromText(result, nullptr);
  GuiStrFromCounted(result, "", length);
  if (result->text) {
    // The high half is the buffer size with the terminator: a 5 character item asks for 6 bytes,
    // so result->text must hold length + 1.
    const MPARAM where = MPFROM2SHORT(static_cast<USHORT>(index), static_cast<USHORT>(length + 1));
    Send(list, LM_QUERYITEMTEXT, where, MPFROMP(result->text));
  }
  return result;
}
