#include "gpi/font_face_map.h"

#include <fontconfig/fontconfig.h>

#include <array>
#include <cctype>
#include <memory>
#include <optional>

namespace pm::gpi {
namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  return text.size() > suffix.size() && EqualIgnoringCase(text.substr(text.size() - suffix.size()), suffix);
}

constexpr std::array<std::string_view, 8> kKnownNames = {
    "System Proportional", "Helv",    "Helvetica", "System VIO",
    "System Monospaced",   "Courier", "Tms Rmn",   "Times New Roman"};
constexpr std::array<FaceFamily, 8> kKnownFamilies = {FaceFamily::Sans,  FaceFamily::Sans, FaceFamily::Sans,
                                                      FaceFamily::Mono,  FaceFamily::Mono, FaceFamily::Mono,
                                                      FaceFamily::Serif, FaceFamily::Serif};

// Index of `base` among the known faces, or -1.
int LookupKnownFace(std::string_view base) {
  for (size_t i = 0; i < kKnownNames.size(); ++i)
    if (EqualIgnoringCase(kKnownNames[i], base)) return static_cast<int>(i);
  return -1;
}

// Installed families for each PM family, best first; then fontconfig's generic name as last resort.
std::span<const char* const> CandidateFamilies(FaceFamily family) {
  static constexpr const char* kSans[] = {"Liberation Sans", "DejaVu Sans", "sans-serif"};
  static constexpr const char* kMono[] = {"DejaVu Sans Mono", "Liberation Mono", "monospace"};
  static constexpr const char* kSerif[] = {"Liberation Serif", "DejaVu Serif", "serif"};
  switch (family) {
    case FaceFamily::Mono: return kMono;
    case FaceFamily::Serif: return kSerif;
    case FaceFamily::Sans: break;
  }
  return kSans;
}

struct ConfigDeleter {
  void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

FcConfig* Config() {
  static const std::unique_ptr<FcConfig, ConfigDeleter> config(FcInitLoadConfigAndFonts());
  return config.get();
}

bool HasFamily(FcPattern* pattern, std::string_view wanted) {
  FcChar8* family = nullptr;
  for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &family) == FcResultMatch; ++i)
    if (EqualIgnoringCase(reinterpret_cast<const char*>(family), wanted)) return true;
  return false;
}

// fontconfig's best scalable match for `family` in `style`. With `exactFamily` only a face of that very
// family counts (fontconfig otherwise substitutes freely).
std::optional<InstalledFace> Match(const char* family, FaceStyle style, bool exactFamily) {
  FcConfig* config = Config();
  if (!config) return std::nullopt;
  PatternPtr pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, style.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, style.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  PatternPtr match(FcFontMatch(config, pattern.get(), &result));
  if (!match || result != FcResultMatch) return std::nullopt;
  if (exactFamily && !HasFamily(match.get(), family)) return std::nullopt;

  FcChar8* file = nullptr;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
  InstalledFace face;
  face.file = reinterpret_cast<const char*>(file);
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &face.index);
  FcChar8* matchedFamily = nullptr;
  if (FcPatternGetString(match.get(), FC_FAMILY, 0, &matchedFamily) == FcResultMatch)
    face.family = reinterpret_cast<const char*>(matchedFamily);
  int weight = FC_WEIGHT_REGULAR;
  int slant = FC_SLANT_ROMAN;
  FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
  FcPatternGetInteger(match.get(), FC_SLANT, 0, &slant);
  face.bold = weight >= FC_WEIGHT_DEMIBOLD;
  face.italic = slant != FC_SLANT_ROMAN;
  return face;
}

std::optional<InstalledFace> Find(FaceFamily family, FaceStyle style) {
  const auto candidates = CandidateFamilies(family);
  for (size_t i = 0; i < candidates.size(); ++i) {
    const bool generic = i + 1 == candidates.size();
    if (auto face = Match(candidates[i], style, !generic)) return face;
  }
  return std::nullopt;
}

}  // namespace

PmFace SplitFaceName(std::string_view faceName) {
  struct Suffix {
    std::string_view text;
    FaceStyle style;
  };
  static constexpr Suffix kSuffixes[] = {
      {" Bold Italic", {true, true}}, {" Bold", {true, false}}, {" Italic", {false, true}}};
  for (const Suffix& suffix : kSuffixes)
    if (EndsWithIgnoringCase(faceName, suffix.text))
      return {std::string(faceName.substr(0, faceName.size() - suffix.text.size())), suffix.style};
  return {std::string(faceName), {}};
}

bool IsKnownFace(std::string_view base) { return LookupKnownFace(base) >= 0; }

std::span<const std::string_view> KnownFaceNames() { return kKnownNames; }

FaceFamily FamilyOf(std::string_view base) {
  const int known = LookupKnownFace(base);
  return known >= 0 ? kKnownFamilies[static_cast<size_t>(known)] : FaceFamily::Sans;
}

const InstalledFace* FindInstalledFace(FaceFamily family, FaceStyle style) {
  // Three families by four styles, each looked up once.
  static std::array<std::optional<std::optional<InstalledFace>>, 12> found;
  auto& slot = found[static_cast<size_t>(family) * 4 + (style.bold ? 2 : 0) + (style.italic ? 1 : 0)];
  if (!slot) slot = Find(family, style);
  return *slot ? &**slot : nullptr;
}

}  // namespace pm::gpi
