// The libpng functions the platform calls, opened at the first picture it reads or writes.
#include <png.h>

#include "base/lazy_library.h"

static_assert(PNG_LIBPNG_VER_SONUM == 16, "the library's name below is that of libpng 1.6");

namespace {
pm::base::LazyLibrary& Png() {
  static pm::base::LazyLibrary library("libpng16.so.16");
  return library;
}
}  // namespace

extern "C" {
int png_image_begin_read_from_file(png_imagep image, const char* file) {
  return LAZY_CALL(Png(), png_image_begin_read_from_file, image, file);
}
int png_image_finish_read(png_imagep image, png_const_colorp background, void* buffer, png_int_32 stride,
                          void* colormap) {
  return LAZY_CALL(Png(), png_image_finish_read, image, background, buffer, stride, colormap);
}
void png_image_free(png_imagep image) { LAZY_CALL(Png(), png_image_free, image); }
int png_image_write_to_file(png_imagep image, const char* file, int convertTo8Bit, const void* buffer,
                            png_int_32 stride, const void* colormap) {
  return LAZY_CALL(Png(), png_image_write_to_file, image, file, convertTo8Bit, buffer, stride, colormap);
}
}
