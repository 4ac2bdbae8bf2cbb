// Loading by kind from resources and from the system, and the size of each kind.
#include "image_test_support.h"
#include "pm_bitmap.h"
#include "pm_pointer.h"

namespace drawing_test {
namespace {

using GuiImageLoadTest = ImageTest;

struct LoadCase {
  const char* what;
  ULONG kind;
  ULONG id;
  HMODULE module;
  bool pointerHandle;  // else a bitmap handle, when there is one
  LONG width;          // 0: no handle
  LONG height;
};

bool IsPointer(LHANDLE handle) {
  POINTERINFO info{};
  return WinQueryPointerInfo(handle, &info) == TRUE;
}

bool IsBitmap(LHANDLE handle) {
  BITMAPINFOHEADER header{};
  header.cbFix = sizeof header;
  return GpiQueryBitmapParameters(handle, &header) == TRUE;
}

TEST_F(GuiImageLoadTest, EachKindLoadsItsOwnHandleAndMeasuresIt) {
  const LoadCase cases[] = {
      {"icon resource", GUI_IMAGE_ICON, kPointerId, kImageModule, true, 32, 32},
      {"pointer resource", GUI_IMAGE_POINTER, kPointerId, kImageModule, true, 32, 32},
      {"bitmap resource", GUI_IMAGE_BITMAP, kBitmapId, kImageModule, false, 24, 16},
      {"system pointer", GUI_IMAGE_SYSTEM_POINTER, SPTR_ARROW, 0, true, 32, 32},
      {"system icon", GUI_IMAGE_SYSTEM_ICON, SPTR_ICONWARNING, 0, true, 32, 32},
      {"system bitmap", GUI_IMAGE_SYSTEM_BITMAP, SBMP_TREEPLUS, 0, false, 9, 9},
      {"missing pointer resource", GUI_IMAGE_POINTER, kMissingId, kImageModule, true, 0, 0},
      {"missing bitmap resource", GUI_IMAGE_BITMAP, kMissingId, kImageModule, false, 0, 0},
      {"pointer of another module", GUI_IMAGE_POINTER, kPointerId, kImageModule + 1, true, 0, 0},
      {"kind none", GUI_IMAGE_NONE, kPointerId, kImageModule, false, 0, 0},
      {"unknown kind", 7, kPointerId, kImageModule, false, 0, 0},
  };
  for (const LoadCase& c : cases) {
    GuiImage image;
    GuiImageLoad(&image, c.kind, c.id, c.module);
    ASSERT_NE(image.object, nullptr) << c.what;
    EXPECT_EQ(GuiImageKind(&image), c.kind) << c.what;
    const LHANDLE handle = GuiImageHandle(&image);
    EXPECT_EQ(handle != 0, c.width != 0) << c.what;
    if (handle != 0) {
      EXPECT_TRUE(c.pointerHandle ? IsPointer(handle) : IsBitmap(handle)) << c.what;
    }
    const SIZEL size = GuiImageSize(&image);
    EXPECT_EQ(size.cx, c.width) << c.what;
    EXPECT_EQ(size.cy, c.height) << c.what;
    GuiImageDestroy(&image, GUI_DESTROY_REFERENCE);
    if (handle != 0) {
      EXPECT_FALSE(c.pointerHandle ? IsPointer(handle) : IsBitmap(handle)) << c.what << " outlived its image";
    }
  }
}

TEST_F(GuiImageLoadTest, SystemPointersArePrivateCopies) {
  GuiImage image;
  GuiImageLoad(&image, GUI_IMAGE_SYSTEM_POINTER, SPTR_ARROW, 0);
  const HPOINTER shared = WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE);
  EXPECT_NE(GuiImageHandle(&image), shared);
  GuiImageDestroy(&image, GUI_DESTROY_REFERENCE);
  EXPECT_TRUE(IsPointer(shared));
}

TEST_F(GuiImageLoadTest, MonochromePointerMeasuresItsMask) {
  GuiImage image;
  GuiImageLoad(&image, GUI_IMAGE_POINTER, kPointerId, kImageModule);
  POINTERINFO info{};
  ASSERT_TRUE(WinQueryPointerInfo(GuiImageHandle(&image), &info));
  info.hbmColor = 0;
  GuiImage monochrome;
  GuiImageAdopt(&monochrome, GUI_IMAGE_POINTER, WinCreatePointerIndirect(HWND_DESKTOP, &info));
  EXPECT_EQ(GuiImageSize(&monochrome).cx, 32);
  EXPECT_EQ(GuiImageSize(&monochrome).cy, 32);
  GuiImageDestroy(&monochrome, GUI_DESTROY_REFERENCE);
  GuiImageDestroy(&image, GUI_DESTROY_REFERENCE);
}

TEST_F(GuiImageLoadTest, KindsWithoutMeaningNeitherMeasureNorReleaseTheirHandle) {
  GuiImage loaded;
  GuiImageLoad(&loaded, GUI_IMAGE_BITMAP, kBitmapId, kImageModule);
  const LHANDLE bitmap = GuiImageHandle(&loaded);
  for (const ULONG kind : {GUI_IMAGE_NONE, ULONG{7}, ULONG{0xFFFFFFFF}}) {
    GuiImage adopted;
    GuiImageAdopt(&adopted, kind, bitmap);
    EXPECT_NE(adopted.object, loaded.object) << kind;
    EXPECT_EQ(GuiImageSize(&adopted).cx, 0) << kind;
    EXPECT_EQ(GuiImageSize(&adopted).cy, 0) << kind;
    GuiImageDestroy(&adopted, GUI_DESTROY_REFERENCE);
    EXPECT_TRUE(IsBitmap(bitmap)) << kind;
  }
  GuiImageDestroy(&loaded, GUI_DESTROY_REFERENCE);
}

}  // namespace
}  // namespace drawing_test
