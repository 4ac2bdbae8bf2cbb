// The new files a save writes beside the file it replaces, "<file>.new-<process id>-<attempt>". The
// writer holds an exclusive lock on its new file until the file is renamed or removed, so a new file
// that nobody holds locked was left by a save that was killed, whatever has become of its process
// id since.
#pragma once
#include <string>

#include "file_operations.h"

// The directory that holds `path`: "." for a bare name.
std::string DirectoryOf(const std::string& path);

// Creates and locks a new file for `target`; its descriptor, with its name in `newPath`, or -1 with
// errno set.
int CreateLockedNewFile(const FileOperations& io, const std::string& target, std::string* newPath);

// Removes the new files of `target` that no save holds: regular files named exactly as
// CreateLockedNewFile names them, nothing else. Best effort: a leftover costs space, never data.
void RemoveStaleNewFiles(const std::string& target);
