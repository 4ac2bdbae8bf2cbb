// The PM-style declarations: every call the runtime, controls and application make is declared, the
// values their callers rely on are the ones they use, and the file and template layouts match their
// byte formats. Most checks are compile-time; the runtime tests decode byte fixtures.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <type_traits>

#include "pm.h"

namespace {

// ---- Every call is declared (unevaluated: nothing needs to link) -----------------------------------
template <typename... Calls>
constexpr bool kAllFunctions = (std::is_function_v<std::remove_pointer_t<Calls>> && ...);

#define CALL(name) decltype(&name)

// Window manager, queue, hooks, modal loops, focus, painting.
static_assert(
    kAllFunctions<
        CALL(WinInitialize), CALL(WinTerminate), CALL(WinCreateMsgQueue), CALL(WinDestroyMsgQueue),
        CALL(WinGetLastError), CALL(WinCancelShutdown), CALL(WinSetHook), CALL(WinRegisterClass),
        CALL(WinQueryClassInfo), CALL(WinQueryClassName), CALL(WinDestroyWindow), CALL(WinIsWindow),
        CALL(WinSubclassWindow), CALL(WinDefWindowProc), CALL(WinSetWindowPtr), CALL(WinSetOwner), CALL(WinSetParent),
        CALL(WinWindowFromID), CALL(WinBeginEnumWindows), CALL(WinGetNextWindow), CALL(WinEndEnumWindows),
        CALL(WinQueryDesktopWindow), CALL(WinQueryObjectWindow), CALL(WinQueryWindowProcess), CALL(WinSetWindowPos),
        CALL(WinQueryWindowPos), CALL(WinQueryWindowRect), CALL(WinShowWindow), CALL(WinIsWindowVisible),
        CALL(WinEnableWindow), CALL(WinIsWindowEnabled), CALL(WinEnableWindowUpdate), CALL(WinSetWindowText),
        CALL(WinQueryWindowText), CALL(WinQueryWindowTextLength), CALL(WinSendMsg), CALL(WinPostMsg),
        CALL(WinPostQueueMsg), CALL(WinBroadcastMsg), CALL(WinProcessDlg), CALL(WinDismissDlg), CALL(WinStartTimer),
        CALL(WinStopTimer), CALL(WinSetFocus), CALL(WinQueryFocus), CALL(WinSetActiveWindow), CALL(WinSetCapture),
        CALL(WinWindowFromPoint), CALL(WinQuerySysValue), CALL(WinBeginPaint), CALL(WinPtInRect)>);

// Graphics, devices, bitmaps, pointers, fonts, presentation parameters.
static_assert(
    kAllFunctions<
        CALL(WinGetPS), CALL(WinReleasePS), CALL(WinGetScreenPS), CALL(GpiCreatePS), CALL(GpiDestroyPS),
        CALL(GpiAssociate), CALL(DevOpenDC), CALL(DevCloseDC), CALL(DevQueryCaps), CALL(GpiSavePS), CALL(GpiRestorePS),
        CALL(GpiCreateLogColorTable), CALL(GpiSetColor), CALL(GpiSetBackColor), CALL(GpiSetMix), CALL(GpiSetBackMix),
        CALL(GpiQueryRGBColor), CALL(GpiQueryNearestColor), CALL(WinQuerySysColor), CALL(GpiMove), CALL(GpiLine),
        CALL(GpiPolyLine), CALL(GpiBox), CALL(GpiSetLineType), CALL(GpiSetLineWidth), CALL(GpiSetPattern),
        CALL(GpiBeginPath), CALL(GpiEndPath), CALL(GpiFillPath), CALL(GpiSetClipPath), CALL(GpiBitBlt),
        CALL(WinFillRect), CALL(WinDrawBorder), CALL(WinInvertRect), CALL(GpiCreateBitmap), CALL(GpiSetBitmap),
        CALL(GpiDeleteBitmap), CALL(GpiLoadBitmap), CALL(GpiQueryBitmapParameters), CALL(GpiQueryBitmapInfoHeader),
        CALL(GpiQueryBitmapBits), CALL(GpiQueryDeviceBitmapFormats), CALL(WinDrawBitmap), CALL(WinGetSysBitmap),
        CALL(WinLoadPointer), CALL(WinCreatePointerIndirect), CALL(WinQueryPointerInfo), CALL(WinDestroyPointer),
        CALL(WinDrawPointer), CALL(WinQuerySysPointer), CALL(WinSetPointer), CALL(GpiQueryFonts),
        CALL(GpiCreateLogFont), CALL(GpiSetCharSet), CALL(GpiCharStringAt), CALL(GpiQueryTextBox), CALL(WinDrawText),
        CALL(WinSetPresParam), CALL(WinQueryPresParam), CALL(WinRemovePresParam)>);

// Resources, dialogs, frames, menus, message boxes, help, shell, base services.
static_assert(kAllFunctions<CALL(WinLoadDlg), CALL(WinDlgBox), CALL(WinDefDlgProc), CALL(WinEnumDlgItem),
                            CALL(WinMapDlgPoints), CALL(WinLoadMenu), CALL(WinLoadAccelTable), CALL(WinSetAccelTable),
                            CALL(WinLoadString), CALL(WinCalcFrameRect), CALL(WinMessageBox), CALL(WinAlarm),
                            CALL(WinAddSwitchEntry), CALL(WinQueryHelpInstance), CALL(DosBeep), CALL(DosSleep),
                            CALL(DosGetInfoBlocks), CALL(DosExecPgm), CALL(DosWaitChild), CALL(DosOpen), CALL(DosRead),
                            CALL(DosQueryFileInfo), CALL(DosClose), CALL(DosGetMessage)>);

#undef CALL

// ---- Values the callers use as given ---------------------------------------------------------------
// Message boxes: the runtime error box, the delete question, the caption rule's icon bits.
static_assert((MB_OK | MB_ERROR) == 0x0040);
static_assert((MB_OK | MB_ERROR | MB_MOVEABLE) == 0x4040);
static_assert((MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == 0x0114);
static_assert(MB_QUERY == 0x10 && MB_WARNING == 0x20 && MB_INFORMATION == 0x30 && MB_ERROR == 0x40);
static_assert((MB_WARNING | MB_ERROR) == 0x60 && MB_ICONMASK == 0x70);
static_assert(MBID_OK == 1 && MBID_CANCEL == 2 && MBID_YES == 6 && MBID_NO == 7 && MBID_ERROR == 0xFFFF);
static_assert(WA_WARNING == 0 && WA_NOTE == 1 && WA_ERROR == 2);

// Frames: creation flags and styles of the program's templates, frame control ids.
static_assert((FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_MINBUTTON | FCF_NOBYTEALIGN) == 0x1017);
static_assert((FCF_TITLEBAR | FCF_SYSMENU | FCF_NOBYTEALIGN) == 0x1003);
static_assert((WS_CLIPSIBLINGS | WS_SAVEBITS | FS_SCREENALIGN | FS_DLGBORDER | FS_NOBYTEALIGN) == 0x14000290);
static_assert(FID_SYSMENU == 0x8002 && FID_TITLEBAR == 0x8003 && FID_MINMAX == 0x8004 && FID_MENU == 0x8005 &&
              FID_CLIENT == 0x8008);

// Controls: style codes the runtime reads type names from, flags and notification codes.
static_assert(BS_PUSHBUTTON == 0 && BS_CHECKBOX == 1 && BS_AUTOCHECKBOX == 2 && BS_RADIOBUTTON == 3 &&
              BS_AUTORADIOBUTTON == 4 && BS_3STATE == 5 && BS_AUTO3STATE == 6 && BS_USERBUTTON == 7);
static_assert(BS_BITMAP == 0x0040 && BS_ICON == 0x0080 && BS_DEFAULT == 0x0400);
static_assert(SS_TEXT == 1 && SS_GROUPBOX == 2 && SS_ICON == 3 && SS_BITMAP == 4 && SS_FGNDRECT == 5 &&
              SS_BKGNDFRAME == 10 && SS_SYSICON == 11);
static_assert(SBS_VERT == 0x0001);
static_assert(BN_CLICKED == 1 && BN_DBLCLICKED == 2 && EN_KILLFOCUS == 2);
static_assert(LN_SELECT == 1 && LN_SETFOCUS == 2 && LN_SCROLL == 4);
static_assert(LIT_END == -1 && LIT_NONE == -1 && LIT_FIRST == -1 && LIT_SORTASCENDING == -2 &&
              LIT_SORTDESCENDING == -3 && LIT_ERROR == -3);
static_assert(MIA_CHECKED == 0x2000 && MIA_DISABLED == 0x4000);

// Dialogs: the codes the keyboard interface and the picture button answer with.
static_assert((DLGC_BUTTON | DLGC_DEFAULT) == 0x12 && (DLGC_BUTTON | DLGC_PUSHBUTTON) == 0x22 &&
              (DLGC_BUTTON | DLGC_CHECKBOX) == 0x42 && (DLGC_BUTTON | DLGC_RADIOBUTTON) == 0x06 && DLGC_STATIC == 0x08);

// Text: the picture button's text styles are the WinDrawText flags.
static_assert(DT_CENTER == 0x0100 && DT_RIGHT == 0x0200 && DT_VCENTER == 0x0400 && DT_BOTTOM == 0x0800 &&
              DT_MNEMONIC == 0x2000);

// Fonts: attributes built from a font name.
static_assert(FATTR_SEL_UNDERSCORE == 2 && FATTR_SEL_OUTLINE == 8 && FATTR_SEL_STRIKEOUT == 16);
static_assert((FATTR_SEL_UNDERSCORE | FATTR_SEL_STRIKEOUT) == 18);
static_assert((FATTR_FONTUSE_OUTLINE | FATTR_FONTUSE_TRANSFORMABLE) == 12);
static_assert(sizeof(FATTRS) == 56 && sizeof(FONTMETRICS) == 228);
static_assert(offsetof(FATTRS, szFacename) == 8 && offsetof(FATTRS, lMaxBaselineExt) == 44);

// Colours: presentation parameter pairs and the system colour range.
static_assert(PP_FOREGROUNDCOLOR == 1 && PP_FOREGROUNDCOLORINDEX == 2 && PP_BACKGROUNDCOLOR == 3 &&
              PP_BACKGROUNDCOLORINDEX == 4);
static_assert(SYSCLR_FIRST == -50 && SYSCLR_LAST == -10 && SYSCLR_DIALOGBACKGROUND == -34);
static_assert(SYSCLR_WINDOWTEXT >= SYSCLR_FIRST && SYSCLR_BUTTONMIDDLE >= SYSCLR_FIRST &&
              SYSCLR_BUTTONDARK >= SYSCLR_FIRST && SYSCLR_BUTTONLIGHT >= SYSCLR_FIRST &&
              SYSCLR_BUTTONDEFAULT >= SYSCLR_FIRST);

// Help, shell, base services.
static_assert(HM_SET_ACTIVE_WINDOW == 0x0224 && HM_RESOURCEID == 0);
static_assert(SWL_VISIBLE == 4 && SWL_JUMPABLE == 2);
static_assert(EXEC_SYNC == 0 && EXEC_ASYNC == 1 && EXEC_ASYNCRESULT == 2);
static_assert(NO_ERROR == 0);

// The picture button maps table indexes to line types and pattern symbols and back: each entry must
// be distinct and none may be the "default" value it refuses.
constexpr LONG kLineTypes[] = {LINETYPE_INVISIBLE, LINETYPE_SOLID,     LINETYPE_ALTERNATE,
                               LINETYPE_DOT,       LINETYPE_SHORTDASH, LINETYPE_DASHDOT,
                               LINETYPE_DOUBLEDOT, LINETYPE_LONGDASH,  LINETYPE_DASHDOUBLEDOT};
constexpr LONG kPatterns[] = {PATSYM_SOLID,  PATSYM_NOSHADE, PATSYM_HALFTONE, PATSYM_HATCH,  PATSYM_DIAGHATCH,
                              PATSYM_DENSE1, PATSYM_DENSE2,  PATSYM_DENSE3,   PATSYM_DENSE4, PATSYM_DENSE5,
                              PATSYM_DENSE6, PATSYM_DENSE7,  PATSYM_DENSE8,   PATSYM_VERT,   PATSYM_HORIZ,
                              PATSYM_DIAG1,  PATSYM_DIAG2,   PATSYM_DIAG3,    PATSYM_DIAG4};

template <size_t N>
constexpr bool DistinctAndNot(const LONG (&values)[N], LONG refused1, LONG refused2) {
  for (size_t i = 0; i < N; ++i) {
    if (values[i] == refused1 || values[i] == refused2) return false;
    for (size_t j = i + 1; j < N; ++j)
      if (values[i] == values[j]) return false;
  }
  return true;
}
static_assert(LINETYPE_DEFAULT == 0 && DistinctAndNot(kLineTypes, LINETYPE_DEFAULT, LINETYPE_DEFAULT));
static_assert(DistinctAndNot(kPatterns, PATSYM_DEFAULT, PATSYM_BLANK));

// ---- Byte layouts of files, templates and control data ---------------------------------------------
static_assert(sizeof(RGB) == 3 && sizeof(RGB2) == 4);
static_assert(sizeof(BITMAPINFOHEADER) == 12 && sizeof(BITMAPINFOHEADER2) == 64);
static_assert(offsetof(BITMAPINFOHEADER2, cPlanes) == 12 && offsetof(BITMAPINFOHEADER2, cbImage) == 20 &&
              offsetof(BITMAPINFOHEADER2, cclrUsed) == 32 && offsetof(BITMAPINFOHEADER2, cclrImportant) == 36);
static_assert(sizeof(BITMAPFILEHEADER) == 26 && sizeof(BITMAPFILEHEADER2) == 78);
static_assert(offsetof(BITMAPFILEHEADER, cbSize) == 2 && offsetof(BITMAPFILEHEADER, xHotspot) == 6 &&
              offsetof(BITMAPFILEHEADER, yHotspot) == 8 && offsetof(BITMAPFILEHEADER, offBits) == 10 &&
              offsetof(BITMAPFILEHEADER, bmp) == 14 && offsetof(BITMAPFILEHEADER2, bmp2) == 14);
static_assert(sizeof(BITMAPARRAYFILEHEADER) == 40 && sizeof(BITMAPARRAYFILEHEADER2) == 92);
static_assert(offsetof(BITMAPARRAYFILEHEADER, offNext) == 6 && offsetof(BITMAPARRAYFILEHEADER, cxDisplay) == 10 &&
              offsetof(BITMAPARRAYFILEHEADER, cyDisplay) == 12 && offsetof(BITMAPARRAYFILEHEADER, bfh) == 14);
static_assert(sizeof(DLGTITEM) == 30 && offsetof(DLGTITEM, flStyle) == 12 && offsetof(DLGTITEM, x) == 16 &&
              offsetof(DLGTITEM, id) == 24 && offsetof(DLGTITEM, offCtlData) == 28);
static_assert(offsetof(DLGTEMPLATE, adlgti) == DLGTEMPLATE_HEADER_SIZE && DLGTEMPLATE_HEADER_SIZE == 14);
static_assert(offsetof(PRESPARAMS, aparam) == 4 && offsetof(PARAM, ab) == 8);
static_assert(sizeof(BTNCDATA) == 10 && offsetof(BTNCDATA, hImage) == 6);
static_assert(sizeof(ENTRYFDATA) == 8 && sizeof(SBCDATA) == 14);
static_assert(sizeof(ACCEL) == 6 && offsetof(ACCELTABLE, aaccel) == 4);
// Packed: usable at any byte offset of a buffer.
static_assert(alignof(BITMAPFILEHEADER2) == 1 && alignof(BITMAPARRAYFILEHEADER2) == 1 && alignof(DLGTEMPLATE) == 1 &&
              alignof(PRESPARAMS) == 1 && alignof(BTNCDATA) == 1);

// ---- Runtime: the layouts read real byte fixtures --------------------------------------------------
template <typename T>
T ReadAt(const unsigned char* bytes, size_t offset) {
  T value;
  std::memcpy(&value, bytes + offset, sizeof value);
  return value;
}

// Fields of packed structures may lie at any address: read them by value, never bind a reference
// (as EXPECT_EQ would) to one.
template <typename T>
T Field(T value) {
  return value;
}

TEST(PlatformDeclFileFormats, FileTypesAreTheFirstTwoBytes) {
  struct Case {
    char text[3];
    USHORT type;
  };
  const Case cases[] = {{"BM", BFT_BMAP},    {"IC", BFT_ICON},         {"CI", BFT_COLORICON},
                        {"PT", BFT_POINTER}, {"CP", BFT_COLORPOINTER}, {"BA", BFT_BITMAPARRAY}};
  for (const Case& c : cases) {
    EXPECT_EQ(ReadAt<USHORT>(reinterpret_cast<const unsigned char*>(c.text), 0), c.type) << c.text;
  }
}

// A bitmap array with one entry for a 640 x 480 display: a colour icon whose mask header is the
// 12-byte form. Little-endian fields at the offsets the file format gives.
TEST(PlatformDeclFileFormats, BitmapArrayEntryDecodes) {
  const unsigned char file[] = {
      'B',  'A',  0x28, 0,    0, 0,  // type, cbSize 40
      0x00, 0x01, 0,    0,           // offNext 256
      0x80, 0x02, 0xE0, 0x01,        // display 640 x 480
      'C',  'I',  0x1A, 0,    0, 0,  // entry: type, cbSize 26
      0x10, 0x00, 0xF0, 0xFF,        // hot spot 16, -16
      0x5C, 0x00, 0,    0,           // offBits 92
      0x0C, 0,    0,    0,           // cbFix 12
      0x20, 0x00, 0x40, 0x00,        // 32 x 64 (mask: twice the height)
      0x01, 0x00, 0x01, 0x00,        // planes 1, bit count 1
  };
  static_assert(sizeof file == sizeof(BITMAPARRAYFILEHEADER));
  const auto entry = ReadAt<BITMAPARRAYFILEHEADER>(file, 0);
  EXPECT_EQ(Field(entry.usType), BFT_BITMAPARRAY);
  EXPECT_EQ(Field(entry.cbSize), 40u);
  EXPECT_EQ(Field(entry.offNext), 256u);
  EXPECT_EQ(Field(entry.cxDisplay), 640);
  EXPECT_EQ(Field(entry.cyDisplay), 480);
  EXPECT_EQ(Field(entry.bfh.usType), BFT_COLORICON);
  EXPECT_EQ(Field(entry.bfh.xHotspot), 16);
  EXPECT_EQ(Field(entry.bfh.yHotspot), -16);
  EXPECT_EQ(Field(entry.bfh.offBits), 92u);
  EXPECT_EQ(Field(entry.bfh.bmp.cbFix), 12u);
  EXPECT_EQ(Field(entry.bfh.bmp.cx), 32);
  EXPECT_EQ(Field(entry.bfh.bmp.cy), 64);
  EXPECT_EQ(Field(entry.bfh.bmp.cBitCount), 1);
}

// A dialog template header followed by one item: a push button with a class index, text and no
// presentation parameters.
TEST(PlatformDeclFileFormats, DialogTemplateItemDecodes) {
  const unsigned char tmpl[] = {
      0x2F, 0x00, 0x00, 0x00, 0xB5, 0x01, 0x0E, 0x00,  // cbTemplate 47, type 0, code page 437, items at 14
      0x01, 0x00, 0xFF, 0xFF, 0x00, 0x00,              // status 1, focus item none, no pres params
      0x00, 0x00, 0x00, 0x00,                          // item: status, no children
      0x00, 0x00, 0x03, 0x00,                          // class: index 3 (WC_BUTTON)
      0x03, 0x00, 0x2C, 0x00,                          // text: 3 bytes at 44
      0x00, 0x04, 0x03, 0x80,                          // style 0x80030400
      0x0D, 0x00, 0xFB, 0xFF, 0x42, 0x00, 0x0E, 0x00,  // 13, -5; 66 x 14
      0xD1, 0x0B, 0xFF, 0xFF, 0xFF, 0xFF,              // id 3025, no pres params, no control data
      '~',  'O',  'K',                                 // the text, not terminated
  };
  const auto header = ReadAt<DLGTEMPLATE>(tmpl, 0);
  EXPECT_EQ(Field(header.cbTemplate), sizeof tmpl);
  EXPECT_EQ(Field(header.codepage), 437);
  ASSERT_EQ(Field(header.offadlgti), DLGTEMPLATE_HEADER_SIZE);
  const auto item = ReadAt<DLGTITEM>(tmpl, header.offadlgti);
  EXPECT_EQ(Field(item.cchClassName), 0);
  EXPECT_EQ(Field(item.offClassName), 3);
  EXPECT_EQ(Field(item.cchText), 3);
  ASSERT_EQ(Field(item.offText), 44);
  EXPECT_EQ(std::memcmp(tmpl + item.offText, "~OK", item.cchText), 0);
  EXPECT_EQ(Field(item.flStyle), WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFAULT | BS_PUSHBUTTON);
  EXPECT_EQ(Field(item.x), 13);
  EXPECT_EQ(Field(item.y), -5);
  EXPECT_EQ(Field(item.cx), 66);
  EXPECT_EQ(Field(item.cy), 14);
  EXPECT_EQ(Field(item.id), 3025);
  EXPECT_EQ(Field(item.offPresParams), DLG_NO_OFFSET);
  EXPECT_EQ(Field(item.offCtlData), DLG_NO_OFFSET);
}

}  // namespace
