#include "durable_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "file_operations.h"
#include "save_temporaries.h"
#include "trusted_links.h"

namespace {

// What ReplaceAtomically answers when the new file could not keep what the old one has.
constexpr int kRewriteInPlace = -1;

// Best effort: the rename is already done, so a directory that cannot be synced loses nothing that a
// later sync would not also write.
void SyncDirectory(const FileOperations& io, const std::string& directory) {
  const int fd = io.open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return;
  io.fsync(fd);
  io.close(fd);
}

// A new file beside `target`, renamed over it. `existing` is the old file's status, null when
// there is none.
int ReplaceAtomically(const FileOperations& io, const std::string& target, const struct stat* existing,
                      const unsigned char* bytes, std::size_t size) {
  std::string newPath;
  const int fd = CreateLockedNewFile(io, target, &newPath);
  if (fd < 0) {
    // A directory the process may not write still lets it write a file there that it may write.
    return existing != nullptr && (errno == EACCES || errno == EPERM) ? kRewriteInPlace : errno;
  }
  int error = 0;
  if (existing != nullptr) {
    // The owner and group first: changing them may clear the set-id bits the mode then restores.
    // Only a privileged process may give a file away, and only to a group of its own.
    if (io.fchown(fd, existing->st_uid, existing->st_gid) != 0) error = kRewriteInPlace;
    if (error == 0 && io.fchmod(fd, existing->st_mode & 07777) != 0) error = errno;
  }
  if (error == 0) error = WriteAllBytes(io, fd, bytes, size);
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

// The bytes over the open file `fd` (of `oldSize` bytes), which is cut to their length and synced.
int RewriteInPlace(const FileOperations& io, int fd, off_t oldSize, const unsigned char* bytes, std::size_t size) {
  const auto length = static_cast<off_t>(size);
  // A file system without reservation gives EOPNOTSUPP; its writes then report a full disk.
  if (length > oldSize && io.allocate(fd, length) != 0 && errno != EOPNOTSUPP) return errno;
  if (const int error = WriteAllBytes(io, fd, bytes, size)) return error;
  if (io.ftruncate(fd, length) != 0) return errno;
  return io.fsync(fd) != 0 ? errno : 0;
}

}  // namespace

int ReplaceFileDurably(const std::string& path, const unsigned char* bytes, std::size_t size) {
  const FileOperations& io = CurrentFileOperations();
  std::string target;
  if (const int refusal = FollowTrustedLinks(path, &target)) return refusal;
  RemoveStaleNewFiles(target);

  // Opening an existing file for writing proves it writable; the same descriptor rewrites it in
  // place when that is the way. O_NOFOLLOW: the checked file may not turn into a link meanwhile.
  const int fd = io.open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
  if (fd < 0) return errno == ENOENT ? ReplaceAtomically(io, target, nullptr, bytes, size) : errno;
  struct stat existing {};
  int result = fstat(fd, &existing) != 0 ? errno : S_ISREG(existing.st_mode) ? kRewriteInPlace : EPERM;
  if (result == kRewriteInPlace && existing.st_nlink == 1)
    result = ReplaceAtomically(io, target, &existing, bytes, size);
  if (result == kRewriteInPlace) result = RewriteInPlace(io, fd, existing.st_size, bytes, size);
  const int closeResult = io.close(fd);
  return result == 0 && closeResult != 0 ? errno : result;
}
