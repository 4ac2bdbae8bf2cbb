// WinLoadPointer and GpiLoadBitmap: images from the resource table, in the bitmap file format. The
// pointer is compiled from pointer art (dialog_test.rc); the bitmaps are made by the test's file
// writer in both header forms, alone and inside a bitmap array.
#include <vector>

#include "bitmap_file_writer.h"
#include "dialog_test_ids.h"
#include "dlg/resource_table.h"
#include "gpi/bitmap_fixture.h"

namespace pm::gpi::test {
namespace {

namespace bf = kestrova::bitmap_file;

using PlatformDlgResourceImages = BitmapFixture;

TEST_F(PlatformDlgResourceImages, PointerFromArtKeepsItsHotSpotAndPixels) {
  const HPOINTER pointer = WinLoadPointer(HWND_DESKTOP, DIALOG_TEST_MODULE, PTR_TEST);
  ASSERT_NE(pointer, 0u);
  POINTERINFO info{};
  ASSERT_TRUE(WinQueryPointerInfo(pointer, &info));
  EXPECT_TRUE(info.fPointer);
  EXPECT_EQ(info.xHotspot, 0);
  EXPECT_EQ(info.yHotspot, 0);
  const HBITMAP target = Target(6, 5, kBackground);
  ASSERT_TRUE(WinDrawPointer(hps, 1, 1, pointer, DP_NORMAL));
  EXPECT_EQ(Art(target), "....../.RRG../.iGG../.KKRR./......");
  EXPECT_TRUE(WinDestroyPointer(pointer));

  EXPECT_EQ(WinLoadPointer(HWND_DESKTOP, DIALOG_TEST_MODULE, PTR_TEST + 1), 0u);
}

constexpr HMODULE kImageModule = 0x6D;  // no compiled script uses it

TEST_F(PlatformDlgResourceImages, BitmapsInBothHeaderFormsAndArrays) {
  bf::Bitmap colours{
      3, 2, 24, {}, bf::PackPixels(3, 2, 24, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0xFFFF00})};
  bf::Bitmap indexed{2, 1, 4, {0x000000, 0xFF00FF, 0x00FFFF}, bf::PackPixels(2, 1, 4, {2, 1})};
  const std::vector<BYTE> longForm = bf::WriteBitmapFile({BFT_BMAP, 0, 0, 0, 0, {colours}}, bf::HeaderForm::Long64);
  const std::vector<BYTE> shortForm = bf::WriteBitmapFile({BFT_BMAP, 0, 0, 0, 0, {indexed}}, bf::HeaderForm::Short12);
  const std::vector<BYTE> array = bf::WriteBitmapArrayFile({{BFT_BMAP, 0, 0, 0, 0, {indexed}}}, bf::HeaderForm::Long64);
  const std::vector<BYTE> truncated(longForm.begin(), longForm.end() - 1);
  const std::vector<BYTE> icon = bf::WriteBitmapFile(
      {BFT_ICON, 0, 0, 0, 0, {bf::Bitmap{1, 2, 1, {}, {0, 0, 0, 0, 0, 0, 0, 0}}}}, bf::HeaderForm::Short12);
  const dlg::ResourceEntry table[] = {
      {RT_BITMAP, 1, longForm.data(), ULONG(longForm.size())},
      {RT_BITMAP, 2, shortForm.data(), ULONG(shortForm.size())},
      {RT_BITMAP, 3, array.data(), ULONG(array.size())},
      {RT_BITMAP, 4, truncated.data(), ULONG(truncated.size())},
      {RT_BITMAP, 5, icon.data(), ULONG(icon.size())},
  };
  dlg::RegisterResources(kImageModule, table, std::size(table));

  const struct {
    ULONG id;
    LONG cx, cy;
    const char* art;  // nullptr: no bitmap
  } cases[] = {
      {1, 0, 0, "RGB/WKY"}, {1, 3, 2, "RGB/WKY"}, {2, 0, 0, "CM"},    {3, 0, 0, "CM"},
      {1, 6, 4, nullptr},   {4, 0, 0, nullptr},   {5, 0, 0, nullptr}, {9, 0, 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const HBITMAP hbm = GpiLoadBitmap(hps, kImageModule, c.id, c.cx, c.cy);
    if (!c.art) {
      EXPECT_EQ(hbm, 0u);
      continue;
    }
    ASSERT_NE(hbm, 0u);
    EXPECT_EQ(Art(hbm), c.art);
    GpiDeleteBitmap(hbm);
  }
  dlg::UnregisterResources(table);
}

}  // namespace
}  // namespace pm::gpi::test
