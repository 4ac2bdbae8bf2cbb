// The pointer-art text format (docs/pointer-art.md): a small picture drawn in characters, with a
// palette of up to 16 colours keyed by letter or digit, a character for transparent and one for
// inverted pixels, and a hot spot. It becomes an OS/2 colour icon ("CI") or colour pointer ("CP") file.
#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::pointer_art {

inline constexpr int kTransparent = -1;
inline constexpr int kInverted = -2;

struct PointerArt {
  bool pointer = false;  // a colour pointer ("CP") rather than a colour icon ("CI")
  uint32_t width = 0;
  uint32_t height = 0;
  int hotX = 0;                   // pixels from the left
  int hotY = 0;                   // pixels from the bottom
  std::vector<uint32_t> palette;  // 16 entries, 0x00RRGGBB
  std::vector<int> pixels;        // row-major, top row first: a palette index, kTransparent or kInverted
};

// A format error on a line of the text (1-based).
class ArtError : public std::runtime_error {
 public:
  ArtError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// True when the text starts (after comments and blank lines) with the format's "pointer-art" line.
bool IsPointerArt(std::string_view text);

PointerArt ParsePointerArt(std::string_view text);  // throws ArtError

// The text of the art file at `path`; nullopt, with "PATH: cannot open" on standard error, when it
// cannot be read (the tools' one way in).
std::optional<std::string> ReadArtFile(const std::string& path);

// The file: a bitmap array of one entry (BITMAPARRAYFILEHEADER2) holding two BITMAPFILEHEADER2s, the
// 1-bpp AND/XOR mask of double height and the 4-bpp colour image, then the mask bits and colour bits.
std::vector<uint8_t> WritePointerFile(const PointerArt& art);

}  // namespace kestrova::pointer_art
