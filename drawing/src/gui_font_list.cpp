// GuiFontCount and GuiFontName: the screen's fonts (GpiQueryFonts, public and private, every face),
// of which the outline fonts and those made for the screen's font resolution are usable.
#include <cstdio>

#include "gui_alloc.h"
#include "gui_font.h"
#include "pm_gpi.h"
#include "pm_win.h"
#include "screen_font_resolution.h"

namespace {

constexpr ULONG kAllFonts = QF_PUBLIC | QF_PRIVATE;

// The screen's font records, read once at construction; the presentation space is released before
// the constructor returns, on every path.
class ScreenFonts {
 public:
  ScreenFonts() {
    const HPS screen = WinGetScreenPS(HWND_DESKTOP);
    resolution_ = QueryScreenFontResolution(screen);
    Load(screen);
    WinReleasePS(screen);
  }
  ScreenFonts(const ScreenFonts&) = delete;
  ScreenFonts& operator=(const ScreenFonts&) = delete;
  ~ScreenFonts() { GuiFree(fonts_); }

  // Usable font `index`, or nullptr when there are not that many (or no list).
  const FONTMETRICS* Usable(int32_t index) const {
    for (LONG i = 0; i < count_; ++i)
      if (IsUsable(fonts_[i]) && index-- == 0) return &fonts_[i];
    return nullptr;
  }
  int32_t UsableCount() const {
    int32_t usable = 0;
    for (LONG i = 0; i < count_; ++i) usable += IsUsable(fonts_[i]) ? 1 : 0;
    return usable;
  }

 private:
  void Load(HPS screen) {
    LONG wanted = 0;
    const LONG total = GpiQueryFonts(screen, kAllFonts, nullptr, &wanted, sizeof(FONTMETRICS), nullptr);
    if (total <= 0) return;
    fonts_ = static_cast<FONTMETRICS*>(GuiAlloc(static_cast<size_t>(total) * sizeof(FONTMETRICS)));
    if (!fonts_) return;
    wanted = total;
    if (GpiQueryFonts(screen, kAllFonts, nullptr, &wanted, sizeof(FONTMETRICS), fonts_) == GPI_ALTERROR) return;
    count_ = wanted;
  }

  bool IsUsable(const FONTMETRICS& font) const {
    return (font.fsDefn & FM_DEFN_OUTLINE) ||
           (font.sXDeviceRes == resolution_.horizontal && font.sYDeviceRes == resolution_.vertical);
  }

  ScreenFontResolution resolution_{};
  FONTMETRICS* fonts_ = nullptr;
  LONG count_ = 0;
};

}  // namespace

int32_t GuiFontCount() { return ScreenFonts().UsableCount(); }

GuiString* GuiFontName(GuiString* result, int32_t index) {
  const ScreenFonts fonts;
  const FONTMETRICS* font = index >= 0 ? fonts.Usable(index) : nullptr;
  if (!font) return GuiStrInit(result);
  // The face name fills its 32 bytes without a terminator when it is that long.
  char name[16 + FACESIZE];
  std::snprintf(name, sizeof name, "%d.%.*s", font->sNominalPointSize / 10, static_cast<int>(FACESIZE),
                font->szFacename);
  return GuiStrFromText(result, name);
}
