// The due list over a data file of 1,000,000 records of which none is due, against `cat` reading the
// same file from the page cache in the same run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "due_events.h"
#include "event_file.h"
#include "today_date.h"

extern char** environ;

namespace {

constexpr std::size_t kRecords = 1'000'000;

// A scratch directory holding the data file; the benchmarks run with it as the current directory.
class DataFileFixture {
 public:
  DataFileFixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrova-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    directory_ = pattern;
    std::filesystem::current_path(directory_);

    // Annual events with no lead on the 15th of next month: the whole due test runs and says no.
    const TodayDateValue today = TodayDate();
    EventRecord record{};
    record.leadDays = 0;
    record.sound = 1;
    record.day = today.day == 15 ? 16 : 15;
    record.month = static_cast<int16_t>(today.month % 12 + 1);
    record.year = 0;
    for (char& c : record.text) c = ' ';
    std::vector<EventRecord> records(kRecords, record);
    if (WriteEvents(records) != 0) std::abort();
    path_ = (directory_ / DATA_FILE_NAME).string();
  }
  ~DataFileFixture() {
    std::filesystem::current_path("/");
    std::filesystem::remove_all(directory_);
  }
  const std::string& path() const { return path_; }
  std::size_t bytes() const { return kRecords * EVENT_RECORD_SIZE; }

 private:
  std::filesystem::path directory_;
  std::string path_;
};

DataFileFixture& Data() {
  static DataFileFixture fixture;
  return fixture;
}

void BM_BuildDueList(benchmark::State& state) {
  Data();
  std::size_t lines = 0;
  for (auto _ : state) {
    BuildDueList([&](const GuiString&) { ++lines; });
  }
  if (lines != 0) state.SkipWithError("an event was due");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Data().bytes()));
  state.counters["ns_per_record"] = benchmark::Counter(static_cast<double>(state.iterations() * kRecords),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BuildDueList)->Unit(benchmark::kMillisecond)->UseRealTime();

// `cat FILE >/dev/null`, started and waited for like a shell would.
void BM_CatDataFile(benchmark::State& state) {
  const std::string path = Data().path();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  char* const argv[] = {const_cast<char*>("cat"), const_cast<char*>(path.c_str()), nullptr};
  for (auto _ : state) {
    pid_t child = 0;
    if (posix_spawnp(&child, "cat", &actions, nullptr, argv, environ) != 0) {
      state.SkipWithError("cannot start cat");
      break;
    }
    int status = 0;
    waitpid(child, &status, 0);
  }
  posix_spawn_file_actions_destroy(&actions);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Data().bytes()));
  state.counters["ns_per_record"] = benchmark::Counter(static_cast<double>(state.iterations() * kRecords),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CatDataFile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
