// Which file stands under the data file's name at a moment: enough to tell that another program
// (another copy of this one, say) has saved over it since.
#pragma once
#include <sys/types.h>

#include <ctime>

struct FileIdentity {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
};

// The file the data file's name reaches now (through trusted links only); exists is false when
// there is none or it may not be used.
FileIdentity CurrentDataFileIdentity();

// True when both name the same file with the same size and modification time, or neither exists.
bool SameFileIdentity(const FileIdentity& a, const FileIdentity& b);
