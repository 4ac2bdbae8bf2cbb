// The file system calls the data-file writer makes, gathered so that tests can make any step fail.
#pragma once
#include <sys/types.h>

#include <cstddef>

struct FileOperations {
  int (*open)(const char* path, int flags, mode_t mode);
  ssize_t (*write)(int fd, const void* data, std::size_t size);
  int (*fchown)(int fd, uid_t owner, gid_t group);
  int (*fchmod)(int fd, mode_t mode);
  int (*fsync)(int fd);
  int (*close)(int fd);
  int (*rename)(const char* from, const char* to);
  int (*ftruncate)(int fd, off_t length);
  // Reserves the disk blocks of the first `length` bytes; -1 with errno set when it cannot.
  int (*allocate)(int fd, off_t length);
};

const FileOperations& SystemFileOperations();
const FileOperations& CurrentFileOperations();
// Tests put their own table here; nullptr restores the system calls.
void SetFileOperations(const FileOperations* operations);

// Writes all of `bytes` through `io`, carrying on after short writes; 0, or the errno of the write
// that failed (EIO for one that made no progress).
int WriteAllBytes(const FileOperations& io, int fd, const unsigned char* bytes, std::size_t size);
