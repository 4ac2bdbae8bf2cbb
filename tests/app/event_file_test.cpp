#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "app_test_support.h"
#include "event_file.h"
#include "file_operations.h"

namespace {

namespace fs = std::filesystem;

std::vector<EventRecord> ReadAll(const char* name, bool positionAtStart = false) {
  std::vector<EventRecord> records;
  ReadEvents(name, positionAtStart, [&](const EventRecord& record) {
    EXPECT_EQ(&record, &workRecord);
    EXPECT_NE(dataFile, nullptr);
    records.push_back(record);
  });
  EXPECT_EQ(dataFile, nullptr);
  return records;
}

using EventFileTest = ScratchDirectoryTest;

TEST_F(EventFileTest, MissingAndEmptyFilesHaveNoEvents) {
  EXPECT_TRUE(ReadAll(DUE_LIST_FILE_NAME).empty());
  WriteBytes(DATA_FILE_NAME, {});
  EXPECT_TRUE(ReadAll(DATA_FILE_NAME, true).empty());
}

TEST_F(EventFileTest, OnlyWholeRecordsAreRead) {
  const std::vector<unsigned char> one = Encoded(MakeEvent(12, 25, 0, 7, "Xmas"));
  const struct {
    std::size_t size;
    std::size_t records;
  } cases[] = {{91, 0}, {92, 1}, {93, 1}, {100, 1}, {183, 1}, {184, 2}};
  for (const auto& c : cases) {
    std::vector<unsigned char> bytes;
    while (bytes.size() < c.size) bytes.insert(bytes.end(), one.begin(), one.end());
    bytes.resize(c.size);
    WriteBytes(DATA_FILE_NAME, bytes);
    const auto records = ReadAll(DATA_FILE_NAME, true);
    ASSERT_EQ(records.size(), c.records) << c.size << " bytes";
    for (const EventRecord& record : records) EXPECT_EQ(Encoded(record), one);
  }
}

TEST_F(EventFileTest, WrittenRecordsReadBackInOrder) {
  const std::vector<EventRecord> events = {MakeEvent(1, 2, 0, 7, "first", 1),
                                           MakeEvent(12, 31, 26, 0, "second", 2),
                                           MakeEvent(3, 15, -1, 99, "third", 0)};
  ASSERT_EQ(WriteEvents(events), 0);
  EXPECT_EQ(ReadBytes(DATA_FILE_NAME), Encoded(events));
  const auto back = ReadAll(DUE_LIST_FILE_NAME);
  ASSERT_EQ(back.size(), 3u);
  for (std::size_t i = 0; i < back.size(); ++i) EXPECT_EQ(Encoded(back[i]), Encoded(events[i]));
  EXPECT_EQ(Entries(), std::vector<std::string>{"Kestrov2.Dat"});
}

TEST_F(EventFileTest, SavingAnEmptyListLeavesAnEmptyFile) {
  WriteBytes(DATA_FILE_NAME, Encoded(MakeEvent(1, 1, 0, 0)));
  ASSERT_EQ(WriteEvents({}), 0);
  EXPECT_EQ(fs::file_size(DATA_FILE_NAME), 0u);
}

TEST_F(EventFileTest, EverySpellingReachesTheOneFile) {
  const std::vector<EventRecord> events = {MakeEvent(5, 5, 0, 1, "upper")};
  WriteBytes("KESTROV2.DAT", Encoded(events));
  EXPECT_EQ(ReadAll(DUE_LIST_FILE_NAME).size(), 1u);
  EXPECT_EQ(ReadAll(DATA_FILE_NAME, true).size(), 1u);

  const std::vector<EventRecord> saved = {MakeEvent(6, 6, 0, 1, "a"), MakeEvent(7, 7, 0, 1, "b")};
  ASSERT_EQ(WriteEvents(saved), 0);
  EXPECT_EQ(Entries(), std::vector<std::string>{"KESTROV2.DAT"});  // replaced, not joined by a second file
  EXPECT_EQ(ReadAll(DUE_LIST_FILE_NAME).size(), 2u);
}

TEST_F(EventFileTest, OfSeveralSpellingsTheSmallestNameIsTheDataFile) {
  WriteBytes("Kestrov2.dat", Encoded(MakeEvent(1, 1, 0, 0, "lower")));
  WriteBytes("Kestrov2.Dat", {});
  EXPECT_EQ(ResolveDataFileName(DUE_LIST_FILE_NAME), "Kestrov2.Dat");
  EXPECT_EQ(ResolveDataFileName(DATA_FILE_NAME), "Kestrov2.Dat");
  EXPECT_TRUE(ReadAll(DUE_LIST_FILE_NAME).empty());
}

TEST_F(EventFileTest, ADirectoryNamedLikeTheDataFileIsNoDataAndIsNotReplaced) {
  fs::create_directory("Kestrov2.Dat");
  EXPECT_TRUE(ReadAll(DUE_LIST_FILE_NAME).empty());
  EXPECT_EQ(WriteEvents(std::vector<EventRecord>{MakeEvent(1, 1, 0, 0)}), EISDIR);
  EXPECT_TRUE(fs::is_directory("Kestrov2.Dat"));
  EXPECT_EQ(Entries(), std::vector<std::string>{"Kestrov2.Dat"});
}

TEST_F(EventFileTest, ALinkedDataFileHasItsTargetReplaced) {
  fs::create_directory("store");
  WriteBytes("store/events.bin", Encoded(MakeEvent(1, 1, 0, 0, "old")));
  fs::create_symlink("store/events.bin", DATA_FILE_NAME);
  const std::vector<EventRecord> saved = {MakeEvent(2, 2, 0, 0, "new")};
  ASSERT_EQ(WriteEvents(saved), 0);
  EXPECT_TRUE(fs::is_symlink(DATA_FILE_NAME));
  EXPECT_EQ(ReadBytes("store/events.bin"), Encoded(saved));
  EXPECT_EQ(fs::directory_iterator("store")->path().filename(), "events.bin");
}

TEST_F(EventFileTest, PermissionBitsOfTheOldFileAreKept) {
  WriteBytes(DATA_FILE_NAME, {});
  ASSERT_EQ(chmod(DATA_FILE_NAME, 0640), 0);
  ASSERT_EQ(WriteEvents(std::vector<EventRecord>{MakeEvent(1, 1, 0, 0)}), 0);
  struct stat info {};
  ASSERT_EQ(stat(DATA_FILE_NAME, &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(EventFileTest, ANewFileGetsTheUsualModeForTheUmask) {
  const mode_t previous = umask(022);
  ASSERT_EQ(WriteEvents(std::vector<EventRecord>{MakeEvent(1, 1, 0, 0)}), 0);
  umask(previous);
  struct stat info {};
  ASSERT_EQ(stat(DATA_FILE_NAME, &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0644u);
}

// File operations that fail at one chosen step, the way a full disk or a broken device would.
enum class FailingStep { None, CheckWritable, Create, SetMode, Write, WriteAfterShortWrite, Sync, Close, Rename };
FailingStep failingStep = FailingStep::None;
int failingErrno = 0;
int newFileFd = -1;

int Fail() {
  errno = failingErrno;
  return -1;
}

int FaultyOpen(const char* path, int flags, mode_t mode) {
  const bool creating = (flags & O_CREAT) != 0;
  const bool directory = (flags & O_DIRECTORY) != 0;
  if (creating && failingStep == FailingStep::Create) return Fail();
  if (!creating && !directory && failingStep == FailingStep::CheckWritable) return Fail();
  const int fd = ::open(path, flags, mode);
  if (creating) newFileFd = fd;
  return fd;
}
ssize_t FaultyWrite(int fd, const void* data, std::size_t size) {
  static bool wroteHalf = false;
  if (failingStep == FailingStep::Write) return Fail();
  if (failingStep == FailingStep::WriteAfterShortWrite) {
    if (wroteHalf) {
      wroteHalf = false;
      return Fail();
    }
    wroteHalf = true;
    return ::write(fd, data, size / 2);
  }
  return ::write(fd, data, size);
}
int FaultyFchmod(int fd, mode_t mode) {
  return failingStep == FailingStep::SetMode ? Fail() : ::fchmod(fd, mode);
}
int FaultySync(int fd) {
  return failingStep == FailingStep::Sync && fd == newFileFd ? Fail() : ::fsync(fd);
}
int FaultyClose(int fd) {
  const int result = ::close(fd);
  return failingStep == FailingStep::Close && fd == newFileFd ? Fail() : result;
}
int FaultyRename(const char* from, const char* to) {
  return failingStep == FailingStep::Rename ? Fail() : std::rename(from, to);
}
const FileOperations faultyOperations = {FaultyOpen, FaultyWrite, FaultyFchmod, FaultySync, FaultyClose, FaultyRename};

TEST_F(EventFileTest, AFailureAtAnyStepReportsItsErrnoAndKeepsTheOldFile) {
  const struct {
    FailingStep step;
    int error;
    const char* name;
  } cases[] = {
      {FailingStep::CheckWritable, EACCES, "existing file not writable"},
      {FailingStep::Create, EACCES, "new file cannot be created"},
      {FailingStep::SetMode, EPERM, "mode cannot be set"},
      {FailingStep::Write, ENOSPC, "disk full"},
      {FailingStep::WriteAfterShortWrite, ENOSPC, "disk full after a short write"},
      {FailingStep::Sync, EIO, "sync fails"},
      {FailingStep::Close, EIO, "close fails"},
      {FailingStep::Rename, EXDEV, "rename fails"},
  };
  const std::vector<EventRecord> old = {MakeEvent(1, 1, 0, 0, "keep me"), MakeEvent(2, 2, 0, 0, "me too")};
  std::vector<EventRecord> many(500, MakeEvent(3, 3, 0, 0, "replacement"));
  SetFileOperations(&faultyOperations);
  for (const auto& c : cases) {
    WriteBytes(DATA_FILE_NAME, Encoded(old));
    failingStep = c.step;
    failingErrno = c.error;
    EXPECT_EQ(WriteEvents(many), c.error) << c.name;
    EXPECT_EQ(ReadBytes(DATA_FILE_NAME), Encoded(old)) << c.name;
    EXPECT_EQ(Entries(), std::vector<std::string>{"Kestrov2.Dat"}) << c.name << ": new file left behind";
  }
  failingStep = FailingStep::None;
  EXPECT_EQ(WriteEvents(many), 0);  // the same table writes when nothing fails
  EXPECT_EQ(ReadAll(DATA_FILE_NAME, true).size(), many.size());
  SetFileOperations(nullptr);
}

TEST_F(EventFileTest, WritingClosesAStreamLeftOpen) {
  WriteBytes(DATA_FILE_NAME, {});
  dataFile = std::fopen(DATA_FILE_NAME, "rb");
  ASSERT_NE(dataFile, nullptr);
  EXPECT_EQ(WriteEvents({}), 0);
  EXPECT_EQ(dataFile, nullptr);
}

}  // namespace
