// The picture button's class and its data: registration, the window procedure and the window's
// block; the line type and pattern tables; the control data of a template; the window text; the
// image slots; the properties; creation and destruction.
#include <array>
#include <cstddef>
#include <cstring>

#include "gui_alloc.h"
#include "gui_dispatch.h"
#include "gui_messages.h"
#include "gui_window_words.h"
#include "picbutton_internal.h"
#include "picbutton_paint.h"
#include "pm_bitmap.h"
#include "pm_controls.h"
#include "pm_dialog.h"
#include "pm_gpi.h"
#include "pm_pointer.h"

// The GUIPICBUTTON class: registration and the window procedure, which hands each message to its
// handler with the window's block and everything else to the runtime's generic procedure.
BOOL GuiRegisterPicButton(HAB hab) {
  return WinRegisterClass(hab, GUI_PICBUTTON_CLASS, PicButtonWndProc,
                          CS_PARENTCLIP | CS_SYNCPAINT | CS_HITTEST | CS_SIZEREDRAW, GUI_PICBUTTON_WINDOW_WORDS_SIZE);
}

PicButtonData* PicButtonDataOf(HWND hwnd) {
  return static_cast<PicButtonData*>(WinQueryWindowPtr(hwnd, GUI_PICBUTTON_DATA_WORD));
}

ULONG PicButtonStyle(HWND hwnd) { return WinQueryWindowULong(hwnd, QWL_STYLE); }

void PicButtonSetStyle(HWND hwnd, ULONG style) { WinSetWindowULong(hwnd, QWL_STYLE, style); }

bool PicButtonIsPushButton(const PicButtonData* data) {
  return data->type == PBS_PUSHBUTTON || data->type == PBS_ANIMATEDBUTTON;
}

namespace {

void PicButtonSetData(HWND hwnd, PicButtonData* data) { WinSetWindowPtr(hwnd, GUI_PICBUTTON_DATA_WORD, data); }

// The control's rectangle invalidated in its parent, children included (the parent repaints it).
void PicButtonInvalidateInParent(HWND hwnd) {
  SWP swp{};
  WinQueryWindowPos(hwnd, &swp);
  const RECTL rect{swp.x, swp.y, swp.x + swp.cx, swp.y + swp.cy};
  WinInvalidateRect(WinQueryWindow(hwnd, QW_PARENT), &rect, TRUE);
}

}  // namespace

MRESULT PicButtonPassOn(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return GuiGenericProc(WinDefWindowProc, hwnd, msg, mp1, mp2);
}

// The line types of the border and the pattern symbols of the image well, by the index the control
// data and the properties use.
namespace {

constexpr std::array<LONG, 9> kLineTypes{LINETYPE_INVISIBLE, LINETYPE_SOLID,     LINETYPE_ALTERNATE,
                                         LINETYPE_DOT,       LINETYPE_SHORTDASH, LINETYPE_DASHDOT,
                                         LINETYPE_DOUBLEDOT, LINETYPE_LONGDASH,  LINETYPE_DASHDOUBLEDOT};

constexpr std::array<LONG, 19> kPatterns{
    PATSYM_SOLID,  PATSYM_NOSHADE, PATSYM_HALFTONE, PATSYM_HATCH,  PATSYM_DIAGHATCH, PATSYM_DENSE1, PATSYM_DENSE2,
    PATSYM_DENSE3, PATSYM_DENSE4,  PATSYM_DENSE5,   PATSYM_DENSE6, PATSYM_DENSE7,    PATSYM_DENSE8, PATSYM_VERT,
    PATSYM_HORIZ,  PATSYM_DIAG1,   PATSYM_DIAG2,    PATSYM_DIAG3,  PATSYM_DIAG4};

template <std::size_t N>
LONG At(const std::array<LONG, N>& table, SHORT index) {
  return index >= 0 && static_cast<std::size_t>(index) < N ? table[index] : -1;
}

template <std::size_t N>
SHORT IndexOf(const std::array<LONG, N>& table, LONG value) {
  for (std::size_t i = 0; i < N; ++i) {
    if (table[i] == value) return static_cast<SHORT>(i);
  }
  return -1;
}

}  // namespace

LONG PicButtonLineType(SHORT index) { return At(kLineTypes, index); }
LONG PicButtonPattern(SHORT index) { return At(kPatterns, index); }

namespace {

SHORT PicButtonLineTypeIndex(LONG lineType) { return IndexOf(kLineTypes, lineType); }

SHORT PicButtonPatternIndex(LONG pattern) { return IndexOf(kPatterns, pattern); }

}  // namespace

// The control data block of a template: outside data, so its length bounds everything read from it
// and indexes outside their tables take the defaults.
namespace {

// The settings of a control data block, validated; `imageCount` is what the block's length holds.
struct PicButtonSettings {
  SHORT lineTypeIndex, borderWidth, edgeWidth, patternIndex;
  SHORT spare1, spare2, spare3, spare4;
  SHORT interval;
  SHORT imageCount;
  bool fromBlock;  // false: the defaults, the block was missing, short or of another tag
};

constexpr USHORT kHeaderSize = sizeof(PicButtonCtlData);
constexpr SHORT kDefaultLineTypeIndex = 1;  // LINETYPE_SOLID

PicButtonSettings Defaults() {
  PicButtonSettings settings{};
  settings.lineTypeIndex = kDefaultLineTypeIndex;
  settings.borderWidth = 1;
  settings.edgeWidth = 1;
  return settings;
}

PicButtonSettings PicButtonReadCtlData(const void* block) {
  if (!block) return Defaults();
  PicButtonCtlData header;
  std::memcpy(&header, block, sizeof header.length);
  if (header.length < kHeaderSize) return Defaults();
  std::memcpy(&header, block, kHeaderSize);
  if (header.tag != PICBUTTON_CTLDATA_TAG) return Defaults();

  PicButtonSettings settings{};
  settings.fromBlock = true;
  settings.lineTypeIndex = PicButtonLineType(header.lineTypeIndex) >= 0 ? header.lineTypeIndex : kDefaultLineTypeIndex;
  settings.borderWidth = header.borderWidth;
  settings.edgeWidth = header.edgeWidth;
  settings.patternIndex = PicButtonPattern(header.patternIndex) >= 0 ? header.patternIndex : 0;
  settings.spare1 = header.spare1;
  settings.spare2 = header.spare2;
  settings.spare3 = header.spare3;
  settings.spare4 = header.spare4;
  settings.interval = header.interval;
  const SHORT room = static_cast<SHORT>((header.length - kHeaderSize) / sizeof(PicButtonCtlImage));
  settings.imageCount = header.imageCount < 0 ? 0 : (header.imageCount > room ? room : header.imageCount);
  return settings;
}

// Entry i of a block PicButtonReadCtlData accepted with at least i + 1 images.
PicButtonCtlImage PicButtonCtlDataImage(const void* block, SHORT i) {
  PicButtonCtlImage entry;
  std::memcpy(&entry, static_cast<const char*>(block) + kHeaderSize + i * sizeof entry, sizeof entry);
  return entry;
}

}  // namespace

// The window text: the control keeps its own copy and answers the text queries from it.
namespace {

// A copy of `length` characters, or null for none or no memory.
char* PicButtonCopyText(const char* text, ULONG length) {
  if (!text || length == 0) return nullptr;
  auto* copy = static_cast<char*>(GuiAlloc(length + 1));
  if (!copy) return nullptr;
  std::memcpy(copy, text, length);
  copy[length] = '\0';
  return copy;
}

MRESULT PicButtonSetWindowParams(HWND hwnd, PicButtonData* data, MPARAM mp1, MPARAM mp2) {
  const auto* params = static_cast<const WNDPARAMS*>(PVOIDFROMMP(mp1));
  if (!params || !(params->fsStatus & WPM_TEXT)) return PicButtonPassOn(hwnd, WM_SETWINDOWPARAMS, mp1, mp2);
  GuiFree(data->text);
  // The length given, but not past the text's end.
  const ULONG length = params->pszText ? static_cast<ULONG>(strnlen(params->pszText, params->cchText)) : 0;
  data->text = PicButtonCopyText(params->pszText, length);
  PicButtonLayout(hwnd, data);
  WinInvalidateRect(hwnd, &data->rcContent, FALSE);
  return MRFROMLONG(TRUE);
}

MRESULT PicButtonQueryWindowParams(HWND hwnd, PicButtonData* data, MPARAM mp1, MPARAM mp2) {
  auto* params = static_cast<WNDPARAMS*>(PVOIDFROMMP(mp1));
  if (!params) return PicButtonPassOn(hwnd, WM_QUERYWINDOWPARAMS, mp1, mp2);
  const ULONG length = data->text ? static_cast<ULONG>(std::strlen(data->text)) : 0;
  if (params->fsStatus & WPM_TEXT) {
    // The text with its terminator, cut to the buffer (which keeps its terminator); cchText then
    // says how much was copied, as WinQueryWindowText reads it.
    ULONG copied = 0;
    if (data->text && params->pszText && params->cchText > 0) {
      copied = length < params->cchText ? length : params->cchText - 1;
      std::memcpy(params->pszText, data->text, copied);
      params->pszText[copied] = '\0';
    }
    params->cchText = copied;
    params->fsStatus &= ~WPM_TEXT;
  }
  if (params->fsStatus & WPM_CCHTEXT) {
    params->cchText = length;
    params->fsStatus &= ~WPM_CCHTEXT;
  }
  // A request the control answered in full is answered TRUE, as the platform's own windows do.
  const MRESULT rest = PicButtonPassOn(hwnd, WM_QUERYWINDOWPARAMS, mp1, mp2);
  return params->fsStatus == 0 ? MRFROMLONG(TRUE) : rest;
}

}  // namespace

// The image slots: measuring, stops, and the four image messages. Setting an image past the end
// grows the slot list; every index from a message is checked against it.
namespace {

// The bytes of a block with `imageCount` slots (room for one at least); a new zero-filled block, or null.
std::size_t PicButtonDataSize(SHORT imageCount) {
  return offsetof(PicButtonData, images) +
         sizeof(PicButtonImage) * static_cast<std::size_t>(imageCount > 1 ? imageCount : 1);
}

PicButtonData* PicButtonAllocData(SHORT imageCount) {
  const std::size_t size = PicButtonDataSize(imageCount);
  void* block = GuiAlloc(size);
  if (block) std::memset(block, 0, size);
  return static_cast<PicButtonData*>(block);
}

bool IsPointerKind(ULONG kind) {
  return kind == GUI_IMAGE_ICON || kind == GUI_IMAGE_POINTER || kind == GUI_IMAGE_SYSTEM_ICON;
}

bool IsBitmapKind(ULONG kind) { return kind == GUI_IMAGE_BITMAP || kind == GUI_IMAGE_SYSTEM_BITMAP; }

bool InRange(const PicButtonData* data, SHORT index) { return index >= 0 && index < data->imageCount; }

// A copy of the block with room for `count` slots, the new ones empty; null when there is no memory.
PicButtonData* Grown(const PicButtonData* data, SHORT count) {
  PicButtonData* grown = PicButtonAllocData(count);
  if (!grown) return nullptr;
  std::memcpy(grown, data, PicButtonDataSize(data->imageCount));
  for (SHORT i = data->imageCount; i < count; ++i) grown->images[i].flags = PBI_NEWSLOT;
  grown->imageCount = count;
  return grown;
}

void InvalidateIfCurrent(HWND hwnd, const PicButtonData* data, SHORT index) {
  if (index == data->currentImage) PicButtonInvalidateInParent(hwnd);
}

void PicButtonMeasureSlot(PicButtonImage* slot) {
  if (!GuiImageHandle(&slot->image)) return;
  const ULONG kind = GuiImageKind(&slot->image);
  if (IsPointerKind(kind)) {
    slot->cx = WinQuerySysValue(HWND_DESKTOP, SV_CXICON);
    slot->cy = WinQuerySysValue(HWND_DESKTOP, SV_CYICON);
    slot->drawFlags = DP_NORMAL;
    if (slot->flags & PBI_INVERT) slot->drawFlags |= DP_INVERTED;
    if (slot->flags & PBI_HALFTONE) slot->drawFlags |= DP_HALFTONED;
  } else if (IsBitmapKind(kind)) {
    const SIZEL size = GuiImageSize(&slot->image);
    slot->cx = size.cx;
    slot->cy = size.cy;
    slot->drawFlags = DBM_IMAGEATTRS;
    if (slot->flags & PBI_INVERT) slot->drawFlags |= DBM_INVERT;
    if (slot->flags & PBI_HALFTONE) slot->drawFlags |= DBM_HALFTONE;
    if (slot->flags & PBI_STRETCH) slot->drawFlags |= DBM_STRETCH;
  } else {
    slot->cx = slot->cy = 0;
    slot->drawFlags = 0;
  }
}

}  // namespace

bool PicButtonIsStop(const PicButtonData* data, SHORT index) {
  return InRange(data, index) && (data->images[index].flags & PBI_STOP) != 0;
}

namespace {

SHORT PicButtonCountStops(const PicButtonData* data) {
  SHORT stops = 0;
  for (SHORT i = data->firstImage; i < data->imageCount; ++i) stops += PicButtonIsStop(data, i) ? 1 : 0;
  return stops;
}

MRESULT PicButtonSetImage(HWND hwnd, PicButtonData* data, MPARAM mp1, MPARAM mp2) {
  const auto index = static_cast<SHORT>(SHORT1FROMMP(mp1));
  PicButtonStopTimer(hwnd, data);
  if (index >= 0 && index >= data->imageCount) {
    PicButtonData* grown = index < 0x7FFF ? Grown(data, static_cast<SHORT>(index + 1)) : nullptr;
    if (grown) {
      GuiFree(data);
      data = grown;
      PicButtonSetData(hwnd, data);
      PicButtonLayout(hwnd, data);
    }
  }
  if (InRange(data, index)) {
    PicButtonImage* slot = &data->images[index];
    GuiImageDestroy(&slot->image, GUI_DESTROY_REFERENCE);
    const auto* given = static_cast<const GuiImage*>(PVOIDFROMMP(mp2));
    if (given) GuiImageCopy(&slot->image, given);
    PicButtonMeasureSlot(slot);
    PicButtonLayout(hwnd, data);
    InvalidateIfCurrent(hwnd, data, index);
  }
  PicButtonStartTimer(hwnd, data);
  return MRFROMLONG(1);
}

MRESULT PicButtonQueryImage(PicButtonData* data, MPARAM mp1) {
  const auto index = static_cast<SHORT>(SHORT1FROMMP(mp1));
  if (!InRange(data, index) || !data->images[index].image.object) return nullptr;
  auto* answer = static_cast<GuiImage*>(GuiAlloc(sizeof(GuiImage)));
  if (!answer) return nullptr;
  GuiImageCopy(answer, &data->images[index].image);
  return MRFROMP(answer);
}

MRESULT PicButtonSetImageFlags(HWND hwnd, PicButtonData* data, MPARAM mp1, MPARAM mp2) {
  const auto index = static_cast<SHORT>(SHORT1FROMMP(mp1));
  PicButtonStopTimer(hwnd, data);
  if (InRange(data, index)) {
    PicButtonImage* slot = &data->images[index];
    const bool counted = index >= data->firstImage;
    if (counted && (slot->flags & PBI_STOP)) --data->stopCount;
    slot->flags = SHORT1FROMMP(mp2);
    PicButtonMeasureSlot(slot);
    PicButtonLayout(hwnd, data);
    if (counted && (slot->flags & PBI_STOP)) ++data->stopCount;
    InvalidateIfCurrent(hwnd, data, index);
  }
  PicButtonStartTimer(hwnd, data);
  return MRFROMLONG(1);
}

MRESULT PicButtonQueryImageFlags(PicButtonData* data, MPARAM mp1) {
  const auto index = static_cast<SHORT>(SHORT1FROMMP(mp1));
  return InRange(data, index) ? MRFROMLONG(data->images[index].flags) : nullptr;
}

}  // namespace

// The class properties 15 to 30. Integer properties travel as 16-bit values; values outside the
// tables or bounds are ignored and the request still counts as handled.
namespace {

bool IsOwnGet(ULONG number) { return number >= PROP_PIC_LINETYPE && number <= PROP_PIC_CHECKSTATE && number != 25; }

bool IsOwnSet(ULONG number) {
  return IsOwnGet(number) && number != PROP_PIC_IMAGECOUNT && number != PROP_PIC_STOPCOUNT;
}

// The current slot's image size, 0 by 0 without one.
SIZEL CurrentImageSize(const PicButtonData* data) {
  if (data->currentImage < 0 || data->currentImage >= data->imageCount) return SIZEL{0, 0};
  const PicButtonImage& slot = data->images[data->currentImage];
  return SIZEL{slot.cx, slot.cy};
}

LONG Get(const PicButtonData* data, ULONG number) {
  switch (number) {
    case PROP_PIC_LINETYPE: return PicButtonLineType(data->lineTypeIndex);
    case PROP_PIC_BORDERWIDTH: return static_cast<USHORT>(data->borderWidth);
    case PROP_PIC_EDGEWIDTH: return static_cast<USHORT>(data->edgeWidth);
    case PROP_PIC_PATTERN: return PicButtonPattern(data->patternIndex);
    case PROP_PIC_SPARE1: return data->spare1;
    case PROP_PIC_SPARE2: return data->spare2;
    case PROP_PIC_INTERVAL: return data->interval;
    case PROP_PIC_IMAGECOUNT: return static_cast<USHORT>(data->imageCount);
    case PROP_PIC_SPARE3: return data->spare3;
    case PROP_PIC_SPARE4: return data->spare4;
    case PROP_PIC_CURRENTIMAGE: return static_cast<USHORT>(data->currentImage);
    case PROP_PIC_XOFFSET: return data->xOffset;
    case PROP_PIC_YOFFSET: return data->yOffset;
    case PROP_PIC_STOPCOUNT: return data->stopCount;
    default: return data->checkState;  // PROP_PIC_CHECKSTATE
  }
}

void Set(HWND hwnd, PicButtonData* data, ULONG number, ULONG value) {
  const auto asSigned = static_cast<SHORT>(value);
  const auto asUnsigned = static_cast<USHORT>(value);
  switch (number) {
    case PROP_PIC_LINETYPE:
      if (const SHORT index = PicButtonLineTypeIndex(asSigned); index >= 0) data->lineTypeIndex = index;
      break;
    case PROP_PIC_BORDERWIDTH: data->borderWidth = asSigned; break;
    case PROP_PIC_EDGEWIDTH: data->edgeWidth = asSigned; break;
    case PROP_PIC_PATTERN:
      if (const SHORT index = PicButtonPatternIndex(asSigned); index >= 0) data->patternIndex = index;
      break;
    case PROP_PIC_SPARE1: data->spare1 = asSigned; break;
    case PROP_PIC_SPARE2: data->spare2 = asSigned; break;
    case PROP_PIC_INTERVAL: data->interval = asUnsigned; break;
    case PROP_PIC_SPARE3: data->spare3 = asUnsigned; break;
    case PROP_PIC_SPARE4: data->spare4 = asUnsigned; break;
    case PROP_PIC_CURRENTIMAGE:
      if (asSigned >= 0 && asSigned < data->imageCount) data->currentImage = asSigned;
      break;
    case PROP_PIC_XOFFSET:
      if (asSigned >= 0 && asSigned < CurrentImageSize(data).cx) data->xOffset = asSigned;
      break;
    case PROP_PIC_YOFFSET:
      if (asSigned >= 0 && asSigned < CurrentImageSize(data).cy) data->yOffset = asSigned;
      break;
    default:  // PROP_PIC_CHECKSTATE
      WinSendMsg(hwnd, BM_SETCHECK, MPFROMSHORT(asUnsigned), nullptr);
      break;
  }
}

MRESULT PicButtonGetProperty(HWND hwnd, PicButtonData* data, MPARAM mp1, MPARAM mp2) {
  const ULONG number = SHORT2FROMMP(mp1);
  if (!IsOwnGet(number)) return PicButtonPassOn(hwnd, WM_GUIGETPROPERTY, mp1, mp2);
  return MRFROMLONG(static_cast<ULONG>(Get(data, number)));
}

MRESULT PicButtonSetProperty(HWND hwnd, PicButtonData* data, MPARAM mp1, MPARAM mp2) {
  const ULONG number = SHORT2FROMMP(mp1);
  const SHORT shownBefore = data->currentImage;
  PicButtonStopTimer(hwnd, data);
  if (!IsOwnSet(number)) {
    const MRESULT answer = PicButtonPassOn(hwnd, WM_GUISETPROPERTY, mp1, mp2);
    PicButtonStartTimer(hwnd, data);
    return answer;
  }
  Set(hwnd, data, number, LONGFROMMP(mp2));
  if (number == PROP_PIC_CURRENTIMAGE) {
    if (data->currentImage != shownBefore) PicButtonInvalidateInParent(hwnd);
  } else {
    PicButtonLayout(hwnd, data);
    WinInvalidateRect(hwnd, nullptr, FALSE);
  }
  PicButtonStartTimer(hwnd, data);
  return nullptr;
}

}  // namespace

// Creation from the creation structure and the control data, and destruction, which releases the
// text copy, every slot's image and the block.
namespace {

void Apply(PicButtonData* data, const PicButtonSettings& settings) {
  data->lineTypeIndex = settings.lineTypeIndex;
  data->borderWidth = settings.borderWidth;
  data->edgeWidth = settings.edgeWidth;
  data->patternIndex = settings.patternIndex;
  data->spare1 = settings.spare1;
  data->spare2 = settings.spare2;
  data->spare3 = settings.spare3;
  data->spare4 = settings.spare4;
  data->interval = settings.interval;
  data->imageCount = settings.imageCount;
}

// Loads the slots the block names; entry 0 with id -1 leaves them all empty.
void LoadImages(PicButtonData* data, const void* block) {
  if (data->imageCount == 0 || PicButtonCtlDataImage(block, 0).id == -1) return;
  for (SHORT i = 0; i < data->imageCount; ++i) {
    const PicButtonCtlImage entry = PicButtonCtlDataImage(block, i);
    PicButtonImage* slot = &data->images[i];
    slot->flags = static_cast<USHORT>(entry.flags);
    GuiImageLoad(&slot->image, static_cast<USHORT>(entry.kind), static_cast<USHORT>(entry.id), 0);
    PicButtonMeasureSlot(slot);
  }
  data->stopCount = PicButtonCountStops(data);
}

MRESULT PicButtonCreate(HWND hwnd, MPARAM mp1, MPARAM mp2) {
  const auto* create = static_cast<const CREATESTRUCT*>(PVOIDFROMMP(mp2));
  const PicButtonSettings settings = PicButtonReadCtlData(create->pCtlData);
  PicButtonData* data = PicButtonAllocData(settings.imageCount);
  if (!data) return MRFROMLONG(TRUE);

  data->text = create->pszText ? PicButtonCopyText(create->pszText, std::strlen(create->pszText)) : nullptr;
  data->type = static_cast<USHORT>(create->flStyle & PBS_TYPEMASK);
  Apply(data, settings);
  if (data->imageCount > 1 && (create->flStyle & PBS_DISABLEDIMAGE)) data->firstImage = 1;
  // A check box or radio button without images still has its two states.
  if (data->imageCount == 0 && (data->type == PBS_CHECKBOX || data->type == PBS_RADIOBUTTON)) data->stopCount = 2;
  if (settings.fromBlock) LoadImages(data, create->pCtlData);

  data->buttonState = PBST_UP;
  data->currentImage = (create->flStyle & WS_DISABLED) ? 0 : data->firstImage;
  data->gap = POINTL{2, 2};
  WinMapDlgPoints(hwnd, &data->gap, 1, TRUE);
  PicButtonLayout(hwnd, data);
  PicButtonSetData(hwnd, data);
  PicButtonStartTimer(hwnd, data);
  WinSendMsg(hwnd, WM_GUIPARENTRESIZED, nullptr, nullptr);
  return PicButtonPassOn(hwnd, WM_CREATE, mp1, mp2);
}

MRESULT PicButtonDestroy(HWND hwnd, PicButtonData* data, MPARAM mp1, MPARAM mp2) {
  GuiFree(data->text);
  for (SHORT i = 0; i < data->imageCount; ++i) GuiImageDestroy(&data->images[i].image, GUI_DESTROY_REFERENCE);
  GuiFree(data);
  PicButtonSetData(hwnd, nullptr);
  return PicButtonPassOn(hwnd, WM_DESTROY, mp1, mp2);
}

}  // namespace

// The window procedure, with the few handlers of its own.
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
