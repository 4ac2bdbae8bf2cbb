// PM's pointer images on the sdl screen: the mouse pointer, a colour cursor, and the icons of the
// native windows, which the desktop shows in its task bar. The desktop's colour images cannot invert
// what lies under them: inverting pels are shown black.
#include "screen/sdl_backend.h"

namespace pm::screen {
namespace {

bool SameImage(const PointerImage& a, const PointerImage& b) {
  return a.width == b.width && a.height == b.height && a.hotSpot.x == b.hotSpot.x && a.hotSpot.y == b.hotSpot.y &&
         a.pixels == b.pixels && a.modes == b.modes;
}

// ARGB pels, top row first, as SDL's cursors and icons take them.
SDL_Surface* ArgbSurfaceOf(const PointerImage& image) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  for (LONG y = 0; y < image.height; ++y) {
    auto* row =
        reinterpret_cast<uint32_t*>(static_cast<Uint8*>(surface->pixels) + (image.height - 1 - y) * surface->pitch);
    for (LONG x = 0; x < image.width; ++x) {
      const size_t at = static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x);
      const uint8_t mode = at < image.modes.size() ? image.modes[at] : uint8_t{PointerImage::Transparent};
      const uint32_t rgb = at < image.pixels.size() ? image.pixels[at] : 0;
      row[x] = mode == PointerImage::Paint ? 0xFF000000u | rgb : mode == PointerImage::Invert ? 0xFF000000u : 0;
    }
  }
  return surface;
}

SDL_Cursor* CursorOf(const PointerImage& image) {
  SDL_Surface* surface = ArgbSurfaceOf(image);
  if (!surface) return nullptr;
  // PM's hot spot counts from the lower left, SDL's from the upper left.
  SDL_Cursor* cursor = SDL_CreateColorCursor(surface, image.hotSpot.x, image.height - 1 - image.hotSpot.y);
  SDL_FreeSurface(surface);
  return cursor;
}

}  // namespace

void SdlBackend::ApplyIcon(NativeWindow& native, const PointerImage& icon) {
  if (icon.width <= 0 || icon.height <= 0 || SameImage(native.icon, icon)) return;
  SDL_Surface* surface = ArgbSurfaceOf(icon);
  if (!surface) return;
  SDL_SetWindowIcon(native.window, surface);  // on X: _NET_WM_ICON
  SDL_FreeSurface(surface);
  native.icon = icon;
}

void SdlBackend::SetPointer(const PointerImage* image) {
  if (!videoStarted_) {  // set when the video starts
    pointerSetBeforeVideo_ = true;
    pointerBeforeVideo_ = image ? std::optional<PointerImage>(*image) : std::nullopt;
    return;
  }
  ApplyPointer(image);
}

void SdlBackend::ApplyPointer(const PointerImage* image) {
  if (!image || image->width <= 0 || image->height <= 0) {
    SDL_ShowCursor(SDL_DISABLE);
    return;
  }
  SDL_ShowCursor(SDL_ENABLE);
  if (cursorImage_ && SameImage(*cursorImage_, *image)) return;  // pointers are set on every mouse move
  SDL_Cursor* cursor = CursorOf(*image);
  if (!cursor) return;
  SDL_SetCursor(cursor);
  if (cursor_) SDL_FreeCursor(cursor_);
  cursor_ = cursor;
  cursorImage_ = *image;
}

}  // namespace pm::screen
