#include "picbutton_fixture.h"

#include "gui_alloc.h"
#include "pm_controls.h"

namespace kestrova::test {

std::vector<int16_t> CtlDataBlock(int16_t interval, std::initializer_list<CtlImage> images, int16_t length) {
  const auto count = static_cast<int16_t>(images.size());
  if (length < 0) length = static_cast<int16_t>(24 + 6 * count);
  std::vector<int16_t> block{length, 30, 1, 1, 1, 0, 0, 0, interval, count, 0, 0};
  for (const CtlImage& image : images) block.insert(block.end(), {image.id, image.flags, image.kind});
  return block;
}

void PicButtonTest::SetUp() {
  PlatformTest::SetUp();
  current_ = this;
  ASSERT_TRUE(GuiRegisterPicButton(hab()));
  ASSERT_TRUE(WinRegisterClass(hab(), "PicButtonOwner", &OwnerProc, 0, 0));
  owner_ = WinCreateWindow(HWND_DESKTOP, "PicButtonOwner", "", WS_VISIBLE, 100, 100, 300, 200, 0, HWND_TOP, 1, nullptr,
                           nullptr);
  ASSERT_NE(owner_, 0u);
}

void PicButtonTest::TearDown() {
  GuiAllocFailAfter(-1);
  if (owner_) WinDestroyWindow(owner_);
  current_ = nullptr;
  PlatformTest::TearDown();
}

HWND PicButtonTest::Create(ULONG style, const std::vector<int16_t>* ctlData, const char* text, LONG cx, LONG cy) {
  return WinCreateWindow(owner_, GUI_PICBUTTON_CLASS, text, style, 10, 10, cx, cy, owner_, HWND_TOP, 42,
                         ctlData ? const_cast<int16_t*>(ctlData->data()) : nullptr, nullptr);
}

HWND PicButtonTest::CreateWithSlots(ULONG style, int count, std::initializer_list<int> stops, int16_t interval) {
  std::vector<int16_t> block = CtlDataBlock(interval, {});
  block[0] = static_cast<int16_t>(24 + 6 * count);
  block[9] = static_cast<int16_t>(count);
  for (int i = 0; i < count; ++i) block.insert(block.end(), {static_cast<int16_t>(i == 0 ? -1 : 0), 0, 1});
  const HWND hwnd = Create(style, &block);
  // Slots that are stops get PBI_STOP through the flag message, as an application would set it.
  for (const int stop : stops) WinSendMsg(hwnd, WM_GUISETIMAGEFLAGS, MPFROMSHORT(stop), MPFROMSHORT(PBI_STOP));
  return hwnd;
}

LONG PicButtonTest::Get(HWND hwnd, ULONG property) {
  return static_cast<LONG>(LONGFROMMR(WinSendMsg(hwnd, WM_GUIGETPROPERTY, MPFROM2SHORT(42, property), nullptr)));
}

void PicButtonTest::Set(HWND hwnd, ULONG property, LONG value) {
  WinSendMsg(hwnd, WM_GUISETPROPERTY, MPFROM2SHORT(42, property), MPFROMLONG(static_cast<ULONG>(value)));
}

std::vector<USHORT> PicButtonTest::TakeNotifications() {
  driver().RunUntilIdle();
  return std::exchange(notifications_, {});
}

std::vector<ULONG> PicButtonTest::TakeDrawnImages() { return std::exchange(drawnImages_, {}); }

MRESULT PicButtonTest::OwnerProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (current_ && msg == WM_CONTROL && SHORT1FROMMP(mp1) == 42) {
    current_->notifications_.push_back(SHORT2FROMMP(mp1));
    return nullptr;
  }
  if (current_ && msg == WM_DRAWITEM) {
    const auto* item = static_cast<const OWNERITEM*>(PVOIDFROMMP(mp2));
    if (item->idItem == static_cast<LONG>(PBDI_IMAGE)) current_->drawnImages_.push_back(item->fsState);
    return MRFROMLONG(TRUE);
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace kestrova::test
