// Replacing a file's whole contents so that a crash, a full disk or a failing call never leaves it
// half-written: the bytes go to a new file beside it, which is synced and renamed over the old one.
#pragma once
#include <cstddef>
#include <string>

// Returns 0 when `path` now holds exactly `bytes`, otherwise the errno of the failing step (checking
// that an existing file is writable, creating the new file, setting its mode, writing, syncing,
// closing, renaming); on failure the new file is removed and `path` is as it was. An existing file
// keeps its permission bits, and its owner and group where the process may set them; a symbolic
// link has the file it points to replaced, not the link. New files that earlier saves left behind
// when they were killed are removed first.
int ReplaceFileDurably(const std::string& path, const unsigned char* bytes, std::size_t size);
