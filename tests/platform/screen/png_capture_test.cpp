// PNG capture of the composed screen and of one window, read back with libpng on its own, so that
// the file's orientation (top row first) is checked independently of our reader.
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "screen/headless_backend.h"
#include "screen/png_file.h"

namespace pm::screen {
namespace {

constexpr uint32_t kRed = 0x00FF0000;
constexpr uint32_t kBlue = 0x000000FF;

struct RawImage {
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  std::vector<png_byte> rgb;  // top row first, as in the file
  uint32_t At(png_uint_32 x, png_uint_32 rowFromTop) const {
    const png_byte* p = &rgb[(rowFromTop * width + x) * 3];
    return (static_cast<uint32_t>(p[0]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[2];
  }
};

RawImage ReadWithLibpng(const std::string& path) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  RawImage raw;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return raw;
  image.format = PNG_FORMAT_RGB;
  raw.rgb.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, raw.rgb.data(), 0, nullptr) == 0) return raw;
  raw.width = image.width;
  raw.height = image.height;
  return raw;
}

class PlatformHeadlessPng : public ::testing::Test {
 protected:
  void SetUp() override {
    directory = std::filesystem::temp_directory_path() /
                ("kestrova-png-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(directory);
    // A window whose bottom row is red and the rest blue, at the lower left of the screen.
    Surface surface(40, 30, kBlue);
    for (LONG x = 0; x < 40; ++x) surface.SetPixel(x, 0, kRed);
    backend.Present(7, surface, {0, 0, 40, 30});
    backend.SetTopLevelWindows({{7, {0, 0, 40, 30}, "w"}});
  }
  void TearDown() override { std::filesystem::remove_all(directory); }
  std::string File(const char* name) const { return (directory / name).string(); }

  HeadlessBackend backend;
  std::filesystem::path directory;
};

TEST_F(PlatformHeadlessPng, ScreenFileHoldsTheComposedScreenTopRowFirst) {
  ASSERT_TRUE(backend.SaveScreenPng(File("screen.png")));
  const RawImage raw = ReadWithLibpng(File("screen.png"));
  ASSERT_EQ(raw.width, 1024u);
  ASSERT_EQ(raw.height, 768u);
  EXPECT_EQ(raw.At(0, 767), kRed) << "the screen's bottom row is the file's last";
  EXPECT_EQ(raw.At(0, 766), kBlue);
  EXPECT_EQ(raw.At(0, 0), HeadlessBackend::kDesktopColour);
  EXPECT_EQ(raw.At(40, 767), HeadlessBackend::kDesktopColour);
}

TEST_F(PlatformHeadlessPng, WindowFileRoundTripsThroughOurReader) {
  ASSERT_TRUE(backend.SaveWindowPng(7, File("window.png")));
  const RawImage raw = ReadWithLibpng(File("window.png"));
  ASSERT_EQ(raw.width, 40u);
  ASSERT_EQ(raw.height, 30u);
  EXPECT_EQ(raw.At(5, 29), kRed);

  const std::optional<Surface> back = ReadPng(File("window.png"));
  ASSERT_TRUE(back.has_value());
  ASSERT_EQ(back->width(), 40);
  EXPECT_EQ(back->Pixel(5, 0), kRed) << "row 0 is the bottom again";
  EXPECT_EQ(back->Pixel(5, 29), kBlue);
}

TEST_F(PlatformHeadlessPng, FailuresSayWhy) {
  std::string error;
  EXPECT_FALSE(backend.SaveWindowPng(8, File("none.png"), &error));
  EXPECT_NE(error.find("never presented"), std::string::npos) << error;

  EXPECT_FALSE(backend.SaveScreenPng(File("missing-dir/screen.png"), &error));
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;

  std::FILE* notPng = std::fopen(File("text.png").c_str(), "w");
  ASSERT_NE(notPng, nullptr);
  std::fputs("not an image", notPng);
  std::fclose(notPng);
  EXPECT_FALSE(ReadPng(File("text.png"), &error).has_value());
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace pm::screen
