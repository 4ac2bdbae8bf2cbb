// The control data block of a template: outside data, so its length bounds everything read from it
// and indexes outside their tables take the defaults.
#include <cstring>

#include "picbutton_internal.h"

namespace {

constexpr USHORT kHeaderSize = sizeof(PicButtonCtlData);
constexpr SHORT kDefaultLineTypeIndex = 1;  // LINETYPE_SOLID

// Value initialization leaves fromBlock false and imageCount 0, so creation loads no images.
PicButtonSettings Defaults() {
  PicButtonSettings settings{};
  settings.lineTypeIndex = kDefaultLineTypeIndex;
  settings.borderWidth = 1;
  settings.edgeWidth = 1;
  return settings;
}

}  // namespace

PicButtonSettings PicButtonReadCtlData(const void* block) {
  if (!block) return Defaults();
  PicButtonCtlData header;
  // Only the length is copied at first, since the block may be shorter than a full header; memcpy
  // also spares it any alignment requirement.
  std::memcpy(&header, block, sizeof header.length);
  if (header.length < kHeaderSize) return Defaults();
  std::memcpy(&header, block, kHeaderSize);
  if (header.tag != PICBUTTON_CTLDATA_TAG) return Defaults();

  PicButtonSettings settings{};
  settings.fromBlock = true;
  // The lookup gives -1 outside the table, so index 8 is kept while 9 becomes 1.
  settings.lineTypeIndex = PicButtonLineType(header.lineTypeIndex) >= 0 ? header.lineTypeIndex : kDefaultLineTypeIndex;
  settings.borderWidth = header.borderWidth;
  settings.edgeWidth = header.edgeWidth;
  settings.patternIndex = PicButtonPattern(header.patternIndex) >= 0 ? header.patternIndex : 0;
  settings.spare1 = header.spare1;
  settings.spare2 = header.spare2;
  settings.spare3 = header.spare3;
  settings.spare4 = header.spare4;
  settings.interval = header.interval;
  // Whole entries only: space for two and a half gives 2. The length check above keeps the
  // subtraction from going negative.
  const SHORT room = static_cast<SHORT>((header.length - kHeaderSize) / sizeof(PicButtonCtlImage));
  // A header claiming 5 images with room for 2 yields 2, a negative claim 0.
  settings.imageCount = header.imageCount < 0 ? 0 : (header.imageCount > room ? room : header.imageCount);
  return settings;
}

// Does no checking: i must be below the imageCount that PicButtonReadCtlData returned for this
// block.
PicButtonCtlImage PicButtonCtlDataImage(const void* block, SHORT i) {
  PicButtonCtlImage entry;
  std::memcpy(&entry, static_cast<const char*>(block) + kHeaderSize + i * sizeof entry, sizeof entry);
  return entry;
}
