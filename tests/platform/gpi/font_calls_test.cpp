// The font calls on a presentation space: enumeration, logical fonts and the char set, metrics, and
// the default font from the window's presentation parameter.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "gpi/draw_canvas.h"
#include "pm_font.h"
#include "pm_presparam.h"
#include "pm_win.h"

namespace pm::gpi {
namespace {

using PlatformFontCalls = test::DrawCanvas;

FATTRS Attrs(const char* face, LONG maxBaselineExt = 0, USHORT selection = 0) {
  FATTRS attrs{};
  attrs.usRecordLength = sizeof(FATTRS);
  attrs.fsSelection = selection;
  std::strncpy(attrs.szFacename, face, FACESIZE);
  attrs.lMaxBaselineExt = maxBaselineExt;
  attrs.fsFontUse = FATTR_FONTUSE_OUTLINE | FATTR_FONTUSE_TRANSFORMABLE;
  return attrs;
}

FONTMETRICS MetricsOf(HPS hps) {
  FONTMETRICS fm{};
  EXPECT_TRUE(GpiQueryFontMetrics(hps, sizeof fm, &fm));
  return fm;
}

TEST_F(PlatformFontCalls, QueryFontsCountsThenListsEveryFaceAsAnOutlineFont) {
  LONG requested = 0;
  const LONG total = GpiQueryFonts(hps, QF_PUBLIC | QF_PRIVATE, nullptr, &requested, sizeof(FONTMETRICS), nullptr);
  ASSERT_GT(total, 0);
  EXPECT_EQ(requested, 0);

  std::vector<FONTMETRICS> fonts(static_cast<size_t>(total));
  requested = total;
  EXPECT_EQ(GpiQueryFonts(hps, QF_PUBLIC | QF_PRIVATE, nullptr, &requested, sizeof(FONTMETRICS), fonts.data()), 0);
  EXPECT_EQ(requested, total);
  std::set<std::string> faces;
  std::set<LONG> matches;
  for (const FONTMETRICS& fm : fonts) {
    faces.insert(fm.szFacename);
    matches.insert(fm.lMatch);
    EXPECT_TRUE(fm.fsDefn & FM_DEFN_OUTLINE) << fm.szFacename;
    EXPECT_EQ(fm.sXDeviceRes, 96);
    EXPECT_EQ(fm.sYDeviceRes, 96);
    EXPECT_EQ(fm.sNominalPointSize, 120);
  }
  for (const char* face : {"System Proportional", "System VIO", "Helv", "Helv Bold", "Courier", "Tms Rmn Bold",
                           "Times New Roman", "Times New Roman Italic"})
    EXPECT_EQ(faces.count(face), 1u) << face;
  EXPECT_EQ(matches.size(), fonts.size());

  // Fewer records than there are: the rest is counted. A face name selects its records only.
  requested = 3;
  EXPECT_EQ(GpiQueryFonts(hps, QF_PUBLIC, nullptr, &requested, sizeof(FONTMETRICS), fonts.data()), total - 3);
  requested = 4;
  EXPECT_EQ(GpiQueryFonts(hps, QF_PUBLIC, "Helv Bold", &requested, sizeof(FONTMETRICS), fonts.data()), 0);
  EXPECT_EQ(requested, 1);
  EXPECT_STREQ(fonts[0].szFacename, "Helv Bold");
  requested = 0;
  EXPECT_EQ(GpiQueryFonts(hps, QF_PRIVATE, nullptr, &requested, sizeof(FONTMETRICS), nullptr), 0);
  EXPECT_EQ(GpiQueryFonts(hps, QF_PUBLIC, nullptr, nullptr, sizeof(FONTMETRICS), nullptr), GPI_ALTERROR);
}

TEST_F(PlatformFontCalls, DefaultFontIsTheSystemProportionalFaceAtTenPoints) {
  const FONTMETRICS fm = MetricsOf(hps);
  EXPECT_STREQ(fm.szFacename, "System Proportional");
  EXPECT_EQ(fm.sNominalPointSize, 100);
  EXPECT_EQ(GpiQueryCharSet(hps), LCID_DEFAULT);
}

TEST_F(PlatformFontCalls, LogicalFontsAreCreatedSelectedAndDeleted) {
  const FATTRS italic = Attrs("Times New Roman Italic", 24);
  EXPECT_EQ(GpiCreateLogFont(hps, nullptr, 1, &italic), FONT_MATCH);
  ASSERT_TRUE(GpiSetCharSet(hps, 1));
  EXPECT_EQ(GpiQueryCharSet(hps), 1);
  FONTMETRICS fm = MetricsOf(hps);
  EXPECT_STREQ(fm.szFacename, "Times New Roman Italic");
  EXPECT_STREQ(fm.szFamilyname, "Times New Roman");
  EXPECT_EQ(fm.lEmHeight, 24);  // the baseline extent asked for is the em height: 18 points
  EXPECT_EQ(fm.sNominalPointSize, 180);
  EXPECT_TRUE(fm.fsSelection & FM_SEL_ITALIC);

  // Bold by selection flag; an unknown face is replaced by the system proportional face.
  const FATTRS bold = Attrs("Courier", 16, FATTR_SEL_BOLD | FATTR_SEL_UNDERSCORE);
  EXPECT_EQ(GpiCreateLogFont(hps, nullptr, 2, &bold), FONT_MATCH);
  const FATTRS unknown = Attrs("No Such Face");
  EXPECT_EQ(GpiCreateLogFont(hps, nullptr, 3, &unknown), FONT_DEFAULT);
  ASSERT_TRUE(GpiSetCharSet(hps, 2));
  fm = MetricsOf(hps);
  EXPECT_STREQ(fm.szFacename, "Courier Bold");
  EXPECT_TRUE(fm.fsType & FM_TYPE_FIXED);
  EXPECT_TRUE(fm.fsSelection & FM_SEL_UNDERSCORE);
  ASSERT_TRUE(GpiSetCharSet(hps, 3));
  EXPECT_STREQ(MetricsOf(hps).szFacename, "System Proportional");

  // Deleting the selected font falls back to the default font.
  EXPECT_TRUE(GpiDeleteSetId(hps, 3));
  EXPECT_EQ(GpiQueryCharSet(hps), LCID_DEFAULT);
  EXPECT_EQ(MetricsOf(hps).sNominalPointSize, 100);
  EXPECT_TRUE(GpiSetCharSet(hps, LCID_DEFAULT));
}

TEST_F(PlatformFontCalls, LogicalFontErrors) {
  const FATTRS helv = Attrs("Helv");
  EXPECT_EQ(GpiCreateLogFont(hps, nullptr, 0, &helv), GPI_ERROR);
  EXPECT_EQ(GpiCreateLogFont(hps, nullptr, 255, &helv), GPI_ERROR);
  EXPECT_EQ(GpiCreateLogFont(hps, nullptr, 5, nullptr), GPI_ERROR);
  EXPECT_EQ(GpiCreateLogFont(hps, nullptr, 5, &helv), FONT_MATCH);
  EXPECT_EQ(GpiCreateLogFont(hps, nullptr, 5, &helv), GPI_ERROR);  // the id is taken
  EXPECT_FALSE(GpiSetCharSet(hps, 6));
  EXPECT_FALSE(GpiDeleteSetId(hps, 6));
  EXPECT_EQ(GpiCreateLogFont(0x12345, nullptr, 1, &helv), GPI_ERROR);
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab())), PMERR_INVALID_HPS);

  // Another presentation space has its own ids.
  HPS other = GpiCreatePS(hab(), 0, nullptr, PU_PELS | GPIT_MICRO);
  ASSERT_NE(other, 0u);
  EXPECT_FALSE(GpiSetCharSet(other, 5));
  EXPECT_EQ(GpiCreateLogFont(other, nullptr, 5, &helv), FONT_MATCH);
  EXPECT_TRUE(GpiDestroyPS(other));
}

TEST_F(PlatformFontCalls, AMatchNumberFromTheFontListSelectsThatFace) {
  LONG requested = 1;
  FONTMETRICS listed{};
  GpiQueryFonts(hps, QF_PUBLIC, "Tms Rmn Bold", &requested, sizeof listed, &listed);
  ASSERT_EQ(requested, 1);
  FATTRS attrs = Attrs("");
  attrs.lMatch = listed.lMatch;
  EXPECT_EQ(GpiCreateLogFont(hps, nullptr, 9, &attrs), FONT_MATCH);
  ASSERT_TRUE(GpiSetCharSet(hps, 9));
  const FONTMETRICS fm = MetricsOf(hps);
  EXPECT_STREQ(fm.szFacename, "Tms Rmn Bold");
  EXPECT_EQ(fm.sNominalPointSize, listed.sNominalPointSize);
  EXPECT_EQ(fm.lAveCharWidth, listed.lAveCharWidth);
}

MRESULT PlainProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return WinDefWindowProc(hwnd, msg, mp1, mp2); }

TEST_F(PlatformFontCalls, AWindowsFontPresentationParameterIsTheDefaultFontOfItsPresentationSpaces) {
  ASSERT_TRUE(WinRegisterClass(hab(), "FontProbe", &PlainProc, 0, 0));
  const HWND parent =
      WinCreateWindow(HWND_DESKTOP, "FontProbe", "", WS_VISIBLE, 0, 0, 200, 100, 0, HWND_TOP, 1, nullptr, nullptr);
  const HWND child =
      WinCreateWindow(parent, "FontProbe", "", WS_VISIBLE, 10, 10, 50, 50, parent, HWND_TOP, 2, nullptr, nullptr);
  ASSERT_NE(child, 0u);
  const char font[] = "18.Tms Rmn Bold";
  ASSERT_TRUE(WinSetPresParam(parent, PP_FONTNAMESIZE, sizeof font, font));

  for (HWND window : {parent, child}) {  // the child inherits its owner's font
    const HPS ps = WinGetPS(window);
    ASSERT_NE(ps, 0u);
    const FONTMETRICS fm = MetricsOf(ps);
    EXPECT_STREQ(fm.szFacename, "Tms Rmn Bold");
    EXPECT_EQ(fm.sNominalPointSize, 180);
    EXPECT_TRUE(WinReleasePS(ps));
  }
  ASSERT_TRUE(WinRemovePresParam(parent, PP_FONTNAMESIZE));
  const HPS ps = WinGetPS(child);
  EXPECT_STREQ(MetricsOf(ps).szFacename, "System Proportional");
  WinReleasePS(ps);
}

// The default font and fonts named by presentation parameters follow the screen: smaller together on
// a small screen, the same points (more pixels) on a dense one.
TEST_F(PlatformFontCalls, DefaultAndNamedFontsFollowTheScreensSizeAndResolution) {
  struct Case {
    LONG width, height, dotsPerInch;
    SHORT defaultPointTenths, namedPointTenths;  // the window's default font, and "18.Tms Rmn Bold"
    LONG namedEmHeight;                          // pixels
  };
  ASSERT_TRUE(WinRegisterClass(hab(), "FontProbe", &PlainProc, 0, 0));
  for (const Case& c : {Case{1024, 768, 96, 100, 180, 24}, Case{800, 600, 96, 90, 162, 22},
                        Case{640, 480, 96, 70, 126, 17}, Case{3840, 2160, 192, 100, 180, 48}}) {
    backend().SetScreen({c.width, c.height}, c.dotsPerInch);
    const HWND plain =
        WinCreateWindow(HWND_DESKTOP, "FontProbe", "", WS_VISIBLE, 0, 0, 20, 20, 0, HWND_TOP, 1, nullptr, nullptr);
    const HWND named =
        WinCreateWindow(HWND_DESKTOP, "FontProbe", "", WS_VISIBLE, 0, 0, 20, 20, 0, HWND_TOP, 2, nullptr, nullptr);
    const char font[] = "18.Tms Rmn Bold";
    ASSERT_TRUE(WinSetPresParam(named, PP_FONTNAMESIZE, sizeof font, font));
    const std::string screen =
        std::to_string(c.width) + "x" + std::to_string(c.height) + " at " + std::to_string(c.dotsPerInch) + " dpi";
    const HPS plainPs = WinGetPS(plain), namedPs = WinGetPS(named);
    EXPECT_EQ(MetricsOf(plainPs).sNominalPointSize, c.defaultPointTenths) << screen;
    EXPECT_EQ(MetricsOf(namedPs).sNominalPointSize, c.namedPointTenths) << screen;
    EXPECT_NEAR(MetricsOf(namedPs).lEmHeight, c.namedEmHeight, 1) << screen;
    WinReleasePS(plainPs);
    WinReleasePS(namedPs);
    WinDestroyWindow(plain);
    WinDestroyWindow(named);
  }
}

}  // namespace
}  // namespace pm::gpi
