// Which look the control has now: pressed or at rest (the edge's sign and the image and text
// rectangles), enabled or disabled (line type and pattern), and the border's line type and the
// well's pattern from the data's table indexes.
#include "picbutton_internal.h"
#include "picbutton_paint.h"
#include "picbutton_paint_parts.h"
#include "pm_gpi.h"

namespace {

constexpr SHORT kDefaultLineTypeIndex = 1;  // solid
constexpr SHORT kDefaultPatternIndex = 0;   // solid, in the face colour

}  // namespace

void PicButtonChooseLook(PicButtonData* data) {
  const bool checked = (data->type == PBS_CHECKBOX || data->type == PBS_RADIOBUTTON) && data->checkState != 0;
  const bool pressed = checked || (data->buttonState & PBST_DOWN);
  data->effectiveEdge = static_cast<SHORT>(pressed ? -data->edgeWidth : data->edgeWidth);
  data->rcImageNow = pressed ? data->rcImagePressed : data->rcImage;
  data->rcTextNow = pressed ? data->rcTextPressed : data->rcText;
}

void PicButtonSetEnabledLook(HPS hps, bool disabled) {
  GpiSetLineType(hps, disabled ? LINETYPE_ALTERNATE : LINETYPE_SOLID);
  GpiSetPattern(hps, disabled ? PATSYM_HALFTONE : PATSYM_SOLID);
}

LONG PicButtonBorderLineType(const PicButtonData* data) {
  const LONG lineType = PicButtonLineType(data->lineTypeIndex);
  return lineType >= 0 ? lineType : PicButtonLineType(kDefaultLineTypeIndex);
}

SHORT PicButtonWellPatternIndex(const PicButtonData* data) {
  return PicButtonPattern(data->patternIndex) >= 0 ? data->patternIndex : kDefaultPatternIndex;
}
