#include "gpi/font_library.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace pm::gpi {
namespace {

// Owns the library and its faces; FT_Done_FreeType releases the faces and their sizes with it.
class FaceLibrary {
 public:
  FaceLibrary() {
    if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
  }
  ~FaceLibrary() {
    if (library_) FT_Done_FreeType(library_);
  }
  FaceLibrary(const FaceLibrary&) = delete;
  FaceLibrary& operator=(const FaceLibrary&) = delete;

  FT_Face Open(const InstalledFace& face) {
    if (!library_) return nullptr;
    auto key = std::make_pair(face.file, face.index);
    if (auto it = faces_.find(key); it != faces_.end()) return it->second;
    FT_Face opened = nullptr;
    if (FT_New_Face(library_, face.file.c_str(), face.index, &opened) != 0) opened = nullptr;
    faces_.emplace(std::move(key), opened);  // a file that failed is not tried again
    return opened;
  }

 private:
  FT_Library library_ = nullptr;
  std::map<std::pair<std::string, int>, FT_Face> faces_;
};

FaceLibrary& Library() {
  static FaceLibrary library;
  return library;
}

}  // namespace

FT_Face OpenFace(const InstalledFace& face) { return Library().Open(face); }

}  // namespace pm::gpi
