#include "file_operations.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

int SystemOpen(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

int SystemAllocate(int fd, off_t length) {
  const int error = posix_fallocate(fd, 0, length);
  if (error == 0) return 0;
  errno = error;
  return -1;
}

const FileOperations systemOperations = {SystemOpen, ::write,     ::fchown,    ::fchmod,      ::fsync,
                                         ::close,    std::rename, ::ftruncate, SystemAllocate};
const FileOperations* current = &systemOperations;

}  // namespace

const FileOperations& SystemFileOperations() { return systemOperations; }
const FileOperations& CurrentFileOperations() { return *current; }
void SetFileOperations(const FileOperations* operations) {
  current = operations != nullptr ? operations : &systemOperations;
}

int WriteAllBytes(const FileOperations& io, int fd, const unsigned char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = io.write(fd, bytes, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (written == 0) return EIO;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return 0;
}
