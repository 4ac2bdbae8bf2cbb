// Saves of a large list killed with SIGKILL at every step: before, inside and after each write,
// fsync and rename, both through WriteEvents and through the Configure dialog's Save & Exit. After
// every kill the data file holds the old list or the new one, whole, and the next save clears what
// the dead one left behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app_test_support.h"
#include "configure_dialog_fixture.h"
#include "configure_file_check.h"
#include "event_file.h"
#include "killing_file_operations.h"
#include "new_event.h"
#include "pm.h"
#include "soak.h"

namespace kestrova::test {
namespace {

constexpr int kEvents = 10'000;
// Kill points inside the writes, on top of the points before and after every call.
std::size_t InsideWrites() { return SoakRun() ? 2000 : 180; }

// Events of one date that list in descending order of their lines as they stand, as the dialog
// keeps them.
std::vector<EventRecord> Events(const char* prefix) {
  std::vector<EventRecord> events;
  for (int i = kEvents - 1; i >= 0; --i) {
    char text[32];
    std::snprintf(text, sizeof text, "%s %05d", prefix, i);
    events.push_back(MakeEvent(12, 24, 0, 7, text));
  }
  return events;
}

// The data file's bytes, read in one call: the kill runs read a large file hundreds of times.
std::vector<unsigned char> DataFileBytes() {
  std::vector<unsigned char> bytes;
  const int fd = open(DATA_FILE_NAME, O_RDONLY | O_CLOEXEC);
  struct stat info {};
  if (fd < 0 || fstat(fd, &info) != 0) return bytes;
  bytes.resize(static_cast<std::size_t>(info.st_size));
  const ssize_t got = read(fd, bytes.data(), bytes.size());
  bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  close(fd);
  return bytes;
}

std::vector<std::string> EntriesHere() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// Kills `save` at every point of its plan. Until the save's rename the data file must hold
// `before`, from then on `after`, each whole; a following save of `before` must leave the data file
// alone in its folder. Returns the kills survived so.
std::size_t KillEverywhere(const std::function<void()>& save, const std::vector<EventRecord>& before,
                           const std::vector<unsigned char>& after) {
  const std::vector<unsigned char> beforeBytes = Encoded(before);
  const std::vector<SaveCall> calls = RecordSaveCalls(save);
  EXPECT_EQ(DataFileBytes(), after) << "the save, left to run";
  const auto isRename = [](const SaveCall& call) { return std::strcmp(call.name, "rename") == 0; };
  const std::size_t rename = std::find_if(calls.begin(), calls.end(), isRename) - calls.begin();
  EXPECT_LT(rename, calls.size()) << "no rename among " << calls.size() << " calls";
  EXPECT_EQ(WriteEvents(before), 0);

  const std::vector<KillPoint> points = PlanKillPoints(calls, InsideWrites());
  std::size_t survived = 0;
  for (const KillPoint& point : points) {
    const std::string where = point.Describe(calls);
    if (!SaveKilledAt(point, save)) {
      ADD_FAILURE() << "not killed " << where;
      continue;
    }
    const bool renamed = point.call > rename || (point.call == rename && point.when == KillPoint::When::After);
    const bool whole = DataFileBytes() == (renamed ? after : beforeBytes);
    EXPECT_TRUE(whole) << "killed " << where << ": the data file is not the " << (renamed ? "new" : "old") << " list";
    const bool saved = WriteEvents(before) == 0;
    const std::vector<std::string> left = EntriesHere();
    const bool clean = left == std::vector<std::string>{DATA_FILE_NAME};
    EXPECT_TRUE(saved && clean) << "killed " << where << ": the next save left " << testing::PrintToString(left);
    if (whole && saved && clean && DataFileBytes() == beforeBytes) ++survived;
  }
  std::printf("%zu of %zu kills survived (%zu calls, %zu bytes saved)\n", survived, points.size(), calls.size(),
              after.size());
  testing::Test::RecordProperty("kills_survived", static_cast<int>(survived));
  return survived;
}

using SaveKillTest = ScratchDirectoryTest;

TEST_F(SaveKillTest, WriteEventsKilledAnywhereLeavesTheOldOrTheNewListWhole) {
  const std::vector<EventRecord> oldEvents = Events("Old"), newEvents = Events("New");
  ASSERT_EQ(WriteEvents(oldEvents), 0);
  EXPECT_GE(KillEverywhere([&] { WriteEvents(newEvents); }, oldEvents, Encoded(newEvents)), 200u);
}

using ConfigureSaveKillTest = ConfigureDialogTest;

// The child presses Save & Exit through the command its button sends, in the dialog the parent
// loaded, so every kill meets the dialog's own save of its list.
TEST_F(ConfigureSaveKillTest, SaveAndExitKilledAnywhereLeavesTheOldOrTheNewListWhole) {
  const std::vector<EventRecord> oldEvents = Events("Event");
  ASSERT_EQ(WriteEvents(oldEvents), 0);
  EventRecord added;
  FillNewEvent(&added);
  std::vector<EventRecord> newEvents = oldEvents;
  newEvents.push_back(added);
  WaitForDialog();
  ClickButton("Add").WaitForQueueIdle().Do("kill the save everywhere", [&] {
    // The parent restores the old list between kills, as another program's save would: the dialog
    // takes the file as it is then for the one it listed, so that Save & Exit does not ask.
    const auto pressSave = [] {
      NoteListedDataFile();
      WinSendMsg(ConfigureWindowDef.hwndFrame, WM_COMMAND, MPFROMSHORT(CONFIGURE_SAVE),
                 MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
    };
    EXPECT_GE(KillEverywhere(pressSave, oldEvents, Encoded(newEvents)), 200u);
  });
  ClickButton("Abort Changes");
  EXPECT_EQ(RunDialog(), 0);
  EXPECT_EQ(DataFileBytes(), Encoded(oldEvents));
}

}  // namespace
}  // namespace kestrova::test
