// The class properties 15 to 30. Integer properties travel as 16-bit values; values outside the
// tables or bounds are ignored and the request still counts as handled.
#include "gui_messages.h"
#include "picbutton_internal.h"
#include "picbutton_paint.h"
#include "pm_controls.h"

namespace {

// Number 25 lies inside the range but is not handled here; it is passed on like any number outside
// 15 to 30.
bool IsOwnGet(ULONG number) { return number >= PROP_PIC_LINETYPE && number <= PROP_PIC_CHECKSTATE && number != 25; }

// The two counts can be read but not set here; a request to set one is passed on.
bool IsOwnSet(ULONG number) {
  return IsOwnGet(number) && number != PROP_PIC_IMAGECOUNT && number != PROP_PIC_STOPCOUNT;
}

// The current slot's image size, 0 by 0 without one.
SIZEL CurrentImageSize(const PicButtonData* data) {
  if (data->currentImage < 0 || data->currentImage >= data->imageCount) return SIZEL{0, 0};
  const PicButtonImage& slot = data->images[data->currentImage];
  return SIZEL{slot.cx, slot.cy};
}

// The casts to USHORT keep the answer within 16 bits: a border width of -2 is answered as 65534,
// and the receiver has to cast it back to SHORT.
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

// Stores one value without repainting or layout, which PicButtonSetProperty does afterwards. A
// rejected value leaves the field as it was.
void Set(HWND hwnd, PicButtonData* data, ULONG number, ULONG value) {
  // The low 16 bits read both ways: 0xFFFE is -2 for a width, where the sign is kept, and 65534
  // for the interval.
  const auto asSigned = static_cast<SHORT>(value);
  const auto asUnsigned = static_cast<USHORT>(value);
  switch (number) {
    case PROP_PIC_LINETYPE:
      // The property carries the line type itself while the block stores its table index. An
      // unknown type gives -1 and the old index stays.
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
      // An offset has to lie inside the current image: for a width of 32, 0 to 31 pass. Without a
      // current image the size is 0, so not even 0 is taken.
      if (asSigned >= 0 && asSigned < CurrentImageSize(data).cx) data->xOffset = asSigned;
      break;
    case PROP_PIC_YOFFSET:
      if (asSigned >= 0 && asSigned < CurrentImageSize(data).cy) data->yOffset = asSigned;
      break;
    default:  // PROP_PIC_CHECKSTATE
      // Sent as a message, so the check state takes the same way as a BM_SETCHECK from outside.
      WinSendMsg(hwnd, BM_SETCHECK, MPFROMSHORT(asUnsigned), nullptr);
      break;
  }
}

}  // namespace

// The property number travels in the high word of mp1.
MRESULT PicButtonGetProperty(HWND hwnd, PicButtonData* data, MPARAM mp1, MPARAM mp2) {
  const ULONG number = SHORT2FROMMP(mp1);
  if (!IsOwnGet(number)) return PicButtonPassOn(hwnd, WM_GUIGETPROPERTY, mp1, mp2);
  return MRFROMLONG(static_cast<ULONG>(Get(data, number)));
}

// The timer is stopped before anything changes, because PicButtonStopTimer looks at the block to
// decide whether one runs. If the interval were set to 0 first, the stop would do nothing and the
// old timer would go on ticking. Each path starts it again with the new values.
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
    // A new current image needs a repaint only, and none if the index was rejected or is already
    // shown. The other properties get a layout and a full repaint, even when the value was
    // ignored.
    if (data->currentImage != shownBefore) PicButtonInvalidateInParent(hwnd);
  } else {
    PicButtonLayout(hwnd, data);
    WinInvalidateRect(hwnd, nullptr, FALSE);
  }
  PicButtonStartTimer(hwnd, data);
  return nullptr;
}
