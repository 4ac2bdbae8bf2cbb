#include "gpi/font_cache.h"

#include <vector>

#include "gpi/font_metrics_cache.h"

namespace pm::gpi {
namespace {

// The default face comes from the metrics cache when it holds the face as it is on disk; else it
// is found, measured and kept there.
std::unique_ptr<Font> CreateFont(const FontKey& key) {
  const std::string& cacheFile = FontMetricsCacheFile();
  if (cacheFile.empty() || !IsCachedFaceKey(key)) return Font::Create(key);
  if (const std::optional<CachedFace> cached = ReadCachedFace(cacheFile, key))
    return Font::Measured(key, cached->installed, cached->measures);
  std::unique_ptr<Font> font = Font::Create(key);
  if (font && font->key() == key) WriteCachedFace(cacheFile, key, {font->installed(), font->measures()});
  return font;
}

}  // namespace

Font* RealizeFont(const FontKey& key) {
  static std::vector<std::unique_ptr<Font>> fonts;
  for (const auto& font : fonts)
    if (font->key() == key) return font.get();
  auto created = CreateFont(key);
  if (!created) return nullptr;
  // Create may have clamped the size: look again under the key it settled on.
  for (const auto& font : fonts)
    if (font->key() == created->key()) return font.get();
  fonts.push_back(std::move(created));
  return fonts.back().get();
}

Font* RealizeFace(std::string_view pmFaceName, LONG emHeight64, FaceStyle extra) {
  const PmFace face = SplitFaceName(pmFaceName);
  FontKey key;
  key.family = FamilyOf(face.base);
  key.style = {face.style.bold || extra.bold, face.style.italic || extra.italic};
  key.emHeight64 = emHeight64;
  return RealizeFont(key);
}

}  // namespace pm::gpi
