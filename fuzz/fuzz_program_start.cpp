// A program start on any data file: the bytes are written as the data file of a scratch directory,
// then the start-up mode and date are read and the due list is built from the file, as the main
// window builds it. Today's date comes from the first bytes, so that fuzzed records fall due.
// The reader must hand over exactly the file's whole records, and the reminder tune is asked for
// exactly when a due record asks for sound.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "due_events.h"
#include "event_file.h"
#include "startup_mode.h"
#include "today_date.h"

namespace {

// The fuzzer's own scratch directory, made once, removed at exit (its name is never destroyed, so
// the exit handler can still read it). The program reads its data file from the current directory
// and libFuzzer reads its corpus by relative paths, so each input enters the scratch directory only
// for its own run (ScratchVisit).
const std::string& ScratchDirectory() {
  static const std::string& directory = *new std::string([] {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr ? base : "/tmp") + "/kestrova-fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    std::atexit([] {
      std::remove((ScratchDirectory() + "/" + DUE_LIST_FILE_NAME).c_str());
      rmdir(ScratchDirectory().c_str());
    });
    return pattern;
  }());
  return directory;
}

class ScratchVisit {
 public:
  ScratchVisit() : previous_(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (previous_ < 0 || chdir(ScratchDirectory().c_str()) != 0) std::abort();
  }
  ~ScratchVisit() {
    if (fchdir(previous_) != 0) std::abort();
    close(previous_);
  }
  ScratchVisit(const ScratchVisit&) = delete;
  ScratchVisit& operator=(const ScratchVisit&) = delete;

 private:
  int previous_;
};

void WriteDataFile(const uint8_t* data, size_t size) {
  std::FILE* file = std::fopen(DUE_LIST_FILE_NAME, "wb");
  if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ScratchVisit visit;
  WriteDataFile(data, size);
  const LocalDate today = {size > 2 ? 2000 + data[2] % 100 : 2026, size > 0 ? 1 + data[0] % 12 : 12,
                           size > 1 ? 1 + data[1] % 31 : 25};
  SetLocalDateSource([today] { return today; });
  const char* const argv[] = {"kestrova2", "StartUp"};
  ReadCommandLineAndDate(2, argv);

  size_t records = 0;
  bool dueWithSound = false;
  ReadEvents(DUE_LIST_FILE_NAME, false, [&](const EventRecord& record) {
    ++records;
    if (IsEventDue(record.day, record.month, record.year, record.leadDays) == 1 && record.sound == 1)
      dueWithSound = true;
  });
  if (records != size / EVENT_RECORD_SIZE || dataFile != nullptr) std::abort();

  size_t lines = 0;
  BuildDueList([&](const GuiString& line) {
    if (GuiStrText(&line) == nullptr) std::abort();
    ++lines;
  });
  if (lines > records || (soundPending == 1) != dueWithSound || dataFile != nullptr) std::abort();
  return 0;
}
