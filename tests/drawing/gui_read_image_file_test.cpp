// GuiReadImageFile and GuiImageFromFile: each file type gives its kind and handle, a bitmap array gives
// the entry for the screen (1024 x 768 here) or the first, and a malformed file gives no image without
// reading outside the file.
#include <array>
#include <cstddef>
#include <functional>

#include "image_test_support.h"
#include "pm_bitmap.h"
#include "pm_pointer.h"

namespace drawing_test {
namespace {

using GuiReadImageFileTest = ImageTest;
using Bytes = std::vector<uint8_t>;

constexpr ULONG kUntouched = 77;  // the kind passed in, which an unrecognised file leaves as it was

// Fields of the first file header of a file, by header form.
constexpr size_t kCbSize = offsetof(BITMAPFILEHEADER2, cbSize);
constexpr size_t kOffBits = offsetof(BITMAPFILEHEADER2, offBits);
constexpr size_t kInfo = offsetof(BITMAPFILEHEADER2, bmp2);
constexpr size_t kCx2 = kInfo + offsetof(BITMAPINFOHEADER2, cx);
constexpr size_t kCy2 = kInfo + offsetof(BITMAPINFOHEADER2, cy);
constexpr size_t kPlanes2 = kInfo + offsetof(BITMAPINFOHEADER2, cPlanes);
constexpr size_t kBitCount2 = kInfo + offsetof(BITMAPINFOHEADER2, cBitCount);
constexpr size_t kImageSize2 = kInfo + offsetof(BITMAPINFOHEADER2, cbImage);
constexpr size_t kBitCount = offsetof(BITMAPFILEHEADER, bmp) + offsetof(BITMAPINFOHEADER, cBitCount);
// The second file header of an icon or pointer with the 64-byte header: behind the mask's two colours.
constexpr size_t kSecondHeader = sizeof(BITMAPFILEHEADER2) + 2 * sizeof(RGB2);
constexpr size_t kOffNext = offsetof(BITMAPARRAYFILEHEADER2, offNext);

Bytes File(uint16_t type, uint32_t width, uint32_t height, uint16_t bitCount, bf::HeaderForm form) {
  return bf::WriteBitmapFile(Image(type, width, height, bitCount), form);
}

Bytes Long(uint16_t type, uint16_t bitCount = 4) { return File(type, 6, 5, bitCount, bf::HeaderForm::Long64); }

Bytes Edited(Bytes bytes, const std::function<void(Bytes&)>& edit) {
  edit(bytes);
  return bytes;
}

Bytes Truncated(Bytes bytes, size_t size) {
  bytes.resize(size);
  return bytes;
}

// An array of entries of the given sides, each meant for the display size given with it.
Bytes Array(const std::vector<std::array<uint16_t, 3>>& entries) {
  std::vector<bf::FileImage> images;
  for (const auto& [side, cxDisplay, cyDisplay] : entries) {
    bf::FileImage image = Image(BFT_COLORICON, side, side);
    image.cxDisplay = cxDisplay;
    image.cyDisplay = cyDisplay;
    images.push_back(image);
  }
  return bf::WriteBitmapArrayFile(images, bf::HeaderForm::Long64);
}

struct Read {
  LHANDLE handle = 0;
  ULONG kind = kUntouched;
};

class ImageFileTest : public GuiReadImageFileTest {
 protected:
  Read ReadBytes(const Bytes& bytes) {
    Read read;
    read.handle = GuiReadImageFile(WriteFile(bytes).c_str(), &read.kind);
    return read;
  }
  // The size of a bitmap, or of a pointer's colour bitmap, handed to an image object that destroys it.
  SIZEL SizeOf(const Read& read) {
    GuiImage image;
    GuiImageAdopt(&image, read.kind, read.handle);
    const SIZEL size = GuiImageSize(&image);
    GuiImageDestroy(&image, GUI_DESTROY_REFERENCE);
    return size;
  }
};

using GuiImageFileTypesTest = ImageFileTest;
using GuiImageFileArrayTest = ImageFileTest;
using GuiImageFileRefusedTest = ImageFileTest;

TEST_F(GuiImageFileTypesTest, EachTypeGivesItsKindAndPels) {
  struct Case {
    const char* what;
    Bytes bytes;
    ULONG kind;
    ULONG pointerFlag;  // for pointer kinds
    uint32_t pel;       // of the bitmap or the colour bitmap: red, or 1 bits where it is monochrome
  };
  constexpr uint32_t kRed = 0xFF0000, kOne = 0xFFFFFF;
  const Case cases[] = {
      {"BM, 12-byte header, 1 bit", File(BFT_BMAP, 6, 5, 1, bf::HeaderForm::Short12), GUI_IMAGE_BITMAP, 0, kOne},
      {"BM, 64-byte header, 4 bits", Long(BFT_BMAP, 4), GUI_IMAGE_BITMAP, 0, kRed},
      {"BM, 64-byte header, 8 bits", Long(BFT_BMAP, 8), GUI_IMAGE_BITMAP, 0, kRed},
      {"BM, 12-byte header, 24 bits", File(BFT_BMAP, 6, 5, 24, bf::HeaderForm::Short12), GUI_IMAGE_BITMAP, 0, kRed},
      {"IC", Long(BFT_ICON, 1), GUI_IMAGE_ICON, FALSE, kOne},
      {"CI, 12-byte header", File(BFT_COLORICON, 6, 5, 4, bf::HeaderForm::Short12), GUI_IMAGE_ICON, FALSE, kRed},
      {"PT", Long(BFT_POINTER, 1), GUI_IMAGE_POINTER, TRUE, kOne},
      {"CP", Long(BFT_COLORPOINTER, 8), GUI_IMAGE_POINTER, FALSE, kRed},
      {"CP, 24 bits", Long(BFT_COLORPOINTER, 24), GUI_IMAGE_POINTER, FALSE, kRed},
  };
  for (const Case& c : cases) {
    const Read read = ReadBytes(c.bytes);
    ASSERT_NE(read.handle, 0u) << c.what;
    EXPECT_EQ(read.kind, c.kind) << c.what;
    HBITMAP pels = read.handle;
    if (c.kind != GUI_IMAGE_BITMAP) {
      POINTERINFO info{};
      ASSERT_TRUE(WinQueryPointerInfo(read.handle, &info)) << c.what;
      EXPECT_EQ(info.fPointer, c.pointerFlag) << c.what;
      EXPECT_EQ(info.xHotspot, 0) << c.what;
      pels = info.hbmColor;
    }
    EXPECT_EQ(Pels(pels), std::vector<uint32_t>(30, c.pel)) << c.what;
    const SIZEL size = SizeOf(read);
    EXPECT_EQ(size.cx, 6) << c.what;
    EXPECT_EQ(size.cy, 5) << c.what;
  }
}

TEST_F(GuiImageFileTypesTest, ImageFromFileKeepsTheKindAndHandle) {
  GuiImage image, none, unknown;
  GuiString name;
  GuiStrFromText(&name, WriteFile(Long(BFT_COLORPOINTER)).c_str());
  GuiImageFromFile(&image, &name);
  EXPECT_EQ(GuiImageKind(&image), GUI_IMAGE_POINTER);
  EXPECT_NE(GuiImageHandle(&image), 0u);
  GuiStrDestroy(&name, GUI_DESTROY_TEXT);
  GuiImageFromFile(&none, &name);
  EXPECT_EQ(none.object, nullptr) << "a missing name makes no object";
  GuiImageFromFile(&unknown, WriteFile(Edited(Long(BFT_BMAP), [](Bytes& b) { PutU16(b, 0, 0x5958); })).c_str());
  ASSERT_NE(unknown.object, nullptr);
  EXPECT_EQ(GuiImageKind(&unknown), GUI_IMAGE_NONE);
  EXPECT_EQ(GuiImageHandle(&unknown), 0u);
  GuiImageDestroy(&image, GUI_DESTROY_REFERENCE);
  GuiImageDestroy(&unknown, GUI_DESTROY_REFERENCE);
}

TEST_F(GuiImageFileArrayTest, ChoosesTheEntryForTheScreenOrTheFirst) {
  struct Case {
    const char* what;
    Bytes bytes;
    LONG side;
  };
  const Case cases[] = {
      {"second entry for this screen", Array({{32, 640, 480}, {40, 1024, 768}}), 40},
      {"first of two for this screen", Array({{20, 1024, 768}, {40, 1024, 768}}), 20},
      {"no entry for this screen", Array({{32, 640, 480}, {40, 800, 600}, {16, 1024, 600}}), 32},
      {"device-independent entries only", Array({{16, 0, 0}, {20, 0, 0}}), 16},
      {"one entry", Array({{16, 1024, 768}}), 16},
  };
  for (const Case& c : cases) {
    const Read read = ReadBytes(c.bytes);
    ASSERT_NE(read.handle, 0u) << c.what;
    EXPECT_EQ(read.kind, GUI_IMAGE_ICON) << c.what;
    EXPECT_EQ(SizeOf(read).cx, c.side) << c.what;
  }
}

TEST_F(GuiImageFileRefusedTest, MalformedFilesGiveNoImage) {
  const Bytes bitmap = Long(BFT_BMAP);
  const Bytes pointer = Long(BFT_COLORPOINTER);
  const Bytes array = Array({{16, 640, 480}, {20, 800, 600}, {24, 640, 400}});
  const uint32_t second = GetU32(array, kOffNext);
  const uint32_t third = GetU32(array, second + kOffNext);
  struct Case {
    const char* what;
    Bytes bytes;
    ULONG kind;  // after the read
  };
  const Case cases[] = {
      {"25 bytes", Truncated(File(BFT_BMAP, 6, 5, 24, bf::HeaderForm::Short12), 25), kUntouched},
      {"unknown type", Edited(bitmap, [](Bytes& b) { PutU16(b, 0, 0x5958); }), kUntouched},
      {"headers only", Truncated(bitmap, sizeof(BITMAPFILEHEADER2) + 16 * sizeof(RGB2)), GUI_IMAGE_BITMAP},
      {"last byte of the bits cut off", Truncated(bitmap, bitmap.size() - 1), GUI_IMAGE_BITMAP},
      {"image size 0 and bits cut off",
       Truncated(Edited(bitmap, [](Bytes& b) { PutU32(b, kImageSize2, 0); }), bitmap.size() - 1), GUI_IMAGE_BITMAP},
      {"image size beyond the file",
       Edited(bitmap, [](Bytes& b) { PutU32(b, kImageSize2, static_cast<uint32_t>(b.size())); }), GUI_IMAGE_BITMAP},
      {"bits offset at the end", Edited(bitmap, [](Bytes& b) { PutU32(b, kOffBits, static_cast<uint32_t>(b.size())); }),
       GUI_IMAGE_BITMAP},
      {"bits offset far beyond the file", Edited(bitmap, [](Bytes& b) { PutU32(b, kOffBits, 0xFFFFFFF0); }),
       GUI_IMAGE_BITMAP},
      {"width beyond any file", Edited(bitmap, [](Bytes& b) { PutU32(b, kCx2, 0xFFFFFFFF); }), GUI_IMAGE_BITMAP},
      {"height beyond any file", Edited(bitmap, [](Bytes& b) { PutU32(b, kCy2, 0xFFFFFFFF); }), GUI_IMAGE_BITMAP},
      {"32 bits per pel", Edited(bitmap, [](Bytes& b) { PutU16(b, kBitCount2, 32); }), GUI_IMAGE_BITMAP},
      {"64 bits per pel", Edited(bitmap, [](Bytes& b) { PutU16(b, kBitCount2, 64); }), GUI_IMAGE_BITMAP},
      {"2 planes", Edited(bitmap, [](Bytes& b) { PutU16(b, kPlanes2, 2); }), GUI_IMAGE_BITMAP},
      {"information header of 65 bytes", Edited(bitmap, [](Bytes& b) { PutU32(b, kInfo, 65); }), GUI_IMAGE_BITMAP},
      {"colour table of 8 bits in a 1-bit file",
       Edited(File(BFT_BMAP, 6, 5, 1, bf::HeaderForm::Short12), [](Bytes& b) { PutU16(b, kBitCount, 8); }),
       GUI_IMAGE_BITMAP},
      {"second header beyond the file", Edited(pointer, [](Bytes& b) { PutU32(b, kCbSize, 0xFFFFFF00); }),
       GUI_IMAGE_POINTER},
      {"colour bitmap of a depth the system refuses",
       Edited(pointer, [](Bytes& b) { PutU16(b, kSecondHeader + kBitCount2, 3); }), GUI_IMAGE_POINTER},
      {"colour bitmap's bits beyond the file",
       Edited(pointer, [](Bytes& b) { PutU32(b, kSecondHeader + kOffBits, 0xFFFFFF00); }), GUI_IMAGE_POINTER},
      {"array entry pointing at itself", Edited(array, [=](Bytes& b) { PutU32(b, second + kOffNext, second); }),
       kUntouched},
      {"array entries in a loop", Edited(array, [=](Bytes& b) { PutU32(b, third + kOffNext, second); }), kUntouched},
      {"array entry pointing beyond the file",
       Edited(array, [](Bytes& b) { PutU32(b, kOffNext, static_cast<uint32_t>(b.size()) - 4); }), kUntouched},
  };
  for (const Case& c : cases) {
    const Read read = ReadBytes(c.bytes);
    EXPECT_EQ(read.handle, 0u) << c.what;
    EXPECT_EQ(read.kind, c.kind) << c.what;
  }
}

TEST_F(GuiImageFileRefusedTest, NoFileNoImage) {
  ULONG kind = kUntouched;
  EXPECT_EQ(GuiReadImageFile(nullptr, &kind), 0u);
  EXPECT_EQ(GuiReadImageFile((WriteFile({}) + ".missing").c_str(), &kind), 0u);
  EXPECT_EQ(kind, kUntouched);
  GuiImage image;
  GuiImageFromFile(&image, static_cast<const char*>(nullptr));
  EXPECT_EQ(image.object, nullptr);
}

}  // namespace
}  // namespace drawing_test
