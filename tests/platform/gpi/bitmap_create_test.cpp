// Bitmaps created from every depth and both header forms, queried back, and the failures.
#include <string>
#include <tuple>

#include "bitmap_fixture.h"

namespace pm::gpi::test {
namespace {

using PlatformBitmapTest = BitmapFixture;

constexpr uint32_t kA = 0x112233, kB = 0xAABBCC, kC = 0xFF0000, kD = 0x00FF00;

// A 3 x 2 image: rows are 4-byte padded and bottom row first. The 1-bit image is B A B / A B B,
// the others C B D / D A C, with the table A B C D.
std::vector<BYTE> Bits(USHORT bitCount) {
  switch (bitCount) {
    case 1: return {0xA0, 0, 0, 0, 0x60, 0, 0, 0};
    case 4: return {0x21, 0x30, 0, 0, 0x30, 0x20, 0, 0};
    case 8: return {2, 1, 3, 0, 3, 0, 2, 0};
    default:
      return {0x00, 0x00, 0xFF, 0xCC, 0xBB, 0xAA, 0x00, 0xFF, 0x00, 0, 0, 0,
              0x00, 0xFF, 0x00, 0x33, 0x22, 0x11, 0x00, 0x00, 0xFF, 0, 0, 0};
  }
}

std::vector<uint32_t> TableFor(USHORT bitCount, ULONG entries) {
  if (bitCount == 24) return {};
  std::vector<uint32_t> table{kA, kB, kC, kD};
  table.resize(entries, 0x777777);
  return table;
}

struct DecodeCase {
  ULONG cbFix;
  USHORT bitCount;
  ULONG coloursUsed;  // 0: the full table
};

void PrintTo(const DecodeCase& c, std::ostream* out) {
  *out << c.cbFix << "-byte header, " << c.bitCount << " bits, " << c.coloursUsed << " colours used";
}

class PlatformBitmapDecodeTest : public BitmapFixture, public ::testing::WithParamInterface<DecodeCase> {};

TEST_P(PlatformBitmapDecodeTest, DecodesToTheTableColours) {
  const DecodeCase c = GetParam();
  const ULONG entries = c.bitCount == 24 ? 0 : c.coloursUsed ? c.coloursUsed : 1u << c.bitCount;
  const std::vector<BYTE> data = InfoBytes(c.cbFix, 3, 2, c.bitCount, TableFor(c.bitCount, entries), c.coloursUsed);
  // The new bitmap is 24 bits deep, so every depth shows its colours.
  const std::vector<BYTE> format = InfoBytes(16, 3, 2, 24);
  const HBITMAP hbm = GpiCreateBitmap(hps, reinterpret_cast<const BITMAPINFOHEADER2*>(format.data()), CBM_INIT,
                                      Bits(c.bitCount).data(), reinterpret_cast<const BITMAPINFO2*>(data.data()));
  ASSERT_NE(hbm, 0u);
  if (c.bitCount == 1) {
    EXPECT_EQ(Row(hbm, 0), (std::vector<uint32_t>{kB, kA, kB}));
    EXPECT_EQ(Row(hbm, 1), (std::vector<uint32_t>{kA, kB, kB}));
  } else {
    EXPECT_EQ(Row(hbm, 0), (std::vector<uint32_t>{kC, kB, kD}));
    EXPECT_EQ(Row(hbm, 1), (std::vector<uint32_t>{kD, kA, kC}));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryDepthAndForm, PlatformBitmapDecodeTest,
                         ::testing::Values(DecodeCase{12, 1, 0}, DecodeCase{12, 4, 0}, DecodeCase{12, 8, 0},
                                           DecodeCase{12, 24, 0}, DecodeCase{64, 1, 0}, DecodeCase{64, 4, 0},
                                           DecodeCase{64, 8, 0}, DecodeCase{64, 24, 0}, DecodeCase{16, 4, 0},
                                           DecodeCase{16, 8, 0}, DecodeCase{40, 8, 4}, DecodeCase{64, 4, 4}),
                         [](const auto& info) {
                           const DecodeCase& c = info.param;
                           return "Header" + std::to_string(c.cbFix) + "Bits" + std::to_string(c.bitCount) +
                                  (c.coloursUsed ? "Colours" + std::to_string(c.coloursUsed) : std::string());
                         });

// What GpiQueryBitmapBits gives back at the bitmap's own depth is what it was made from: the
// copy of a bitmap made through the bits (as an image copy does) is exact.
TEST_F(PlatformBitmapTest, BitsQueriedAtTheOwnDepthGiveBackTheDataAndTable) {
  for (USHORT bitCount : {USHORT(4), USHORT(8), USHORT(24)}) {
    SCOPED_TRACE(bitCount);
    const std::vector<BYTE> info =
        InfoBytes(64, 3, 2, bitCount, TableFor(bitCount, bitCount == 24 ? 0 : 1u << bitCount));
    const HBITMAP hbm = Create(info, Bits(bitCount));
    ASSERT_NE(hbm, 0u);
    ASSERT_EQ(GpiSetBitmap(hps, hbm), 0u);
    std::vector<BYTE> query = InfoBytes(64, 0, 0, bitCount, TableFor(bitCount, bitCount == 24 ? 0 : 1u << bitCount));
    std::fill(query.begin() + 64, query.end(), 0xEE);
    std::vector<BYTE> bits(Bits(bitCount).size(), 0xEE);
    EXPECT_EQ(GpiQueryBitmapBits(hps, 0, 2, bits.data(), reinterpret_cast<PBITMAPINFO2>(query.data())), 2);
    EXPECT_EQ(bits, Bits(bitCount));
    EXPECT_EQ(query, info);
    EXPECT_EQ(GpiSetBitmap(hps, 0), hbm);
  }
}

TEST_F(PlatformBitmapTest, ScanLinesCanBeQueriedFromTheMiddleAndAtAnotherDepth) {
  const HBITMAP hbm = Create(InfoBytes(12, 3, 2, 8, TableFor(8, 256)), Bits(8));
  ASSERT_EQ(GpiSetBitmap(hps, hbm), 0u);
  std::vector<BYTE> query = InfoBytes(16, 0, 0, 24);
  std::vector<BYTE> row(12, 0xEE);
  EXPECT_EQ(GpiQueryBitmapBits(hps, 1, 5, row.data(), reinterpret_cast<PBITMAPINFO2>(query.data())), 1);
  const std::vector<BYTE> expected = Bits(24);
  EXPECT_EQ(row, std::vector<BYTE>(expected.begin() + 12, expected.end()));
  EXPECT_EQ(GpiQueryBitmapBits(hps, -1, 1, row.data(), reinterpret_cast<PBITMAPINFO2>(query.data())), GPI_ALTERROR);
}

TEST_F(PlatformBitmapTest, QueriesGiveBackTheFormatCreated) {
  const HBITMAP hbm = Create(InfoBytes(64, 3, 2, 4, TableFor(4, 16)), Bits(4));
  ASSERT_NE(hbm, 0u);
  BITMAPINFOHEADER params{};
  ASSERT_TRUE(GpiQueryBitmapParameters(hbm, &params));
  EXPECT_EQ(std::make_tuple(ULONG(params.cbFix), USHORT(params.cx), USHORT(params.cy), USHORT(params.cPlanes),
                            USHORT(params.cBitCount)),
            std::make_tuple(12u, USHORT(3), USHORT(2), USHORT(1), USHORT(4)));

  BITMAPINFOHEADER2 full{};
  full.cbFix = sizeof full;
  ASSERT_TRUE(GpiQueryBitmapInfoHeader(hbm, &full));
  EXPECT_EQ(std::make_tuple(ULONG(full.cx), ULONG(full.cy), USHORT(full.cBitCount), ULONG(full.cbImage)),
            std::make_tuple(3u, 2u, USHORT(4), 8u));

  BITMAPINFOHEADER2 shortened{};
  std::memset(&shortened, 0xEE, sizeof shortened);
  shortened.cbFix = 16;
  ASSERT_TRUE(GpiQueryBitmapInfoHeader(hbm, &shortened));
  EXPECT_EQ(ULONG(shortened.cx), 3u);
  EXPECT_EQ(ULONG(shortened.ulCompression), 0xEEEEEEEEu) << "nothing is written beyond cbFix";
}

TEST_F(PlatformBitmapTest, TheScreenFormatComesFirst) {
  LONG formats[8] = {};
  ASSERT_TRUE(GpiQueryDeviceBitmapFormats(hps, 8, formats));
  EXPECT_EQ(formats[0], 1);
  EXPECT_EQ(formats[1], 24);
  EXPECT_EQ(formats[2], 1);
  EXPECT_EQ(formats[3], 1);
}

TEST_F(PlatformBitmapTest, BadFormatsAndHandlesFail) {
  struct Bad {
    const char* what;
    std::vector<BYTE> info;
  };
  std::vector<Bad> bad{{"cbFix 13", InfoBytes(13, 3, 2, 8)},
                       {"cbFix 65", InfoBytes(65, 3, 2, 8)},
                       {"2 bits per pel", InfoBytes(64, 3, 2, 2)},
                       {"zero width", InfoBytes(64, 0, 2, 8)}};
  Bad compressed{"compressed", InfoBytes(64, 3, 2, 8)};
  compressed.info[16] = BYTE(BCA_RLE8);
  bad.push_back(compressed);
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.what);
    std::vector<BYTE> data = b.info;
    data.resize(data.size() + 1024, 0);
    EXPECT_EQ(Create(data, std::vector<BYTE>(64, 0)), 0u);
    EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab())), PMERR_INVALID_INFO_TABLE);
  }

  const std::vector<BYTE> info = InfoBytes(64, 3, 2, 24);
  auto header = reinterpret_cast<const BITMAPINFOHEADER2*>(info.data());
  EXPECT_EQ(GpiCreateBitmap(hps, header, CBM_INIT, nullptr, reinterpret_cast<const BITMAPINFO2*>(info.data())), 0u);
  EXPECT_EQ(GpiCreateBitmap(0x6FFF0001, header, 0, nullptr, nullptr), 0u);

  const HBITMAP hbm = GpiCreateBitmap(hps, header, 0, nullptr, nullptr);
  ASSERT_TRUE(GpiDeleteBitmap(hbm));
  EXPECT_FALSE(GpiDeleteBitmap(hbm)) << "a deleted handle never validates again";
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab())), PMERR_INVALID_HBITMAP);
  BITMAPINFOHEADER params{};
  EXPECT_FALSE(GpiQueryBitmapParameters(hbm, &params));
}

TEST_F(PlatformBitmapTest, SelectionRules) {
  const std::vector<BYTE> info = InfoBytes(64, 4, 4, 24);
  auto header = reinterpret_cast<const BITMAPINFOHEADER2*>(info.data());
  const HBITMAP first = GpiCreateBitmap(hps, header, 0, nullptr, nullptr);
  const HBITMAP second = GpiCreateBitmap(hps, header, 0, nullptr, nullptr);

  EXPECT_EQ(GpiSetBitmap(hps, first), 0u);
  EXPECT_FALSE(GpiDeleteBitmap(first)) << "a selected bitmap stays";
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab())), PMERR_BITMAP_IS_SELECTED);
  EXPECT_EQ(GpiSetBitmap(hps, second), first) << "selecting returns the previous bitmap";

  // A second memory PS cannot take a bitmap that the first one holds.
  const HDC dc = DevOpenDC(hab(), OD_MEMORY, "*", 0, nullptr, 0);
  SIZEL size{4, 4};
  const HPS other = GpiCreatePS(hab(), dc, &size, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
  EXPECT_EQ(GpiSetBitmap(other, second), HBM_ERROR);
  EXPECT_EQ(GpiSetBitmap(other, first), 0u);
  GpiSetBitmap(other, 0);
  GpiDestroyPS(other);
  DevCloseDC(dc);

  // A window's PS has no memory device context.
  const HPS screen = WinGetScreenPS(HWND_DESKTOP);
  EXPECT_EQ(GpiSetBitmap(screen, first), HBM_ERROR);
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab())), PMERR_NOT_MEMORY_PS);
  WinReleasePS(screen);

  EXPECT_EQ(GpiSetBitmap(hps, 0), second);
  EXPECT_TRUE(GpiDeleteBitmap(first));
  EXPECT_TRUE(GpiDeleteBitmap(second));
}

// Drawing into the PS reaches the selected bitmap's pels.
TEST_F(PlatformBitmapTest, ASelectedBitmapIsThePsTarget) {
  const HBITMAP hbm = Target(4, 3, 0xFFFFFF);
  const RECTL box{1, 1, 3, 2};
  ASSERT_TRUE(WinFillRect(hps, &box, 0x123456));
  EXPECT_EQ(Row(hbm, 0), (std::vector<uint32_t>(4, 0xFFFFFF)));
  EXPECT_EQ(Row(hbm, 1), (std::vector<uint32_t>{0xFFFFFF, 0x123456, 0x123456, 0xFFFFFF}));
}

}  // namespace
}  // namespace pm::gpi::test
