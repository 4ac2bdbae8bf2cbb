#include "pointer_art.h"

#include <array>
#include <cctype>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

#include "bitmap_file_writer.h"

namespace kestrova::pointer_art {

namespace {

// Keys 0-9 and A-F of the palette used when the art names no colours.
constexpr std::array<uint32_t, 16> kDefaultPalette = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xCCCCCC,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};
constexpr std::string_view kDefaultKeys = "0123456789ABCDEF";
constexpr uint32_t kMaxSide = 256;

struct Line {
  int number;
  std::string_view text;
};

std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  int number = 1;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back({number++, line});
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

bool IsHeaderNoise(std::string_view line) {
  const std::string_view t = Trim(line);
  return t.empty() || t.front() == '#';
}

std::vector<std::string> Words(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

std::string Quote(char c) { return std::string("'") + c + "'"; }

int ParseInt(const std::string& word, int line, const char* what) {
  size_t used = 0;
  int value = 0;
  try {
    value = std::stoi(word, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != word.size()) throw ArtError(line, std::string("bad ") + what + " '" + word + "'");
  return value;
}

char ParseMarkerChar(const std::string& word, int line, const char* what) {
  if (word.size() != 1 || !std::isgraph(static_cast<unsigned char>(word[0])))
    throw ArtError(line, std::string(what) + " must be one visible character");
  return word[0];
}

class ArtParser {
 public:
  PointerArt Parse(std::string_view text) {
    const std::vector<Line> lines = SplitLines(text);
    size_t i = 0;
    while (i < lines.size() && IsHeaderNoise(lines[i].text)) ++i;
    if (i == lines.size() || Trim(lines[i].text) != "pointer-art")
      throw ArtError(i < lines.size() ? lines[i].number : 1, "the first line must be 'pointer-art'");
    for (++i; i < lines.size(); ++i) {
      if (IsHeaderNoise(lines[i].text)) continue;
      if (Trim(lines[i].text) == "image") break;
      Directive(lines[i]);
    }
    if (i == lines.size()) throw ArtError(lines.back().number, "no 'image' line");
    FinishPalette(lines[i].number);
    ReadRows(lines, i + 1, lines[i].number);
    return std::move(art_);
  }

 private:
  void Directive(const Line& line) {
    const std::vector<std::string> w = Words(line.text);
    const int n = line.number;
    auto expect = [&](size_t count) {
      if (w.size() != count) throw ArtError(n, "'" + w[0] + "' takes " + std::to_string(count - 1) + " values");
    };
    if (w[0] == "kind") {
      expect(2);
      if (w[1] == "colour-icon")
        art_.pointer = false;
      else if (w[1] == "colour-pointer")
        art_.pointer = true;
      else
        throw ArtError(n, "unknown kind '" + w[1] + "' (colour-icon or colour-pointer)");
    } else if (w[0] == "hotspot") {
      expect(3);
      hotspot_ = {ParseInt(w[1], n, "hot spot x"), ParseInt(w[2], n, "hot spot y")};
      hotspotLine_ = n;
    } else if (w[0] == "transparent") {
      expect(2);
      transparent_ = ParseMarkerChar(w[1], n, "the transparent character");
    } else if (w[0] == "inverted") {
      expect(2);
      inverted_ = ParseMarkerChar(w[1], n, "the inverted character");
    } else if (w[0] == "hotspot-marker") {
      expect(3);
      marker_ = ParseMarkerChar(w[1], n, "the hot spot marker");
      markerColour_ = ParseMarkerChar(w[2], n, "the marker's colour");
      markerLine_ = n;
    } else if (w[0] == "colour") {
      expect(3);
      AddColour(w[1], w[2], n);
    } else {
      throw ArtError(n, "unknown line '" + w[0] + "'");
    }
  }

  void AddColour(const std::string& key, const std::string& rgb, int n) {
    if (key.size() != 1 || !std::isalnum(static_cast<unsigned char>(key[0])))
      throw ArtError(n, "a colour's key must be one letter or digit");
    if (keys_.find(key[0]) != std::string::npos) throw ArtError(n, "colour " + Quote(key[0]) + " defined twice");
    if (keys_.size() == 16) throw ArtError(n, "more than 16 colours");
    const bool hex = rgb.size() == 6 && rgb.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    if (!hex) throw ArtError(n, "a colour is six hexadecimal digits RRGGBB, not '" + rgb + "'");
    keys_ += key[0];
    art_.palette.push_back(static_cast<uint32_t>(std::stoul(rgb, nullptr, 16)));
  }

  void FinishPalette(int n) {
    if (keys_.empty()) {
      keys_ = kDefaultKeys;
      art_.palette.assign(kDefaultPalette.begin(), kDefaultPalette.end());
    }
    art_.palette.resize(16, 0);
    for (char c : {transparent_, inverted_, marker_.value_or(transparent_)})
      if (keys_.find(c) != std::string::npos) throw ArtError(n, Quote(c) + " is also a colour key");
    if (transparent_ == inverted_ || (marker_ && (*marker_ == transparent_ || *marker_ == inverted_)))
      throw ArtError(n, "the transparent, inverted and marker characters must differ");
    if (marker_ && keys_.find(markerColour_) == std::string::npos)
      throw ArtError(markerLine_, "the marker's colour " + Quote(markerColour_) + " is not in the palette");
    if (marker_ && hotspotLine_) throw ArtError(hotspotLine_, "the hot spot is given by both a line and a marker");
  }

  int PixelOf(char c, int n) const {
    if (c == transparent_) return kTransparent;
    if (c == inverted_) return kInverted;
    const char key = marker_ && c == *marker_ ? markerColour_ : c;
    const size_t index = keys_.find(key);
    if (index == std::string::npos) throw ArtError(n, "unknown colour " + Quote(c));
    return static_cast<int>(index);
  }

  void ReadRows(const std::vector<Line>& lines, size_t first, int imageLine) {
    size_t last = lines.size();
    while (last > first && Trim(lines[last - 1].text).empty()) --last;  // trailing blank lines
    if (last == first) throw ArtError(imageLine, "the image has no rows");
    art_.width = static_cast<uint32_t>(lines[first].text.size());
    art_.height = static_cast<uint32_t>(last - first);
    if (art_.width == 0 || art_.width > kMaxSide || art_.height > kMaxSide)
      throw ArtError(lines[first].number, "the image must be 1 to 256 pixels each way");
    std::optional<std::pair<int, int>> markerAt;
    for (size_t r = first; r < last; ++r) {
      const Line& row = lines[r];
      if (row.text.size() != art_.width)
        throw ArtError(row.number,
                       "row is " + std::to_string(row.text.size()) + " pixels wide, not " + std::to_string(art_.width));
      for (size_t x = 0; x < row.text.size(); ++x) {
        const char c = row.text[x];
        if (marker_ && c == *marker_) {
          if (markerAt) throw ArtError(row.number, "a second hot spot marker");
          markerAt = {static_cast<int>(x), static_cast<int>(last - 1 - r)};
        }
        art_.pixels.push_back(PixelOf(c, row.number));
      }
    }
    if (marker_ && !markerAt) throw ArtError(markerLine_, "the hot spot marker is not in the image");
    const auto [x, y] = markerAt.value_or(hotspot_);
    if (x < 0 || y < 0 || x >= static_cast<int>(art_.width) || y >= static_cast<int>(art_.height))
      throw ArtError(hotspotLine_ ? hotspotLine_ : imageLine, "the hot spot lies outside the image");
    art_.hotX = x;
    art_.hotY = y;
  }

  PointerArt art_;
  std::string keys_;
  char transparent_ = '.';
  char inverted_ = '~';
  std::optional<char> marker_;
  char markerColour_ = 0;
  int markerLine_ = 0;
  std::pair<int, int> hotspot_{0, 0};
  int hotspotLine_ = 0;
};

}  // namespace

bool IsPointerArt(std::string_view text) {
  for (const Line& line : SplitLines(text)) {
    if (IsHeaderNoise(line.text)) continue;
    return Trim(line.text) == "pointer-art";
  }
  return false;
}

PointerArt ParsePointerArt(std::string_view text) { return ArtParser().Parse(text); }

std::vector<uint8_t> WritePointerFile(const PointerArt& art) {
  using namespace bitmap_file;
  const uint32_t w = art.width;
  const uint32_t h = art.height;
  // The mask's upper half is the AND mask (1: the screen shows through), its lower half the XOR mask
  // (1: the screen is inverted where AND is 1). Coloured pixels are 0 in both and take the colour bits.
  std::vector<uint32_t> mask(size_t{w} * h * 2, 0);
  std::vector<uint32_t> colour(size_t{w} * h, 0);
  for (size_t i = 0; i < art.pixels.size(); ++i) {
    const int p = art.pixels[i];
    mask[i] = p < 0 ? 1 : 0;
    mask[size_t{w} * h + i] = p == kInverted ? 1 : 0;
    colour[i] = p < 0 ? 0 : static_cast<uint32_t>(p);
  }
  FileImage image;
  image.type = art.pointer ? BFT_COLORPOINTER : BFT_COLORICON;
  image.xHotspot = static_cast<int16_t>(art.hotX);
  image.yHotspot = static_cast<int16_t>(art.hotY);
  image.bitmaps.push_back({w, h * 2, 1, {0x000000, 0xFFFFFF}, PackPixels(w, h * 2, 1, mask)});
  image.bitmaps.push_back({w, h, 4, art.palette, PackPixels(w, h, 4, colour)});
  return WriteBitmapArrayFile({image}, HeaderForm::Long64);
}

std::optional<std::string> ReadArtFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << path << ": cannot open\n";
    return std::nullopt;
  }
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace kestrova::pointer_art
