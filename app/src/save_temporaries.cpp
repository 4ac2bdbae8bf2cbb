#include "save_temporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string_view>

namespace {

constexpr std::string_view kNewFileMarker = ".new-";
constexpr int kNewFileAttempts = 100;

std::string FileNameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string NewFileName(const std::string& target, pid_t processId, int attempt) {
  return target + std::string(kNewFileMarker) + std::to_string(processId) + "-" + std::to_string(attempt);
}

// True when `name` is exactly what NewFileName writes for `fileName` (no sign, no leading zero, no
// other text, an attempt below the limit).
bool IsNewFileName(std::string_view name, const std::string& fileName) {
  const std::string prefix = fileName + std::string(kNewFileMarker);
  if (!name.starts_with(prefix)) return false;
  const char* const last = name.data() + name.size();
  pid_t processId = 0;
  int attempt = 0;
  const auto pid = std::from_chars(name.data() + prefix.size(), last, processId);
  if (pid.ec != std::errc() || pid.ptr == last || *pid.ptr != '-') return false;
  if (std::from_chars(pid.ptr + 1, last, attempt).ec != std::errc()) return false;
  if (processId <= 0 || attempt < 0 || attempt >= kNewFileAttempts) return false;
  return NewFileName(fileName, processId, attempt) == name;
}

// Removes the regular file `name` of `directory` when no save holds its lock. The lock is taken
// before the removal, so a writer that created the file a moment ago finds it unlinked once it gets
// its lock (CreateLockedNewFile then takes another name).
void RemoveIfUnlocked(int directory, const char* name) {
  const int fd = openat(directory, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat info {};
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0) unlinkat(directory, name, 0);
  close(fd);
}

}  // namespace

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

int CreateLockedNewFile(const FileOperations& io, const std::string& target, std::string* newPath) {
  for (int attempt = 0; attempt < kNewFileAttempts; ++attempt) {
    *newPath = NewFileName(target, getpid(), attempt);
    const int fd = io.open(newPath->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    // A cleaner that found the file unlocked before this lock has removed it: try the next name.
    struct stat info {};
    if (flock(fd, LOCK_EX) == 0 && fstat(fd, &info) == 0 && info.st_nlink > 0) return fd;
    io.close(fd);
  }
  errno = EEXIST;
  return -1;
}

void RemoveStaleNewFiles(const std::string& target) {
  DIR* directory = opendir(DirectoryOf(target).c_str());
  if (directory == nullptr) return;
  const std::string fileName = FileNameOf(target);
  while (const dirent* entry = readdir(directory)) {
    if (IsNewFileName(entry->d_name, fileName)) RemoveIfUnlocked(dirfd(directory), entry->d_name);
  }
  closedir(directory);
}
