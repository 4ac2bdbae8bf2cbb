// Replacing a file's whole contents so that a full disk or a failing call never leaves it
// half-written, and so that the file keeps what it was: its links, owner, group and mode.
#pragma once
#include <cstddef>
#include <string>

// Returns 0 when `path` now holds exactly `bytes`, otherwise the errno of the failing step. `path`
// is followed through trusted links only (FollowTrustedLinks); anything but a regular file is
// refused. Two ways, chosen by what each keeps:
// - Replaced atomically where that keeps everything (a new file; or a file with one link whose
//   owner and group the process can give the new file, in a directory it may write): the bytes go
//   to a new file beside it, which is synced and renamed over the old one. A crash at any moment
//   leaves the old file or the new one, whole.
// - Otherwise rewritten in place (a second hard link, an owner or group the process cannot set, a
//   directory it may not write): the disk space is reserved first, then the bytes are written over
//   the file, which is cut to their length and synced. A full disk is refused before anything is
//   written; a crash during the write may leave the file part new, part old.
// On failure the new file is removed. New files that killed saves left behind are removed first.
int ReplaceFileDurably(const std::string& path, const unsigned char* bytes, std::size_t size);
