// The fontconfig functions the platform calls, opened at the first face it looks up.
#include <fontconfig/fontconfig.h>

#include "base/lazy_library.h"

namespace {
pm::base::LazyLibrary& Fontconfig() {
  static pm::base::LazyLibrary library("libfontconfig.so.1");
  return library;
}
}  // namespace

extern "C" {
FcConfig* FcInitLoadConfigAndFonts() { return LAZY_CALL(Fontconfig(), FcInitLoadConfigAndFonts); }
void FcConfigDestroy(FcConfig* config) { LAZY_CALL(Fontconfig(), FcConfigDestroy, config); }
FcBool FcConfigSubstitute(FcConfig* config, FcPattern* pattern, FcMatchKind kind) {
  return LAZY_CALL(Fontconfig(), FcConfigSubstitute, config, pattern, kind);
}
void FcDefaultSubstitute(FcPattern* pattern) { LAZY_CALL(Fontconfig(), FcDefaultSubstitute, pattern); }
FcPattern* FcFontMatch(FcConfig* config, FcPattern* pattern, FcResult* result) {
  return LAZY_CALL(Fontconfig(), FcFontMatch, config, pattern, result);
}
FcPattern* FcPatternCreate() { return LAZY_CALL(Fontconfig(), FcPatternCreate); }
void FcPatternDestroy(FcPattern* pattern) { LAZY_CALL(Fontconfig(), FcPatternDestroy, pattern); }
FcBool FcPatternAddBool(FcPattern* pattern, const char* object, FcBool value) {
  return LAZY_CALL(Fontconfig(), FcPatternAddBool, pattern, object, value);
}
FcBool FcPatternAddInteger(FcPattern* pattern, const char* object, int value) {
  return LAZY_CALL(Fontconfig(), FcPatternAddInteger, pattern, object, value);
}
FcBool FcPatternAddString(FcPattern* pattern, const char* object, const FcChar8* value) {
  return LAZY_CALL(Fontconfig(), FcPatternAddString, pattern, object, value);
}
FcResult FcPatternGetInteger(const FcPattern* pattern, const char* object, int n, int* value) {
  return LAZY_CALL(Fontconfig(), FcPatternGetInteger, pattern, object, n, value);
}
FcResult FcPatternGetString(const FcPattern* pattern, const char* object, int n, FcChar8** value) {
  return LAZY_CALL(Fontconfig(), FcPatternGetString, pattern, object, n, value);
}
}
