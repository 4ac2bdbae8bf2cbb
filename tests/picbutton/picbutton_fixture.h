// Fixture of the picture button tests: a headless platform with GUIPICBUTTON registered and an owner
// window that records the notifications it gets and the image parts offered to it for drawing.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "gui_messages.h"
#include "gui_picbutton.h"
#include "platform_test.h"

namespace kestrova::test {

// One image entry of a control data block.
struct CtlImage {
  int16_t id;
  int16_t flags;
  int16_t kind;
};

// A control data block with tag 30, border 1, edge 1, the given interval and images; the length
// field says what the block holds unless `length` is given.
std::vector<int16_t> CtlDataBlock(int16_t interval, std::initializer_list<CtlImage> images, int16_t length = -1);

class PicButtonTest : public pm::harness::PlatformTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A picture button on the owner window at (10, 10), owned by it.
  HWND Create(ULONG style, const std::vector<int16_t>* ctlData = nullptr, const char* text = "", LONG cx = 68,
              LONG cy = 32);
  // A button with `count` empty slots (entry 0 id -1); `stops` lists the slots that are stops.
  HWND CreateWithSlots(ULONG style, int count, std::initializer_list<int> stops, int16_t interval = 10);
  static PicButtonData& Data(HWND hwnd) { return *PicButtonDataOf(hwnd); }
  static LONG Get(HWND hwnd, ULONG property);
  static void Set(HWND hwnd, ULONG property, LONG value);

  // The notification codes that reached the owner so far (posted ones once dispatched).
  std::vector<USHORT> TakeNotifications();
  std::vector<ULONG> TakeDrawnImages();  // fsState (the slot) of every PBDI_IMAGE offered

  HWND owner_ = 0;

 private:
  static MRESULT OwnerProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
  static inline PicButtonTest* current_ = nullptr;
  std::vector<USHORT> notifications_;
  std::vector<ULONG> drawnImages_;
};

}  // namespace kestrova::test
