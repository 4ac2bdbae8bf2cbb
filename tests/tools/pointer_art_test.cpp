// The pointer-art converter: the file's headers, masks and colour bits, its errors, and the tool.
#include <gtest/gtest.h>

#include <cstring>

#include "bitmap_file_writer.h"
#include "pm_bitmap.h"
#include "pointer_art.h"
#include "tools_test_support.h"

namespace {

// Packed file-header fields are copied before comparing: a test macro would bind a reference to them.
template <typename T>
T Value(T v) {
  return v;
}

using namespace kestrova::pointer_art;

template <typename T>
T ReadAt(const std::vector<uint8_t>& bytes, size_t offset) {
  T value{};
  EXPECT_LE(offset + sizeof(T), bytes.size());
  if (offset + sizeof(T) <= bytes.size()) std::memcpy(&value, bytes.data() + offset, sizeof(T));
  return value;
}

// The bit of pixel (x, row from the top) in 1-bpp bottom-up rows, and the nibble in 4-bpp rows.
int MaskBit(const std::vector<uint8_t>& bytes, size_t offBits, uint32_t height, uint32_t x, uint32_t rowFromTop) {
  const uint32_t rowBytes = kestrova::bitmap_file::RowBytes(32, 1);
  const uint8_t b = bytes[offBits + (height - 1 - rowFromTop) * rowBytes + x / 8];
  return (b >> (7 - x % 8)) & 1;
}

int Nibble(const std::vector<uint8_t>& bytes, size_t offBits, uint32_t height, uint32_t x, uint32_t rowFromTop) {
  const uint32_t rowBytes = kestrova::bitmap_file::RowBytes(32, 4);
  const uint8_t b = bytes[offBits + (height - 1 - rowFromTop) * rowBytes + x / 2];
  return x % 2 == 0 ? b >> 4 : b & 0x0F;
}

// A 32 x 32 icon: a black top row with a white pixel at its right, a transparent left column below
// it, an inverted pixel, and the default palette.
std::string IconArt() {
  std::string art = "# test icon\n\npointer-art\nhotspot 16 16\nimage\n";
  art += std::string(31, '0') + "F\n";
  for (int row = 1; row < 32; ++row) art += "." + std::string(30, 'C') + (row == 5 ? "~" : "9") + "\n";
  return art;
}

TEST(PointerArt, WritesAColourIconOfTwoBitmaps) {
  const std::vector<uint8_t> file = WritePointerFile(ParsePointerArt(IconArt()));
  ASSERT_EQ(file.size(), 92u + 8 + 78 + 64 + 4 * 64 + 16 * 32);
  const auto array = ReadAt<BITMAPARRAYFILEHEADER2>(file, 0);
  EXPECT_EQ(Value(array.usType), BFT_BITMAPARRAY);
  EXPECT_EQ(Value(array.cbSize), sizeof(BITMAPARRAYFILEHEADER2));
  EXPECT_EQ(Value(array.offNext), 0u);
  const BITMAPFILEHEADER2 mask = array.bfh2;
  EXPECT_EQ(Value(mask.usType), BFT_COLORICON);
  EXPECT_EQ(Value(mask.cbSize), sizeof(BITMAPFILEHEADER2));
  EXPECT_EQ(Value(mask.xHotspot), 16);
  EXPECT_EQ(Value(mask.yHotspot), 16);
  EXPECT_EQ(Value(mask.bmp2.cbFix), 64u);
  EXPECT_EQ(Value(mask.bmp2.cx), 32u);
  EXPECT_EQ(Value(mask.bmp2.cy), 64u);
  EXPECT_EQ(Value(mask.bmp2.cBitCount), 1);
  EXPECT_EQ(Value(mask.bmp2.cbImage), 256u);
  // The second header follows the first one's size and its two-colour table.
  const auto colour = ReadAt<BITMAPFILEHEADER2>(file, 14 + mask.cbSize + 2 * 4);
  EXPECT_EQ(Value(colour.usType), BFT_COLORICON);
  EXPECT_EQ(Value(colour.bmp2.cx), 32u);
  EXPECT_EQ(Value(colour.bmp2.cy), 32u);
  EXPECT_EQ(Value(colour.bmp2.cBitCount), 4);
  EXPECT_EQ(Value(colour.offBits), mask.offBits + 256);
  const auto white = ReadAt<RGB2>(file, 14 + mask.cbSize + 8 + colour.cbSize + 15 * 4);
  EXPECT_EQ((std::vector<int>{white.bRed, white.bGreen, white.bBlue}), (std::vector<int>{255, 255, 255}));
}

TEST(PointerArt, MasksAndColourBitsFollowThePixels) {
  const std::vector<uint8_t> file = WritePointerFile(ParsePointerArt(IconArt()));
  const auto mask = ReadAt<BITMAPARRAYFILEHEADER2>(file, 0).bfh2;
  const auto colour = ReadAt<BITMAPFILEHEADER2>(file, 14 + mask.cbSize + 8);
  const struct {
    uint32_t x, row;
    int andBit, xorBit, index;
  } pixels[] = {
      {0, 0, 0, 0, 0},    // black
      {31, 0, 0, 0, 15},  // white
      {0, 1, 1, 0, 0},    // transparent: AND 1, XOR 0, colour 0
      {31, 5, 1, 1, 0},   // inverted: AND 1, XOR 1
      {10, 9, 0, 0, 12},  // red
      {31, 6, 0, 0, 9},
  };
  for (const auto& p : pixels) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.row));
    EXPECT_EQ(MaskBit(file, mask.offBits, 64, p.x, p.row), p.andBit);       // upper half: AND
    EXPECT_EQ(MaskBit(file, mask.offBits, 64, p.x, 32 + p.row), p.xorBit);  // lower half: XOR
    EXPECT_EQ(Nibble(file, colour.offBits, 32, p.x, p.row), p.index);
  }
}

TEST(PointerArt, MarkerSetsTheHotSpotAndPaintsItsColour) {
  const PointerArt art = ParsePointerArt(
      "pointer-art\nkind colour-pointer\ncolour k 000000\ncolour w FFFFFF\nhotspot-marker * w\n"
      "transparent -\ninverted x\nimage\nkkk\nk*-\nxkk\n");
  EXPECT_TRUE(art.pointer);
  EXPECT_EQ(art.hotX, 1);
  EXPECT_EQ(art.hotY, 1);  // counted from the bottom row
  EXPECT_EQ(art.pixels, (std::vector<int>{0, 0, 0, 0, 1, kTransparent, kInverted, 0, 0}));
  EXPECT_EQ(art.palette.size(), 16u);
  EXPECT_EQ(art.palette[1], 0xFFFFFFu);
  const std::vector<uint8_t> file = WritePointerFile(art);
  EXPECT_EQ(ReadAt<BITMAPARRAYFILEHEADER2>(file, 0).bfh2.usType, BFT_COLORPOINTER);
}

TEST(PointerArt, ErrorsNameTheLine) {
  const struct {
    const char* text;
    int line;
    const char* message;
  } cases[] = {
      {"# x\nimage\n", 2, "the first line must be 'pointer-art'"},
      {"pointer-art\nkind mono\nimage\n0\n", 2, "unknown kind 'mono' (colour-icon or colour-pointer)"},
      {"pointer-art\nimage\n00\n0\n", 4, "row is 1 pixels wide, not 2"},
      {"pointer-art\nimage\n0Z\n", 3, "unknown colour 'Z'"},
      {"pointer-art\nhotspot 2 0\nimage\n00\n", 2, "the hot spot lies outside the image"},
      {"pointer-art\nhotspot-marker @ 0\nimage\n00\n", 2, "the hot spot marker is not in the image"},
      {"pointer-art\nhotspot-marker @ 0\nimage\n@@\n", 4, "a second hot spot marker"},
      {"pointer-art\ncolour a 12345\nimage\na\n", 2, "a colour is six hexadecimal digits RRGGBB, not '12345'"},
      {"pointer-art\ncolour a 000000\ncolour a 111111\nimage\na\n", 3, "colour 'a' defined twice"},
      {"pointer-art\ntransparent 0\nimage\n0\n", 3, "'0' is also a colour key"},
      {"pointer-art\nimage\n\n", 2, "the image has no rows"},
      {"pointer-art\n", 1, "no 'image' line"},
  };
  for (const auto& c : cases) {
    try {
      ParsePointerArt(c.text);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const ArtError& e) {
      EXPECT_EQ(e.line(), c.line) << c.text;
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(PointerArt, ToolWritesTheFileOrNamesTheError) {
  kestrova::test::ScratchDir dir;
  const std::string art = dir.Write("good.art", IconArt());
  auto result = kestrova::test::RunTool(KESTROVA_POINTER_ART_TOOL, {art, "-o", dir.Path("good.ptr")});
  EXPECT_EQ(result.exitCode, 0) << result.output;
  const std::string written = dir.Read("good.ptr");
  const std::vector<uint8_t> expected = WritePointerFile(ParsePointerArt(IconArt()));
  EXPECT_EQ(std::vector<uint8_t>(written.begin(), written.end()), expected);

  const std::string bad = dir.Write("bad.art", "pointer-art\nimage\n0Z\n");
  result = kestrova::test::RunTool(KESTROVA_POINTER_ART_TOOL, {bad, "-o", dir.Path("bad.ptr")});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.output, bad + ":3: unknown colour 'Z'\n");
  EXPECT_FALSE(std::filesystem::exists(dir.Path("bad.ptr")));
}

// The fixture writer itself: the 12-byte form, and an array whose entries chain to each other.
TEST(PointerArtBitmapFile, WritesShortHeadersAndChainedArrays) {
  using namespace kestrova::bitmap_file;
  FileImage small;
  small.bitmaps.push_back({3, 2, 8, {0x112233}, PackPixels(3, 2, 8, {0, 1, 2, 3, 4, 5})});
  const std::vector<uint8_t> bmp = WriteBitmapFile(small, HeaderForm::Short12);
  const auto header = ReadAt<BITMAPFILEHEADER>(bmp, 0);
  EXPECT_EQ(Value(header.usType), BFT_BMAP);
  EXPECT_EQ(Value(header.cbSize), 26u);
  EXPECT_EQ(Value(header.bmp.cbFix), 12u);
  EXPECT_EQ(Value(header.offBits), 26u + 256 * 3);
  EXPECT_EQ(bmp.size(), header.offBits + 2 * 4);
  const auto first = ReadAt<RGB>(bmp, 26);
  EXPECT_EQ((std::vector<int>{first.bRed, first.bGreen, first.bBlue}), (std::vector<int>{0x11, 0x22, 0x33}));
  // Bottom-up rows: the file's first row is the image's last.
  EXPECT_EQ((std::vector<int>{bmp[header.offBits], bmp[header.offBits + 4]}), (std::vector<int>{3, 0}));

  FileImage vga = small;
  vga.cxDisplay = 640;
  vga.cyDisplay = 480;
  const std::vector<uint8_t> array = WriteBitmapArrayFile({small, vga}, HeaderForm::Long64);
  const auto entry0 = ReadAt<BITMAPARRAYFILEHEADER2>(array, 0);
  ASSERT_NE(Value(entry0.offNext), 0u);
  const auto entry1 = ReadAt<BITMAPARRAYFILEHEADER2>(array, entry0.offNext);
  EXPECT_EQ(Value(entry1.usType), BFT_BITMAPARRAY);
  EXPECT_EQ(Value(entry1.offNext), 0u);
  EXPECT_EQ(Value(entry1.cxDisplay), 640);
  EXPECT_EQ(Value(entry1.bfh2.offBits), entry0.bfh2.offBits + 8);
  EXPECT_EQ(array.size(), entry1.bfh2.offBits + 8);
}

}  // namespace
