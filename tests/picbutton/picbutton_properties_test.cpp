// The class properties 15 to 30: read back after a set, values outside the tables or bounds ignored,
// read-only and unknown numbers left to the generic procedure.
#include "picbutton_fixture.h"
#include "picbutton_test_ids.h"
#include "pm_gpi.h"

namespace kestrova::test {
namespace {

using PicButtonPropertyTest = PicButtonTest;

// Sets properties on live buttons and reads them back, partly through the getter and partly from
// the control's own data, so that a stored value is checked as well as the answer given for it.
// The cases are steps on one window: where a set is refused, readBack is what an earlier accepted
// step left.
struct PropertyCase {
  ULONG property;
  LONG set;
  LONG readBack;
};

TEST_F(PicButtonPropertyTest, SetValuesReadBack) {
  // One slot holding an icon gives the offsets their bound, the icon width, and leaves 0 as the
  // only current image.
  const std::vector<int16_t> block = CtlDataBlock(0, {{PB_IMAGE_1, 0x0001, 1}});
  const HWND hwnd = Create(WS_VISIBLE, &block);
  const LONG width = WinQuerySysValue(HWND_DESKTOP, SV_CXICON);
  // Order matters: PATSYM_BLANK reads back as halftone only because halftone was set just before.
  // Edge width -2 comes back as its low 16 bits unsigned, 65536 - 2 = 65534.
  const std::vector<PropertyCase> cases{
      {PROP_PIC_LINETYPE, LINETYPE_DOT, LINETYPE_DOT},
      {PROP_PIC_LINETYPE, LINETYPE_DEFAULT, LINETYPE_DOT},  // not in the table: unchanged
      {PROP_PIC_LINETYPE, LINETYPE_INVISIBLE, LINETYPE_INVISIBLE},
      {PROP_PIC_BORDERWIDTH, 3, 3},
      {PROP_PIC_EDGEWIDTH, -2, 65534},
      {PROP_PIC_PATTERN, PATSYM_HALFTONE, PATSYM_HALFTONE},
      {PROP_PIC_PATTERN, PATSYM_BLANK, PATSYM_HALFTONE},
      {PROP_PIC_PATTERN, PATSYM_DEFAULT, PATSYM_HALFTONE},
      {PROP_PIC_SPARE1, 0x1FFFF, -1},  // low 16 bits, signed
      {PROP_PIC_SPARE2, 77, 77},
      {PROP_PIC_INTERVAL, 65535, 65535},
      {PROP_PIC_SPARE3, 0xFFFF, 0xFFFF},  // unsigned
      {PROP_PIC_SPARE4, 5, 5},
      {PROP_PIC_XOFFSET, width - 1, width - 1},
      {PROP_PIC_XOFFSET, width, width - 1},  // the image's width: not taken
      {PROP_PIC_XOFFSET, -1, width - 1},
      {PROP_PIC_YOFFSET, 0, 0},
      {PROP_PIC_CURRENTIMAGE, 1, 0},  // one slot: only 0 is taken
      {PROP_PIC_CURRENTIMAGE, -1, 0},
  };
  for (const PropertyCase& c : cases) {
    Set(hwnd, c.property, c.set);
    EXPECT_EQ(Get(hwnd, c.property), c.readBack) << "property " << c.property << " set to " << c.set;
  }
  // The fields hold table indexes, not the LINETYPE and PATSYM values: 0 is the invisible line
  // accepted last, 2 the halftone.
  EXPECT_EQ(Data(hwnd).lineTypeIndex, 0);
  EXPECT_EQ(Data(hwnd).patternIndex, 2);
}

TEST_F(PicButtonPropertyTest, CountsAreReadOnlyAndCheckStateGoesThroughSetCheck) {
  const HWND hwnd = CreateWithSlots(WS_VISIBLE | PBS_CHECKBOX, 3, {1});
  EXPECT_EQ(Get(hwnd, PROP_PIC_IMAGECOUNT), 3);
  EXPECT_EQ(Get(hwnd, PROP_PIC_STOPCOUNT), 1);
  Set(hwnd, PROP_PIC_IMAGECOUNT, 9);
  Set(hwnd, PROP_PIC_STOPCOUNT, 9);
  EXPECT_EQ(Data(hwnd).imageCount, 3);
  EXPECT_EQ(Data(hwnd).stopCount, 1);

  Set(hwnd, PROP_PIC_CHECKSTATE, 1);
  EXPECT_EQ(Get(hwnd, PROP_PIC_CHECKSTATE), 1);
  EXPECT_EQ(Data(hwnd).currentImage, 1) << "the first stop is the checked image";
  // Slot 2 is not a stop, yet it is taken: the bound is the slot count of 3.
  Set(hwnd, PROP_PIC_CURRENTIMAGE, 2);
  EXPECT_EQ(Get(hwnd, PROP_PIC_CURRENTIMAGE), 2);
}

TEST_F(PicButtonPropertyTest, GenericNumbersGoToTheGenericProcedure) {
  const HWND hwnd = Create(WS_VISIBLE);
  const GuiImage* none = nullptr;
  EXPECT_EQ(PVOIDFROMMP(WinSendMsg(hwnd, WM_GUIGETPROPERTY, MPFROM2SHORT(42, PROP_POINTER), nullptr)), none);
  EXPECT_EQ(Get(hwnd, 25), 0) << "25 is not the control's";
  // A known value to compare with: the set of 25 below must not spill into it.
  Set(hwnd, PROP_PIC_BORDERWIDTH, 4);
  Set(hwnd, 25, 9);
  EXPECT_EQ(Get(hwnd, PROP_PIC_BORDERWIDTH), 4);
}

}  // namespace
}  // namespace kestrova::test
