// The default face's measures, kept on disk between runs. Loading a dialog template needs the dialog
// font's measures (the dialog units, a list's item height); finding its face through fontconfig reads
// the whole font configuration first, which costs a start-up that shows nothing more time than all
// else. So the measures of the system proportional face in its regular style are kept per size in a
// small file, each entry keyed on the face file's identity (path, device, inode, size, modification
// time) and on the em height (the point size at the font resolution). An entry whose file is gone
// or changed is not used: the font is then found and measured as without the cache, and the entry
// is written anew. A cache that cannot be read or written changes nothing but the time taken.
#pragma once
#include <optional>
#include <string>

#include "gpi/font_realized.h"

namespace pm::gpi {

struct CachedFace {
  InstalledFace installed;
  FontMeasures measures;
};

// Whether fonts of `key` are kept: the default face (system proportional, regular) at any size.
bool IsCachedFaceKey(const FontKey& key);

// The cache file of the user: $XDG_CACHE_HOME/kestrova2/font-metrics ($HOME/.cache when unset or
// not absolute); empty when neither variable says where.
std::string UserFontMetricsCacheFile();

// The cache file this process uses; empty (the default, as in tests): none.
void UseFontMetricsCacheFile(std::string path);
const std::string& FontMetricsCacheFile();

// The entry of `file` for `key` whose face file is as it was when it was written.
std::optional<CachedFace> ReadCachedFace(const std::string& file, const FontKey& key);
// Keeps `face` for `key` in `file` (replaced whole, so a reader never sees half of it), with the
// newest entries of other sizes.
void WriteCachedFace(const std::string& file, const FontKey& key, const CachedFace& face);

}  // namespace pm::gpi
