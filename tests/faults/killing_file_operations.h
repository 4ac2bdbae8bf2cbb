// Saves killed on purpose: a save runs in a child process whose file operations stop the child with
// SIGKILL at one chosen point, before, inside or after one of its calls. Writes are cut into pieces
// of WRITE_PIECE bytes, as a busy kernel may cut them, so that a large save has many writes to die in.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace kestrova::test {

inline constexpr std::size_t WRITE_PIECE = 64 * 1024;

// One file operation of a save: which (a name of a FileOperations member) and, for a write, how
// many bytes it was asked for.
struct SaveCall {
  char name[8];
  std::size_t size;
};

struct KillPoint {
  enum class When { Before, Inside, After };
  std::size_t call;  // index into the save's calls
  When when;
  std::size_t bytes = 0;  // Inside a write: how many of its bytes reach the file first
  std::string Describe(const std::vector<SaveCall>& calls) const;
};

// The calls `save` makes, run for real in a child process.
std::vector<SaveCall> RecordSaveCalls(const std::function<void()>& save);

// Before and after every call, and `insideWrites` points inside the writes, spread over the bytes
// written by a generator with a fixed seed.
std::vector<KillPoint> PlanKillPoints(const std::vector<SaveCall>& calls, std::size_t insideWrites);

// Runs `save` in a child process that kills itself at `point`. True when the child died of SIGKILL.
bool SaveKilledAt(const KillPoint& point, const std::function<void()>& save);

}  // namespace kestrova::test
