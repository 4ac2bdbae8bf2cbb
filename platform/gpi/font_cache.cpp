#include "gpi/font_cache.h"

#include <vector>

namespace pm::gpi {

Font* RealizeFont(const FontKey& key) {
  static std::vector<std::unique_ptr<Font>> fonts;
  for (const auto& font : fonts)
    if (font->key() == key) return font.get();
  auto created = Font::Create(key);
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
