// Surfaces to and from PNG files (8-bit RGB). Row 0 of a surface is its bottom row; the file holds the
// top row first, as every image viewer expects.
#pragma once
#include <optional>
#include <string>

#include "screen/surface.h"

namespace pm::screen {

// False, with the reason in *error when given, if the file cannot be written.
bool WritePng(const Surface& surface, const std::string& path, std::string* error = nullptr);

// The image, or nothing (reason in *error) when the file is missing or no PNG.
std::optional<Surface> ReadPng(const std::string& path, std::string* error = nullptr);

}  // namespace pm::screen
