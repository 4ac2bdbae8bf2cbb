// The picture button's image slot operations on a control reference: what each sends, the answer it
// gives back, and the reference GuiPicQueryImage takes over from the control. A probe window answers
// for the control, so that the messages and the allocation are the test's to see.
#include <gtest/gtest.h>

#include <vector>

#include "gui_alloc.h"
#include "gui_messages.h"
#include "gui_pic_image_slots.h"
#include "pm_pointer.h"
#include "runtime_controls_fixture.h"

namespace kestrova::test {
namespace {

struct SlotMessage {
  ULONG msg;
  ULONG mp1;
  MPARAM mp2;
  bool operator==(const SlotMessage&) const = default;
};

class PicImageSlotsTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    GuiImageLoad(&image_, GUI_IMAGE_SYSTEM_POINTER, SPTR_ARROW, 0);
    ASSERT_NE(GuiImageHandle(&image_), 0u);
    OnMessage([this](HWND, ULONG msg, MPARAM mp1, MPARAM mp2) -> std::optional<MRESULT> {
      if (msg < WM_GUISETIMAGE || msg > WM_GUIQUERYIMAGEFLAGS) return std::nullopt;
      sent_.push_back({msg, LONGFROMMP(mp1), mp2});
      if (msg != WM_GUIQUERYIMAGE) return answer_;
      if (!answerImage_) return MRFROMP(nullptr);
      // As the picture button answers: a reference allocated for the caller.
      auto* copy = static_cast<GuiImage*>(GuiAlloc(sizeof(GuiImage)));
      return MRFROMP(GuiImageCopy(copy, &image_));
    });
    probe_ = GuiControl{"Animated Button", 3004, CreateProbe(), 0, 0, nullptr, 0};
    probe_.hwndClient = probe_.hwndFrame;
  }
  void TearDown() override {
    GuiImageDestroy(&image_, GUI_DESTROY_REFERENCE);
    ControlsTest::TearDown();
  }

  GuiImage image_{};
  GuiControl probe_{};
  std::vector<SlotMessage> sent_;
  MRESULT answer_ = MRFROMLONG(1);
  bool answerImage_ = true;
};

TEST_F(PicImageSlotsTest, EachOperationSendsItsMessageWithTheIndexInTheLowHalf) {
  answer_ = MRFROMLONG(0x00018021);
  EXPECT_EQ(GuiPicSetImage(&probe_, 2, &image_), 0x00018021) << "the control's answer";
  EXPECT_EQ(GuiPicSetImageFlags(&probe_, -1, 0xF521), 0x00018021);
  EXPECT_EQ(GuiPicQueryImageFlags(&probe_, 0x7FFF), static_cast<int16_t>(0x8021)) << "low 16 bits, signed";
  const std::vector<SlotMessage> expected = {
      {WM_GUISETIMAGE, 2, MPFROMP(&image_)},
      {WM_GUISETIMAGEFLAGS, 0xFFFF, MPFROMSHORT(0xF521)},
      {WM_GUIQUERYIMAGEFLAGS, 0x7FFF, MPVOID},
  };
  EXPECT_EQ(sent_, expected);
}

TEST_F(PicImageSlotsTest, QueryImageTakesOverTheReferenceTheControlAllocated) {
  GuiImage slot{};
  EXPECT_EQ(GuiPicQueryImage(&slot, &probe_, 3), &slot);
  EXPECT_EQ(sent_, (std::vector<SlotMessage>{{WM_GUIQUERYIMAGE, 3, MPVOID}}));
  EXPECT_EQ(slot.object, image_.object);
  EXPECT_EQ(image_.object->referenceCount, 2) << "the test's and the one handed over: no count of its own";
  GuiImageDestroy(&slot, GUI_DESTROY_REFERENCE);
  EXPECT_EQ(image_.object->referenceCount, 1);

  answerImage_ = false;
  GuiPicQueryImage(&slot, &probe_, 3);
  EXPECT_EQ(GuiImageHandle(&slot), 0u) << "no answer: the empty reference";
  GuiImageDestroy(&slot, GUI_DESTROY_REFERENCE);
}

}  // namespace
}  // namespace kestrova::test
