/*
 * Kills a save at a chosen file operation by running it in a forked child whose operations are
 * numbered from 0 as they are called. One child runs to its end and sends its list of calls back
 * through a pipe; kill points are planned from that list, and each is then tried in a child of its
 * own. A point finds its call by number alone, so the save must make the same calls in the same
 * order on each run. Only the children change the seam, so each fork starts from its initial
 * values.
 */
#include "killing_file_operations.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <random>

#include "file_operations.h"

namespace kestrova::test {

namespace {

// The child's state: which call is next, where to die, and what to record.
struct ChildSeam {
  std::size_t nextCall = 0;
  std::optional<KillPoint> killAt;
  std::vector<SaveCall>* record = nullptr;
};
ChildSeam seam;

const FileOperations& System() { return SystemFileOperations(); }

void DieIf(std::size_t call, KillPoint::When when) {
  if (seam.killAt && seam.killAt->call == call && seam.killAt->when == when) raise(SIGKILL);
}

std::size_t Enter(const char* name, std::size_t size = 0) {
  if (seam.record != nullptr) {
    SaveCall call{};
    // The zeroed struct and the limit of seven characters keep the name terminated.
    std::strncpy(call.name, name, sizeof call.name - 1);
    call.size = size;
    seam.record->push_back(call);
  }
  const std::size_t call = seam.nextCall++;
  DieIf(call, KillPoint::When::Before);
  return call;
}

// The operation runs as the caller evaluates the argument, so it has taken effect before DieIf is
// reached.
template <typename Result>
Result Leave(std::size_t call, Result result) {
  DieIf(call, KillPoint::When::After);
  return result;
}

int Open(const char* path, int flags, mode_t mode) {
  const std::size_t call = Enter("open");
  return Leave(call, System().open(path, flags, mode));
}
ssize_t Write(int fd, const void* data, std::size_t size) {
  size = std::min(size, WRITE_PIECE);
  // Recorded after the cut, so that the plan's byte offsets match the pieces.
  const std::size_t call = Enter("write", size);
  if (seam.killAt && seam.killAt->call == call && seam.killAt->when == KillPoint::When::Inside) {
    // Exit code 3 keeps a failed partial write from passing for the planned kill.
    if (System().write(fd, data, seam.killAt->bytes) < 0) _exit(3);
    raise(SIGKILL);
  }
  return Leave(call, System().write(fd, data, size));
}
int Fchown(int fd, uid_t owner, gid_t group) {
  const std::size_t call = Enter("fchown");
  return Leave(call, System().fchown(fd, owner, group));
}
int Fchmod(int fd, mode_t mode) {
  const std::size_t call = Enter("fchmod");
  return Leave(call, System().fchmod(fd, mode));
}
int Fsync(int fd) {
  const std::size_t call = Enter("fsync");
  return Leave(call, System().fsync(fd));
}
int Close(int fd) {
  const std::size_t call = Enter("close");
  return Leave(call, System().close(fd));
}
int Rename(const char* from, const char* to) {
  const std::size_t call = Enter("rename");
  return Leave(call, System().rename(from, to));
}

int Ftruncate(int fd, off_t length) {
  const std::size_t call = Enter("ftrunc");
  return Leave(call, System().ftruncate(fd, length));
}
int Allocate(int fd, off_t length) {
  const std::size_t call = Enter("alloc");
  return Leave(call, System().allocate(fd, length));
}

// Filled by position: the order must follow the members of FileOperations.
const FileOperations killingOperations = {Open, Write, Fchown, Fchmod, Fsync, Close, Rename, Ftruncate, Allocate};

// Forks; the child runs `save` through the killing operations and ends with `childEnd`. The
// child's wait status.
int RunInChild(const std::function<void()>& save, const std::function<void()>& childEnd) {
  const pid_t child = fork();
  if (child == 0) {
    SetFileOperations(&killingOperations);
    save();
    childEnd();
    // _exit skips exit handlers and the flushing of stdio buffers copied from the parent.
    _exit(0);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return -1;
  return status;
}

}  // namespace

std::string KillPoint::Describe(const std::vector<SaveCall>& calls) const {
  const char* at = when == When::Before ? "before" : when == When::After ? "after" : "inside";
  std::string text = std::string(at) + " call " + std::to_string(call) + " (" + calls[call].name + ")";
  if (when == When::Inside) text += " at byte " + std::to_string(bytes);
  return text;
}

std::vector<SaveCall> RecordSaveCalls(const std::function<void()>& save) {
  int channel[2];
  if (pipe(channel) != 0) return {};
  std::vector<SaveCall> calls;
  const int status = RunInChild(
      [&] {
        close(channel[0]);
        // This fills the child's copy of the vector; the parent's stays empty until it reads the
        // pipe.
        seam.record = &calls;
        save();
      },
      [&] {
        const auto* bytes = reinterpret_cast<const char*>(calls.data());
        std::size_t left = calls.size() * sizeof(SaveCall);
        while (left > 0) {
          const ssize_t written = write(channel[1], bytes, left);
          if (written <= 0) _exit(4);
          bytes += written;
          left -= static_cast<std::size_t>(written);
        }
      });
  // With its own write end still open, the parent would never see the end of the pipe and the last
  // read would block.
  close(channel[1]);
  SaveCall call;
  while (read(channel[0], &call, sizeof call) == static_cast<ssize_t>(sizeof call)) calls.push_back(call);
  close(channel[0]);
  // A record from a child that did not end normally may be partial, so none of it is used.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) calls.clear();
  return calls;
}

std::vector<KillPoint> PlanKillPoints(const std::vector<SaveCall>& calls, std::size_t insideWrites) {
  std::vector<KillPoint> points;
  std::vector<std::size_t> writeEnds;  // bytes written up to the end of each call
  std::size_t written = 0;
  for (std::size_t call = 0; call < calls.size(); ++call) {
    points.push_back({call, KillPoint::When::Before});
    points.push_back({call, KillPoint::When::After});
    if (std::strcmp(calls[call].name, "write") == 0) written += calls[call].size;
    writeEnds.push_back(written);
  }
  std::mt19937_64 random(20261224);
  std::uniform_int_distribution<std::size_t> offset(0, written > 0 ? written - 1 : 0);
  for (std::size_t i = 0; written > 0 && i < insideWrites; ++i) {
    const std::size_t at = offset(random);
    // Calls other than writes repeat the running total, so the first end beyond the offset belongs
    // to a write. For open, write 100, fsync, write 50 the ends are 0, 100, 100, 150: offset 100
    // falls in call 3 with 0 bytes written first, offset 99 in call 1 with 99.
    const std::size_t call = std::upper_bound(writeEnds.begin(), writeEnds.end(), at) - writeEnds.begin();
    points.push_back({call, KillPoint::When::Inside, at - (writeEnds[call] - calls[call].size)});
  }
  return points;
}

// False also when the save ends without reaching the point, since the child then exits with 0.
bool SaveKilledAt(const KillPoint& point, const std::function<void()>& save) {
  const int status = RunInChild(
      [&] {
        seam.killAt = point;
        save();
      },
      [] {});
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace kestrova::test
