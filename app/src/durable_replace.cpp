#include "durable_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <string_view>

#include "file_operations.h"

namespace {

// New files are named "<file>.new-<process id>-<attempt>".
constexpr std::string_view kNewFileMarker = ".new-";
constexpr int kNewFileAttempts = 100;

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string FileNameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string NewFileName(const std::string& target, pid_t processId, int attempt) {
  return target + std::string(kNewFileMarker) + std::to_string(processId) + "-" + std::to_string(attempt);
}

// The process that wrote `name` as a new file of `fileName`; 0 unless `name` is exactly what
// NewFileName writes (no sign, no leading zero, no other text, an attempt below the limit).
pid_t NewFileProcess(std::string_view name, const std::string& fileName) {
  const std::string prefix = fileName + std::string(kNewFileMarker);
  if (!name.starts_with(prefix)) return 0;
  const char* const last = name.data() + name.size();
  pid_t processId = 0;
  int attempt = 0;
  const auto pid = std::from_chars(name.data() + prefix.size(), last, processId);
  if (pid.ec != std::errc() || pid.ptr == last || *pid.ptr != '-') return 0;
  if (std::from_chars(pid.ptr + 1, last, attempt).ec != std::errc()) return 0;
  if (processId <= 0 || attempt < 0 || attempt >= kNewFileAttempts) return 0;
  return NewFileName(fileName, processId, attempt) == name ? processId : 0;
}

// A new file is stale when its process has ended (it was killed during a save) or is this one,
// which is not in the middle of a save.
bool IsStaleNewFile(std::string_view name, const std::string& fileName) {
  const pid_t processId = NewFileProcess(name, fileName);
  if (processId == 0) return false;
  return processId == getpid() || (kill(processId, 0) != 0 && errno == ESRCH);
}

// Removes the stale new files of `target`: regular files named exactly as this writer names them,
// nothing else. Best effort: a leftover costs space, never data.
void RemoveStaleNewFiles(const std::string& target) {
  DIR* directory = opendir(DirectoryOf(target).c_str());
  if (directory == nullptr) return;
  const std::string fileName = FileNameOf(target);
  while (const dirent* entry = readdir(directory)) {
    struct stat info {};
    if (IsStaleNewFile(entry->d_name, fileName) &&
        fstatat(dirfd(directory), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
      unlinkat(dirfd(directory), entry->d_name, 0);
  }
  closedir(directory);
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
  for (int attempt = 0; attempt < kNewFileAttempts; ++attempt) {
    *newPath = NewFileName(target, getpid(), attempt);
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

  RemoveStaleNewFiles(target);
  std::string newPath;
  int fd = CreateNewFile(io, target, &newPath);
  if (fd < 0) return errno;

  int error = 0;
  if (exists) {
    // The owner and group first: changing them may clear the set-id bits the mode then restores.
    // Only a privileged process may give a file away, so a refusal is no failure.
    io.fchown(fd, existing.st_uid, existing.st_gid);
    if (io.fchmod(fd, existing.st_mode & 07777) != 0) error = errno;
  }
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
