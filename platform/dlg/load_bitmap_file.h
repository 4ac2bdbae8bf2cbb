// Reading bitmap resources, stored in the OS/2 bitmap file format ("BM", "IC", "PT", "CI", "CP", and
// "BA" arrays of them), into bitmaps. Internal to platform/dlg.
#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "pm.h"

namespace pm::dlg {

// One bitmap of a file: its information header and colour table (copied to aligned storage) and its bits.
struct FileBitmap {
  std::vector<ULONG> info;
  const BYTE* bits = nullptr;

  const BITMAPINFOHEADER2* Header() const { return reinterpret_cast<const BITMAPINFOHEADER2*>(info.data()); }
  const BITMAPINFO2* Table() const { return reinterpret_cast<const BITMAPINFO2*>(info.data()); }
};

// A file's image: a bitmap holds one; an icon or pointer its mask (AND and XOR halves, double
// height) and, for the colour kinds, the colour bitmap.
struct FileImage {
  USHORT type = 0;  // BFT_*
  SHORT xHotspot = 0;
  SHORT yHotspot = 0;
  std::vector<FileBitmap> bitmaps;
};

// The image of a file, or of a bitmap array's first entry; nothing when a header, a colour table or
// the bits would lie outside the bytes, or the format is not one the platform draws.
std::optional<FileImage> ReadBitmapFile(const BYTE* bytes, size_t size);

// A bitmap made from one of them on `hps`; 0 on failure.
HBITMAP CreateFileBitmap(HPS hps, const FileBitmap& bitmap);

}  // namespace pm::dlg
