// The image slot messages: set and query, growth of the slot list (also when it fails), stop counts,
// and indexes outside the list; the runtime's operations on a reference to the control.
#include "gui_alloc.h"
#include "gui_pic_image_slots.h"
#include "picbutton_fixture.h"
#include "picbutton_test_ids.h"

namespace kestrova::test {
namespace {

using PicButtonSlotTest = PicButtonTest;

// Sends slot messages to live buttons and checks the slot list, the stop count and the reference
// counts of the images afterwards. The index travels as 16 bits in mp1, so -1 goes out as 0xFFFF.
// A slot, the test's own image and each image read back hold separate references, and every one
// the test takes must be released for the counts to come out.
MRESULT SendSlot(HWND hwnd, ULONG msg, int index, MPARAM mp2 = nullptr) {
  return WinSendMsg(hwnd, msg, MPFROMSHORT(static_cast<USHORT>(index)), mp2);
}

TEST_F(PicButtonSlotTest, SettingPastTheEndGrowsEmptySlots) {
  const HWND hwnd = Create(WS_VISIBLE);
  GuiImage image;
  GuiImageLoad(&image, GUI_IMAGE_ICON, PB_IMAGE_1, 0);
  ASSERT_NE(GuiImageHandle(&image), 0u);

  EXPECT_EQ(LONGFROMMR(SendSlot(hwnd, WM_GUISETIMAGE, 3, MPFROMP(&image))), 1u);
  // Fetched after the message, so that it is the data in use once the list has grown: index 3
  // needs 3 + 1 = 4 slots.
  const PicButtonData& data = Data(hwnd);
  ASSERT_EQ(data.imageCount, 4);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(data.images[i].flags, PBI_NEWSLOT) << i;
    EXPECT_EQ(data.images[i].image.object, nullptr) << i;
    EXPECT_EQ(data.images[i].cx, 0) << i;
  }
  EXPECT_EQ(data.images[3].image.object, image.object);
  EXPECT_EQ(image.object->referenceCount, 2) << "the slot holds a reference of its own";
  EXPECT_EQ(data.images[3].cx, WinQuerySysValue(HWND_DESKTOP, SV_CXICON));

  auto* answer = static_cast<GuiImage*>(PVOIDFROMMP(SendSlot(hwnd, WM_GUIQUERYIMAGE, 3)));
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer->object, image.object);
  // The answer is an object of its own that the caller must free, hence GUI_DESTROY_SELF besides
  // the reference; without this the count after the window is gone would be 2, not 1.
  GuiImageDestroy(answer, GUI_DESTROY_REFERENCE | GUI_DESTROY_SELF);
  EXPECT_EQ(SendSlot(hwnd, WM_GUIQUERYIMAGE, 0), nullptr) << "an empty slot";
  EXPECT_EQ(SendSlot(hwnd, WM_GUIQUERYIMAGE, 4), nullptr);
  EXPECT_EQ(SendSlot(hwnd, WM_GUIQUERYIMAGE, -1), nullptr);

  WinDestroyWindow(hwnd);
  EXPECT_EQ(image.object->referenceCount, 1);
  // This image is a local variable, so only its reference is given up; it is the last one, which
  // empties the image list.
  GuiImageDestroy(&image, GUI_DESTROY_REFERENCE);
  EXPECT_EQ(GuiImageListHead(), nullptr);
}

TEST_F(PicButtonSlotTest, ReplacingAnImageReleasesTheOldOne) {
  const std::vector<int16_t> block = CtlDataBlock(0, {{PB_IMAGE_1, 0x0001, 1}});
  const HWND hwnd = Create(WS_VISIBLE, &block);
  const GuiImageObject* loaded = Data(hwnd).images[0].image.object;
  // Makes sure slot 0 really held an image; otherwise the checks after the set would pass with
  // nothing released.
  ASSERT_NE(loaded, nullptr);
  SendSlot(hwnd, WM_GUISETIMAGE, 0, nullptr);
  EXPECT_EQ(Data(hwnd).images[0].image.object, nullptr);
  EXPECT_EQ(GuiImageListHead(), nullptr) << "the loaded image had no other holder";
}

TEST_F(PicButtonSlotTest, FailedGrowthChangesNothing) {
  const HWND hwnd = CreateWithSlots(WS_VISIBLE, 2, {1});
  const PicButtonData* before = &Data(hwnd);
  // The very next allocation fails, which is the one needed to grow from 2 slots to 6. The -1
  // below turns failing off again before anything else allocates.
  GuiAllocFailAfter(0);
  EXPECT_EQ(LONGFROMMR(SendSlot(hwnd, WM_GUISETIMAGE, 5)), 1u) << "still answered 1";
  GuiAllocFailAfter(-1);
  // The same address shows that the old data is still attached to the window. The answer 1 does
  // not tell success from failure, so the data has to be looked at.
  EXPECT_EQ(PicButtonDataOf(hwnd), before);
  EXPECT_EQ(Data(hwnd).imageCount, 2);
  EXPECT_EQ(Data(hwnd).stopCount, 1);
  EXPECT_EQ(LONGFROMMR(SendSlot(hwnd, WM_GUISETIMAGE, -1)), 1u);
  EXPECT_EQ(Data(hwnd).imageCount, 2) << "a negative index changes nothing";
}

TEST_F(PicButtonSlotTest, FlagsKeepTheStopCount) {
  // PBS_DISABLEDIMAGE reserves slot 0, so stops are counted from slot 1 on: a stop in slot 2
  // counts, one in slot 0 does not.
  const HWND hwnd = CreateWithSlots(WS_VISIBLE | PBS_DISABLEDIMAGE, 3, {});
  EXPECT_EQ(Data(hwnd).stopCount, 0);
  SendSlot(hwnd, WM_GUISETIMAGEFLAGS, 2, MPFROMSHORT(PBI_STOP | PBI_HCENTER));
  EXPECT_EQ(Data(hwnd).stopCount, 1);
  SendSlot(hwnd, WM_GUISETIMAGEFLAGS, 0, MPFROMSHORT(PBI_STOP));
  EXPECT_EQ(Data(hwnd).stopCount, 1) << "slot 0 is the disabled image, before firstImage";
  SendSlot(hwnd, WM_GUISETIMAGEFLAGS, 2, MPFROMSHORT(0));
  EXPECT_EQ(Data(hwnd).stopCount, 0);
  // The stop flag of slot 0 is stored even though it is left out of the count.
  EXPECT_EQ(LONGFROMMR(SendSlot(hwnd, WM_GUIQUERYIMAGEFLAGS, 0)), PBI_STOP);
  EXPECT_EQ(LONGFROMMR(SendSlot(hwnd, WM_GUISETIMAGEFLAGS, 7, MPFROMSHORT(PBI_STOP))), 1u);
  EXPECT_EQ(Data(hwnd).imageCount, 3) << "flags of a missing slot grow nothing";
  EXPECT_EQ(SendSlot(hwnd, WM_GUIQUERYIMAGEFLAGS, 7), nullptr);
  EXPECT_EQ(SendSlot(hwnd, WM_GUIQUERYIMAGEFLAGS, -2), nullptr);
}

TEST_F(PicButtonSlotTest, TheRuntimesOperationsReachTheSlots) {
  const HWND hwnd = Create(WS_VISIBLE);
  // A control reference filled in by hand around the test's window, so the runtime's operations
  // can run without a program that made the control.
  const GuiControl button{"Animated Button", 1, hwnd, hwnd, owner_, nullptr, 0};
  GuiImage image, read;
  GuiImageLoad(&image, GUI_IMAGE_ICON, PB_IMAGE_1, 0);

  EXPECT_EQ(GuiPicSetImage(&button, 1, &image), 1);
  EXPECT_EQ(GuiPicSetImageFlags(&button, 1, PBI_STOP | PBI_BOTTOM), 1);
  EXPECT_EQ(Data(hwnd).imageCount, 2);
  EXPECT_EQ(Data(hwnd).stopCount, 1);
  EXPECT_EQ(GuiPicQueryImageFlags(&button, 1), static_cast<int16_t>(PBI_STOP | PBI_BOTTOM));
  EXPECT_EQ(GuiPicQueryImageFlags(&button, 0), static_cast<int16_t>(PBI_NEWSLOT));
  EXPECT_EQ(GuiPicQueryImageFlags(&button, 2), 0) << "out of range";

  // Unlike the message's answer, the image is read into the caller's own variable, so destroying
  // it takes only GUI_DESTROY_REFERENCE.
  EXPECT_EQ(GuiPicQueryImage(&read, &button, 1)->object, image.object);
  EXPECT_EQ(image.object->referenceCount, 3) << "the test's, the slot's and the one read";
  GuiImageDestroy(&read, GUI_DESTROY_REFERENCE);
  // An empty slot, one past the end and a negative index. The count of 2 after the loop shows that
  // none of these reads took or released a reference to the image.
  for (int16_t empty : {0, 2, -1}) {
    EXPECT_EQ(GuiPicQueryImage(&read, &button, empty)->object, nullptr) << empty;
    GuiImageDestroy(&read, GUI_DESTROY_REFERENCE);
  }
  EXPECT_EQ(image.object->referenceCount, 2);
  GuiImageDestroy(&image, GUI_DESTROY_REFERENCE);
}

}  // namespace
}  // namespace kestrova::test
