// DosOpen, DosRead, DosWrite, DosQueryFileInfo and DosClose on the host's file descriptors. A file
// handle is the descriptor itself; only descriptors that DosOpen gave out are valid handles.
// The host has no sharing modes: OPEN_SHARE_* are accepted and have no effect. Extended attributes
// are not supported.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <set>

#include "pm_dos.h"

namespace {

constexpr ULONG kIfExistsMask = 0x000F;
constexpr ULONG kIfNewMask = 0x00F0;
constexpr ULONG kAccessMask = 0x0007;

std::set<int>& openFiles() {
  static std::set<int> files;
  return files;
}

bool IsOurs(HFILE file) { return file <= 0x7FFFFFFF && openFiles().count(static_cast<int>(file)) != 0; }

APIRET FromOpenError(int error) {
  switch (error) {
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EMFILE:
    case ENFILE: return ERROR_TOO_MANY_OPEN_FILES;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    case ENOSPC: return ERROR_DISK_FULL;
    case EISDIR:
    case EACCES:
    case EPERM:
    case EROFS: return ERROR_ACCESS_DENIED;
    default: return ERROR_OPEN_FAILED;
  }
}

int OpenRetrying(const char* name, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = open(name, flags, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

FDATE DateOf(const std::tm& t) {
  FDATE date{};
  date.day = static_cast<USHORT>(t.tm_mday);
  date.month = static_cast<USHORT>(t.tm_mon + 1);
  date.year = static_cast<USHORT>(std::clamp(t.tm_year - 80, 0, 127));
  return date;
}

FTIME TimeOf(const std::tm& t) {
  FTIME time{};
  time.twosecs = static_cast<USHORT>(t.tm_sec / 2);
  time.minutes = static_cast<USHORT>(t.tm_min);
  time.hours = static_cast<USHORT>(t.tm_hour);
  return time;
}

void Stamp(time_t when, FDATE& date, FTIME& time) {
  std::tm local{};
  localtime_r(&when, &local);
  date = DateOf(local);
  time = TimeOf(local);
}

ULONG Saturated(off_t value) { return value < 0 ? 0 : static_cast<ULONG>(std::min<off_t>(value, 0xFFFFFFFF)); }

// A created or replaced file starts with `size` bytes; a read-only handle cannot set it itself.
int SetSize(int fd, int access, const char* name, ULONG size) {
  return access == O_RDONLY ? truncate(name, static_cast<off_t>(size)) : ftruncate(fd, static_cast<off_t>(size));
}

}  // namespace

APIRET DosOpen(PCSZ pszFileName, PHFILE phf, PULONG pulAction, ULONG cbFile, ULONG ulAttribute, ULONG fsOpenFlags,
               ULONG fsOpenMode, PEAOP2 peaop2) {
  if (!pszFileName || !phf || !pulAction || peaop2) return ERROR_INVALID_PARAMETER;
  const ULONG ifExists = fsOpenFlags & kIfExistsMask;
  const ULONG ifNew = fsOpenFlags & kIfNewMask;
  if (ifExists > OPEN_ACTION_REPLACE_IF_EXISTS ||
      (ifNew != OPEN_ACTION_FAIL_IF_NEW && ifNew != OPEN_ACTION_CREATE_IF_NEW))
    return ERROR_INVALID_PARAMETER;
  if ((fsOpenFlags & ~(kIfExistsMask | kIfNewMask)) != 0) return ERROR_INVALID_PARAMETER;
  int access;
  switch (fsOpenMode & kAccessMask) {
    case OPEN_ACCESS_READONLY: access = O_RDONLY; break;
    case OPEN_ACCESS_WRITEONLY: access = O_WRONLY; break;
    case OPEN_ACCESS_READWRITE: access = O_RDWR; break;
    default: return ERROR_INVALID_ACCESS;
  }
  const int flags = access | ((fsOpenMode & OPEN_FLAGS_NOINHERIT) ? O_CLOEXEC : 0);

  ULONG action = FILE_EXISTED;
  int fd = OpenRetrying(pszFileName, flags);
  if (fd < 0 && errno == ENOENT && ifNew == OPEN_ACTION_CREATE_IF_NEW) {
    const mode_t mode = (ulAttribute & FILE_READONLY) ? 0444 : 0666;
    fd = OpenRetrying(pszFileName, flags | O_CREAT | O_EXCL, mode);
    action = FILE_CREATED;
  }
  if (fd < 0) return errno == ENOENT && ifNew == OPEN_ACTION_FAIL_IF_NEW ? ERROR_OPEN_FAILED : FromOpenError(errno);

  struct stat info {};
  APIRET refused = NO_ERROR;
  if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode))
    refused = ERROR_ACCESS_DENIED;
  else if (action == FILE_EXISTED && ifExists == OPEN_ACTION_FAIL_IF_EXISTS)
    refused = ERROR_OPEN_FAILED;
  if (refused == NO_ERROR && action == FILE_EXISTED && ifExists == OPEN_ACTION_REPLACE_IF_EXISTS)
    action = FILE_TRUNCATED;
  if (refused == NO_ERROR && action != FILE_EXISTED && SetSize(fd, access, pszFileName, cbFile) != 0)
    refused = FromOpenError(errno);
  if (refused != NO_ERROR) {
    close(fd);
    return refused;
  }
  openFiles().insert(fd);
  *phf = static_cast<HFILE>(fd);
  *pulAction = action;
  return NO_ERROR;
}

APIRET DosRead(HFILE hFile, PVOID pBuffer, ULONG cbRead, PULONG pcbActual) {
  if (!IsOurs(hFile)) return ERROR_INVALID_HANDLE;
  if (!pcbActual || (!pBuffer && cbRead)) return ERROR_INVALID_PARAMETER;
  ULONG done = 0;
  while (done < cbRead) {
    const ssize_t got = read(static_cast<int>(hFile), static_cast<char*>(pBuffer) + done, cbRead - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno == EBADF ? ERROR_ACCESS_DENIED : ERROR_INVALID_FUNCTION;
    if (got == 0) break;  // end of file: a short count, no error
    done += static_cast<ULONG>(got);
  }
  *pcbActual = done;
  return NO_ERROR;
}

APIRET DosWrite(HFILE hFile, const void* pBuffer, ULONG cbWrite, PULONG pcbActual) {
  if (!IsOurs(hFile)) return ERROR_INVALID_HANDLE;
  if (!pcbActual || (!pBuffer && cbWrite)) return ERROR_INVALID_PARAMETER;
  ULONG done = 0;
  while (done < cbWrite) {
    const ssize_t put = write(static_cast<int>(hFile), static_cast<const char*>(pBuffer) + done, cbWrite - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) {
      *pcbActual = done;
      return errno == ENOSPC ? ERROR_DISK_FULL : ERROR_ACCESS_DENIED;
    }
    done += static_cast<ULONG>(put);
  }
  *pcbActual = done;
  return NO_ERROR;
}

APIRET DosQueryFileInfo(HFILE hf, ULONG ulInfoLevel, PVOID pInfo, ULONG cbInfoBuf) {
  if (!IsOurs(hf)) return ERROR_INVALID_HANDLE;
  if (ulInfoLevel != FIL_STANDARD) return ERROR_INVALID_LEVEL;
  if (!pInfo) return ERROR_INVALID_PARAMETER;
  if (cbInfoBuf < sizeof(FILESTATUS3)) return ERROR_BUFFER_OVERFLOW;
  struct stat info {};
  if (fstat(static_cast<int>(hf), &info) != 0) return ERROR_ACCESS_DENIED;
  FILESTATUS3 status{};
  Stamp(info.st_mtime, status.fdateCreation, status.ftimeCreation);  // the host keeps no creation time here
  Stamp(info.st_atime, status.fdateLastAccess, status.ftimeLastAccess);
  Stamp(info.st_mtime, status.fdateLastWrite, status.ftimeLastWrite);
  status.cbFile = Saturated(info.st_size);
  status.cbFileAlloc = Saturated(static_cast<off_t>(info.st_blocks) * 512);
  status.attrFile =
      (S_ISDIR(info.st_mode) ? FILE_DIRECTORY : FILE_NORMAL) | ((info.st_mode & S_IWUSR) ? FILE_NORMAL : FILE_READONLY);
  *static_cast<FILESTATUS3*>(pInfo) = status;
  return NO_ERROR;
}

APIRET DosClose(HFILE hFile) {
  if (!IsOurs(hFile)) return ERROR_INVALID_HANDLE;
  openFiles().erase(static_cast<int>(hFile));
  close(static_cast<int>(hFile));
  return NO_ERROR;
}
