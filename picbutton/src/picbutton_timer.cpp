// The timer animation of the animation types: window timer 1 at the block's interval, one slot per
// tick, reported to the owner as frames and stops.
#include "picbutton_internal.h"
#include "picbutton_paint.h"
#include "pm_gpi.h"

namespace {

constexpr ULONG kAnimationTimer = 1;

// Start and stop both ask this, so the fields it reads may change only between a stop and the next
// start.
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

// Moves on one slot and wraps from the last to the first image of the animation: with four slots
// and a first image of 1 the order is 1, 2, 3, 1. The check state counts the stops reached and
// returns to 0 at the wrap.
void PicButtonTimerStep(HWND hwnd, PicButtonData* data) {
  if (data->currentImage < data->imageCount - 1) {
    ++data->currentImage;
    if (PicButtonIsStop(data, data->currentImage)) ++data->checkState;
  } else {
    data->checkState = 0;
    data->currentImage = data->firstImage;
  }
  const HPS hps = WinGetPS(hwnd);
  // Image and text are drawn under the clip; the focus is redrawn only after it is lifted.
  PicButtonClipToWell(hps, data);
  PicButtonDrawImageUnlessOwner(hwnd, hps, data);
  if (!PicButtonOfferPart(hwnd, hps, &data->rcTextNow, PBDI_TEXT, data)) PicButtonDrawText(hwnd, hps, data);
  PicButtonUnclip(hps);
  PicButtonRedrawFocus(hwnd, hps, data);
  WinReleasePS(hps);
  if (data->type == PBS_ANIMATION) PicButtonPostNotify(hwnd, PBN_FRAME);
  // Coming back to the first image is reported as a stop too, even if that slot has no stop flag.
  if (data->currentImage == data->firstImage || PicButtonIsStop(data, data->currentImage)) {
    PicButtonPostNotify(hwnd, PBN_STOP);
  }
}
