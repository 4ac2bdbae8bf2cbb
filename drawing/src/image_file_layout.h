// Where the bitmaps of an OS/2 bitmap, icon or pointer file stand (a "BM", "IC", "CI", "PT" or "CP"
// file, or the entry of a "BA" array meant for the screen), checked against the file's bytes.
// Internal to drawing/.
#pragma once
#include <cstddef>

#include "pm_types.h"

namespace gui_image {

// One bitmap: its information header, with the colour table behind it, and its scan lines.
struct FileBitmapPlace {
  size_t info = 0;
  size_t bits = 0;
};

struct ImageFileLayout {
  USHORT type = 0;  // BFT_* of the file header; 0 when no file header could be reached
  // A bitmap file has one bitmap, an icon or pointer file two: the AND/XOR mask, then the colour
  // bitmap. 0 when a header, colour table or the bits would lie outside the file, or for other types.
  int bitmapCount = 0;
  FileBitmapPlace bitmaps[2];
};

// `screen` is the size of the display a bitmap array entry must be meant for to be chosen.
ImageFileLayout ReadImageFileLayout(const BYTE* bytes, size_t size, SIZEL screen);

}  // namespace gui_image
