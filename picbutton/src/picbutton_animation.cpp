// The picture button's animations: the image drawn outside WM_PAINT, clipped to its well; the timer
// animation of the animation types; and the press animation that steps the images from stop to stop.
#include "picbutton_internal.h"
#include "picbutton_paint.h"
#include "pm_dos.h"
#include "pm_gpi.h"

// The image drawn outside WM_PAINT, by the press animation and the timer: into a presentation space
// of the window whose clip path is the image well, so nothing outside the well changes.
namespace {

void PicButtonClipToWell(HPS hps, const PicButtonData* data) {
  const POINTL lowerLeft{data->rcImageWell.xLeft, data->rcImageWell.yBottom};
  const POINTL upperRight{data->rcImageWell.xRight, data->rcImageWell.yTop};
  GpiBeginPath(hps, 1);
  GpiMove(hps, &lowerLeft);
  GpiBox(hps, DRO_OUTLINE, &upperRight, 0, 0);
  GpiEndPath(hps);
  GpiSetClipPath(hps, 1, SCP_AND);
}

void PicButtonUnclip(HPS hps) { GpiSetClipPath(hps, 0, SCP_RESET); }

void PicButtonDrawImageUnlessOwner(HWND hwnd, HPS hps, PicButtonData* data) {
  if (!PicButtonOfferPart(hwnd, hps, &data->rcImageNow, PBDI_IMAGE, data)) PicButtonDrawImage(hwnd, hps, data, FALSE);
}

}  // namespace

// The timer animation of the animation types: window timer 1 at the block's interval, one slot per
// tick, reported to the owner as frames and stops.
namespace {

constexpr ULONG kAnimationTimer = 1;

bool TimerRuns(const PicButtonData* data) {
  return (data->type == PBS_ANIMATION || data->type == PBS_ANIMATEDBUTTON) && data->imageCount >= 2 &&
         data->interval != 0;
}

}  // namespace

void PicButtonStartTimer(HWND hwnd, const PicButtonData* data) {
  if (TimerRuns(data)) WinStartTimer(0, hwnd, kAnimationTimer, static_cast<ULONG>(data->interval));
}

void PicButtonStopTimer(HWND hwnd, const PicButtonData* data) {
  if (TimerRuns(data)) WinStopTimer(0, hwnd, kAnimationTimer);
}

void PicButtonTimerStep(HWND hwnd, PicButtonData* data) {
  if (data->currentImage < data->imageCount - 1) {
    ++data->currentImage;
    if (PicButtonIsStop(data, data->currentImage)) ++data->checkState;
  } else {
    data->checkState = 0;
    data->currentImage = data->firstImage;
  }
  const HPS hps = WinGetPS(hwnd);
  PicButtonClipToWell(hps, data);
  PicButtonDrawImageUnlessOwner(hwnd, hps, data);
  if (!PicButtonOfferPart(hwnd, hps, &data->rcTextNow, PBDI_TEXT, data)) PicButtonDrawText(hwnd, hps, data);
  PicButtonUnclip(hps);
  PicButtonRedrawFocus(hwnd, hps, data);
  WinReleasePS(hps);
  if (data->type == PBS_ANIMATION) PicButtonPostNotify(hwnd, PBN_FRAME);
  if (data->currentImage == data->firstImage || PicButtonIsStop(data, data->currentImage)) {
    PicButtonPostNotify(hwnd, PBN_STOP);
  }
}

// The press animation: a request in the button state (press, click, cancel) steps the images toward
// their target, updates the check state and settles into PBST_DOWN or PBST_UP.
namespace {

SHORT PicButtonNextStop(const PicButtonData* data) {
  for (SHORT i = static_cast<SHORT>(data->currentImage + 1); i < data->imageCount; ++i) {
    if (PicButtonIsStop(data, i)) return i;
  }
  return static_cast<SHORT>(data->imageCount - 1);
}

SHORT PicButtonPrevStop(const PicButtonData* data) {
  if (data->currentImage <= data->firstImage) return data->firstImage;
  for (SHORT i = static_cast<SHORT>(data->currentImage - 1); i > data->firstImage; --i) {
    if (PicButtonIsStop(data, i)) return i;
  }
  return data->firstImage;
}

}  // namespace

SHORT PicButtonStopImage(const PicButtonData* data) {
  if (data->checkState == 0 || data->imageCount == 0) return data->firstImage;
  SHORT stopsPassed = 0;
  for (SHORT i = static_cast<SHORT>(data->firstImage + 1); i < data->imageCount; ++i) {
    if (PicButtonIsStop(data, i) && ++stopsPassed == data->checkState) return i;
  }
  return static_cast<SHORT>(data->imageCount - 1);
}

namespace {

struct Step {
  SHORT direction;
  SHORT target;
};

// Where the request takes the images; a click also counts one more check state.
Step StepOf(PicButtonData* data) {
  const ULONG state = data->buttonState;
  const SHORT current = data->currentImage;
  if (state & PBST_PRESS) {
    if (data->type == PBS_PUSHBUTTON) {
      return {1, static_cast<SHORT>(data->firstImage + (data->imageCount - data->firstImage) / 2)};
    }
    if (data->type == PBS_ANIMATEDBUTTON) return {1, current};
    const SHORT next = PicButtonNextStop(data);
    // Halfway to the next stop, except for a radio button's last slot.
    if (data->type == PBS_RADIOBUTTON && next == data->imageCount - 1) return {1, next};
    return {1, static_cast<SHORT>((next + current) / 2)};
  }
  if (state & PBST_CANCEL) {
    if (data->type == PBS_PUSHBUTTON) return {-1, data->firstImage};
    if (data->type == PBS_ANIMATEDBUTTON) return {-1, current};
    return {-1, PicButtonPrevStop(data)};
  }
  if (state & PBST_CLICK) {
    Step step{1, current};
    if (data->type == PBS_PUSHBUTTON) {
      step.target = data->imageCount;
    } else if (data->type == PBS_RADIOBUTTON && data->checkState != 0) {
      step = {-1, PicButtonPrevStop(data)};
    } else if (data->type != PBS_ANIMATEDBUTTON) {
      step.target = PicButtonNextStop(data);
    }
    ++data->checkState;
    return step;
  }
  return {0, current};
}

// Steps currentImage to the target; when animating, each image is drawn and followed by a wait of
// the interval while the target is not reached.
void RunImages(HWND hwnd, PicButtonData* data, Step step, bool animate) {
  const HPS hps = WinGetPS(hwnd);
  PicButtonClipToWell(hps, data);
  do {
    if (animate) PicButtonDrawImageUnlessOwner(hwnd, hps, data);
    data->currentImage = static_cast<SHORT>(data->currentImage + step.direction);
    if (animate && data->currentImage != step.target) DosSleep(static_cast<ULONG>(data->interval));
  } while (data->currentImage != step.target && data->currentImage < data->imageCount && data->currentImage >= 0);
  PicButtonUnclip(hps);
  WinReleasePS(hps);
}

void SettleClick(HWND hwnd, PicButtonData* data) {
  switch (data->type) {
    case PBS_ANIMATEDBUTTON: data->checkState = 0; return;
    case PBS_PUSHBUTTON: data->checkState = 0; break;
    case PBS_CHECKBOX:
      if (data->checkState > 1 || data->stopCount == 1) data->checkState = 0;
      break;
    case PBS_MULTISTATE:
      if (data->checkState >= data->stopCount) data->checkState = 0;
      break;
    case PBS_RADIOBUTTON:
      if (data->checkState > 1) data->checkState = 1;
      if (data->checkState == 1) PicButtonCheckGroup(hwnd);
      break;
    default: break;
  }
  data->currentImage = PicButtonStopImage(data);
}

}  // namespace

void PicButtonRunRequest(HWND hwnd, PicButtonData* data, ULONG request) {
  data->buttonState = request;
  PicButtonTransition(hwnd, data, true);
  WinInvalidateRect(hwnd, &data->rcEdge, FALSE);
}

void PicButtonTransition(HWND hwnd, PicButtonData* data, bool animate) {
  if (data->stopCount != 0) {
    const bool click = (data->buttonState & PBST_CLICK) != 0;
    if (data->imageCount == 0) {
      if (click) {
        ++data->checkState;
        SettleClick(hwnd, data);
      }
    } else {
      const Step step = StepOf(data);
      if (data->type != PBS_ANIMATEDBUTTON && step.target != data->currentImage) RunImages(hwnd, data, step, animate);
      if (click) SettleClick(hwnd, data);
    }
  }
  ULONG& state = data->buttonState;
  if (state & PBST_PRESS) {
    state = (state & PBST_TRACKING) | PBST_DOWN;
  } else if (state & (PBST_CLICK | PBST_CANCEL)) {
    state = (state & PBST_TRACKING) | PBST_UP;
  }
}
