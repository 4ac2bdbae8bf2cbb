// The default face's measures kept between runs: used only while the face file is as it was, for
// the same size; a broken or unwritable cache changes nothing; a font from the cache draws as one
// found through fontconfig.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "gpi/font_cache.h"
#include "gpi/font_dialog_units.h"
#include "gpi/font_metrics_cache.h"
#include "gpi/font_size.h"

namespace pm::gpi {
namespace {

// Tests a cache file that keeps the installed face and its measures for a font key, so that a
// later run need not search and measure again. WriteCachedFace and ReadCachedFace are first tried
// with a made-up face whose file holds plain text, in a temporary folder that the fixture makes
// and removes. A real font then goes through RealizeFont, which fills the file named by
// UseFontMetricsCacheFile, and is rebuilt from the entry with Font::Measured. SameMeasures
// compares field by field, so a field added to FontMeasures must be added here too, or its loss in
// the cache goes unnoticed.
bool SameMeasures(const FontMeasures& a, const FontMeasures& b) {
  return a.emHeight == b.emHeight && a.ascender == b.ascender && a.descender == b.descender &&
         a.internalLeading == b.internalLeading && a.externalLeading == b.externalLeading &&
         a.averageCharWidth == b.averageCharWidth && a.maxCharIncrement == b.maxCharIncrement &&
         a.emIncrement == b.emIncrement && a.xHeight == b.xHeight && a.lowerCaseAscent == b.lowerCaseAscent &&
         a.lowerCaseDescent == b.lowerCaseDescent && a.underscoreSize == b.underscoreSize &&
         a.underscorePosition == b.underscorePosition && a.strikeoutSize == b.strikeoutSize &&
         a.strikeoutPosition == b.strikeoutPosition && a.fixedPitch == b.fixedPitch && a.bold == b.bold &&
         a.italic == b.italic;
}

// The stream is a temporary, closed at the end of the statement, so the content is on disk before
// the next call looks at the file. An existing file is emptied and rewritten in place.
void WriteFile(const std::string& path, const std::string& content) { std::ofstream(path) << content; }

class PlatformFontMetricsCache : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name into this array, so it cannot be a string literal.
    char pattern[] = "/tmp/kestrova-font-cache-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    // None of these folders exists yet, so the first write has to create them.
    cacheFile_ = folder_ + "/cache home/kestrova2/font-metrics";
    face_.installed = {folder_ + "/face.ttf", 0, "Fake Sans", false, false};
    face_.measures.emHeight = 13;
    face_.measures.ascender = 12;
    face_.measures.descender = 3;
    face_.measures.averageCharWidth = 7;
    // A negative measure, so the sign has to survive the file as well.
    face_.measures.strikeoutPosition = -2;
    WriteFile(face_.installed.file, "outlines");
  }
  void TearDown() override {
    // The setting is not part of the fixture and would outlive the test, so it is reset before the
    // folder it points into is removed.
    UseFontMetricsCacheFile("");
    std::filesystem::remove_all(folder_);
  }

  // The size is an em height in 64ths of a pixel: 853 is about 13.33 pixels, or 10 points at 96
  // dpi.
  static FontKey Key(LONG emHeight64, FaceStyle style = {}) { return {FaceFamily::Sans, style, emHeight64}; }

  std::string folder_;
  std::string cacheFile_;
  CachedFace face_;
};

TEST_F(PlatformFontMetricsCache, AnEntryServesOnlyItsSizeWhileItsFaceFileIsAsItWas) {
  const std::string& file = face_.installed.file;
  const struct {
    const char* change;
    void (*apply)(const std::string& file);
    bool used;
  } cases[] = {
      {"nothing", [](const std::string&) {}, true},
      {"content of another size", [](const std::string& f) { WriteFile(f, "other outlines"); }, false},
      {"modification time",
       [](const std::string& f) {
         // UTIME_OMIT leaves the access time alone, so only the modification time differs from the
         // one recorded.
         const timespec times[2] = {{0, UTIME_OMIT}, {1000000, 5}};
         utimensat(AT_FDCWD, f.c_str(), times, 0);
       },
       false},
      {"another file of the same size and time renamed over it",
       [](const std::string& f) {
         struct stat old {};
         stat(f.c_str(), &old);
         // The new file is made while the old one still exists, so the two are distinct files.
         // With size and modification time equal, only something else about the file, such as its
         // inode number, can tell them apart.
         WriteFile(f + ".new", "outlines");
         const timespec times[2] = {old.st_atim, old.st_mtim};
         utimensat(AT_FDCWD, (f + ".new").c_str(), times, 0);
         std::rename((f + ".new").c_str(), f.c_str());
       },
       false},
      {"removed", [](const std::string& f) { unlink(f.c_str()); }, false},
  };
  for (const auto& c : cases) {
    // The face file is written before the cache entry, which records its state at that moment.
    // This also undoes what the case before did to it.
    WriteFile(file, "outlines");
    WriteCachedFace(cacheFile_, Key(853), face_);
    c.apply(file);
    const std::optional<CachedFace> read = ReadCachedFace(cacheFile_, Key(853));
    ASSERT_EQ(read.has_value(), c.used) << c.change;
    if (!read) continue;
    EXPECT_EQ(read->installed.file, file);
    EXPECT_EQ(read->installed.family, "Fake Sans");
    EXPECT_TRUE(SameMeasures(read->measures, face_.measures));
    // The key must match exactly: even one 64th of a pixel more finds nothing.
    EXPECT_FALSE(ReadCachedFace(cacheFile_, Key(854))) << "another size";
    EXPECT_FALSE(ReadCachedFace(cacheFile_, Key(853, {true, false}))) << "another style";
  }
}

TEST_F(PlatformFontMetricsCache, KeepsTheNewestEightSizes) {
  for (LONG em = 800; em < 810; ++em) WriteCachedFace(cacheFile_, Key(em), face_);
  // Ten sizes were written, 800 to 809, so the two oldest, 800 and 801, have been dropped.
  for (LONG em = 800; em < 810; ++em) EXPECT_EQ(ReadCachedFace(cacheFile_, Key(em)).has_value(), em >= 802) << em;
  // Were this added as a second entry for 805, the limit of eight would push out 802, which the
  // next loop still expects.
  WriteCachedFace(cacheFile_, Key(805), face_);  // written again: one entry, not two
  for (LONG em = 802; em < 810; ++em) EXPECT_TRUE(ReadCachedFace(cacheFile_, Key(em))) << em;
}

TEST_F(PlatformFontMetricsCache, ABrokenOrUnwritableCacheChangesNothing) {
  WriteCachedFace(cacheFile_, Key(853), face_);
  const std::string good = [&] {
    std::ifstream in(cacheFile_);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  // In turn: nothing at all, another first line, the first half only, and an extra value at the
  // end. Each must give no entry rather than a partly read one, and the next write must replace
  // the damaged file with a readable one.
  for (const std::string& broken : {std::string(), std::string("another format\n") + good.substr(good.find('\n') + 1),
                                    good.substr(0, good.size() / 2), good.substr(0, good.size() - 1) + " 7\n"}) {
    WriteFile(cacheFile_, broken);
    EXPECT_FALSE(ReadCachedFace(cacheFile_, Key(853))) << broken;
    WriteCachedFace(cacheFile_, Key(853), face_);
    EXPECT_TRUE(ReadCachedFace(cacheFile_, Key(853))) << "written anew over " << broken;
  }
  // A regular file stands where a folder is needed, so the path can never be created. The write
  // must fail quietly and the read find nothing.
  const std::string underAFile = face_.installed.file + "/kestrova2/font-metrics";
  WriteCachedFace(underAFile, Key(853), face_);
  EXPECT_FALSE(ReadCachedFace(underAFile, Key(853)));
}

// Realized through the cache, the default face is measured once and then comes from the cache
// file, drawing the same glyphs as the face fontconfig finds.
TEST_F(PlatformFontMetricsCache, AFontFromTheCacheDrawsAsTheOneFontconfigFinds) {
  // Realized fonts are shared by key within the process. A key used earlier could be answered from
  // memory without anything reaching this test's cache file, hence a size slightly off the
  // default.
  const FontKey key =
      Key(Em64FromPointTenths(kDefaultFontPoints * 10, kDefaultFontResolution) + 11);  // no other test's
  // Must come before RealizeFont, which is the call that writes the entry read back below.
  UseFontMetricsCacheFile(cacheFile_);
  Font* realized = RealizeFont(key);
  ASSERT_NE(realized, nullptr);
  const std::optional<CachedFace> cached = ReadCachedFace(cacheFile_, key);
  ASSERT_TRUE(cached) << "the font was kept";
  EXPECT_EQ(cached->installed.file, realized->installed().file);
  const std::unique_ptr<Font> found = Font::Create(key);
  // Built from the entry alone, while the font above is searched for and measured afresh. Both
  // bypass the shared fonts, so the comparison is between two separate objects.
  const std::unique_ptr<Font> fromCache = Font::Measured(key, cached->installed, cached->measures);
  EXPECT_TRUE(SameMeasures(fromCache->measures(), found->measures()));
  // 0xE1 lies outside ASCII, so the mapping of the upper half of the code page is compared too;
  // the space covers a glyph that has an advance but no ink.
  for (const int c : {int{'A'}, int{'g'}, int{' '}, 0xE1}) {
    const Glyph& a = fromCache->GlyphOf(static_cast<unsigned char>(c));
    const Glyph& b = found->GlyphOf(static_cast<unsigned char>(c));
    EXPECT_TRUE(a.advance == b.advance && a.left == b.left && a.top == b.top && a.coverage == b.coverage) << c;
  }
  EXPECT_EQ(fromCache->TextWidth("Upcoming events:"), found->TextWidth("Upcoming events:"));

  CachedFace gone = *cached;
  gone.installed.file = folder_ + "/no such face.ttf";
  // Measured still returns a font when its file is missing; the loss shows only in the glyphs,
  // which have no advance.
  EXPECT_EQ(Font::Measured(key, gone.installed, gone.measures)->GlyphOf('A').advance, 0)
      << "a face file gone since gives empty glyphs";
}

TEST(PlatformFontMetricsCacheFile, IsUnderTheUsersCacheFolder) {
  // An absolute XDG_CACHE_HOME wins; a relative one counts as unset, as the XDG rules demand, and
  // .cache under HOME is used. With neither variable there is no file name.
  const struct {
    const char* cacheHome;
    const char* home;
    const char* file;
  } cases[] = {
      {"/x/cache", "/home/u", "/x/cache/kestrova2/font-metrics"},
      {"relative", "/home/u", "/home/u/.cache/kestrova2/font-metrics"},
      {nullptr, "/home/u", "/home/u/.cache/kestrova2/font-metrics"},
      {nullptr, nullptr, ""},
  };
  // Copied into strings first, since the pointers from getenv may not survive the setenv calls
  // below.
  const std::string oldCache = std::getenv("XDG_CACHE_HOME") ? std::getenv("XDG_CACHE_HOME") : "";
  const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  for (const auto& c : cases) {
    c.cacheHome ? setenv("XDG_CACHE_HOME", c.cacheHome, 1) : unsetenv("XDG_CACHE_HOME");
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    EXPECT_EQ(UserFontMetricsCacheFile(), c.file)
        << (c.cacheHome ? c.cacheHome : "-") << " " << (c.home ? c.home : "-");
  }
  // The environment belongs to the whole process, so later tests would see the last case. The
  // checks in the loop are not fatal, so this is reached even when one fails.
  oldCache.empty() ? unsetenv("XDG_CACHE_HOME") : setenv("XDG_CACHE_HOME", oldCache.c_str(), 1);
  oldHome.empty() ? unsetenv("HOME") : setenv("HOME", oldHome.c_str(), 1);
}

}  // namespace
}  // namespace pm::gpi
