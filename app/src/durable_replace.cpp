#include "durable_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "file_operations.h"

namespace {

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a path finally names: symbolic links are followed so that the link itself stays.
int FinalTarget(const std::string& path, std::string* target) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
    *target = path;
    return 0;
  }
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) == nullptr) return errno;
  *target = resolved;
  return 0;
}

// Writes everything, carrying on after short writes; a write that makes no progress is an error.
int WriteAll(const FileOperations& io, int fd, const unsigned char* bytes, std::size_t size) {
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

// Best effort: the rename is already done, so a directory that cannot be synced loses nothing that a
// later sync would not also write.
void SyncDirectory(const FileOperations& io, const std::string& directory) {
  const int fd = io.open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return;
  io.fsync(fd);
  io.close(fd);
}

int CreateNewFile(const FileOperations& io, const std::string& target, std::string* newPath) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    *newPath = target + ".new-" + std::to_string(getpid()) + "-" + std::to_string(attempt);
    const int fd = io.open(newPath->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

int ReplaceFileDurably(const std::string& path, const unsigned char* bytes, std::size_t size) {
  const FileOperations& io = CurrentFileOperations();
  std::string target;
  if (int error = FinalTarget(path, &target)) return error;

  // An existing file must be writable, as opening it for writing would require.
  struct stat existing {};
  const bool exists = stat(target.c_str(), &existing) == 0;
  if (exists) {
    const int probe = io.open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
    if (probe < 0) return errno;
    io.close(probe);
  }

  std::string newPath;
  int fd = CreateNewFile(io, target, &newPath);
  if (fd < 0) return errno;

  int error = 0;
  if (exists && io.fchmod(fd, existing.st_mode & 07777) != 0) error = errno;
  if (error == 0) error = WriteAll(io, fd, bytes, size);
  if (error == 0 && io.fsync(fd) != 0) error = errno;
  const int closeResult = io.close(fd);
  if (error == 0 && closeResult != 0) error = errno;
  if (error == 0 && io.rename(newPath.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(newPath.c_str());
    return error;
  }
  SyncDirectory(io, DirectoryOf(target));
  return 0;
}
