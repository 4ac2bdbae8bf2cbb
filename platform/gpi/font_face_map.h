// The face map: PM face names to the faces installed on this machine. Every PM face belongs to one
// of three families (proportional sans, monospaced, serif); " Bold", " Italic" and " Bold Italic" at the
// end of a face name select the style. Unknown faces fall back to the system proportional face.
#pragma once
#include <span>
#include <string>
#include <string_view>

namespace pm::gpi {

enum class FaceFamily { Sans, Mono, Serif };

struct FaceStyle {
  bool bold = false;
  bool italic = false;
  friend bool operator==(const FaceStyle&, const FaceStyle&) = default;
};

// A PM face name taken apart: "Tms Rmn Bold" is the face "Tms Rmn" in bold.
struct PmFace {
  std::string base;
  FaceStyle style;
};
PmFace SplitFaceName(std::string_view faceName);

// Whether `base` (a face name without style suffix) is one of the PM faces the map knows, and its family
// (the system proportional family for every other name).
bool IsKnownFace(std::string_view base);
// The PM faces the map knows, in their own spelling: System Proportional, Helv, ... Times New Roman.
std::span<const std::string_view> KnownFaceNames();
FaceFamily FamilyOf(std::string_view base);

// An installed face file chosen for a family and style. `bold`/`italic` say what the file itself
// provides; a style it lacks is synthesised when glyphs are rendered.
struct InstalledFace {
  std::string file;
  int index = 0;
  std::string family;  // the installed family name, e.g. "Liberation Sans"
  bool bold = false;
  bool italic = false;
};

// The installed face for a family and style, found once through fontconfig and remembered; nullptr
// when the machine has no usable face at all.
const InstalledFace* FindInstalledFace(FaceFamily family, FaceStyle style);

}  // namespace pm::gpi
