#include <fcntl.h>
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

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

// A data file is mapped window by window, a stream without a file (here one over memory) is read in
// blocks: from the same position, over more than two blocks and a short tail, all give the same
// records, and small windows that cut records across pages too, each holding no more than its size.
TEST_F(EventFileTest, AMappedFileAndABlockReadStreamGiveTheSameRecords) {
  std::vector<unsigned char> bytes;
  for (int i = 0; i < 2500; ++i) {
    const auto record = Encoded(MakeEvent(static_cast<int16_t>(i % 12 + 1), static_cast<int16_t>(i % 28 + 1), 0,
                                          static_cast<int16_t>(i % 9), ("event " + std::to_string(i)).c_str()));
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  bytes.resize(bytes.size() + 50, 'x');  // a short tail
  WriteBytes(DATA_FILE_NAME, bytes);
  const auto readFrom = [](std::FILE* stream, long position) {
    std::vector<std::vector<unsigned char>> records;
    EXPECT_EQ(std::fseek(stream, position, SEEK_SET), 0);
    ReadEventsFromStream(stream, [&](const EventRecord& record) { records.push_back(Encoded(record)); });
    std::fclose(stream);
    return records;
  };
  for (const long position : {0L, 3L * 92, 3L * 92 + 10}) {
    std::vector<std::vector<unsigned char>> expected;
    for (std::size_t at = static_cast<std::size_t>(position); at + 92 <= bytes.size(); at += 92) {
      EventRecord record{};
      DecodeEventRecord(bytes.data() + at, &record);
      expected.push_back(Encoded(record));
    }
    EXPECT_TRUE(readFrom(std::fopen(DATA_FILE_NAME, "rb"), position) == expected) << "mapped, from " << position;
    EXPECT_TRUE(readFrom(fmemopen(bytes.data(), bytes.size(), "rb"), position) == expected)
        << "in blocks, from " << position;
    for (const std::size_t windowBytes : {std::size_t{3 * 4096 + 50}, std::size_t{20 * 4096}}) {
      std::FILE* stream = std::fopen(DATA_FILE_NAME, "rb");
      ASSERT_EQ(std::fseek(stream, position, SEEK_SET), 0);
      std::vector<std::vector<unsigned char>> records;
      MappedEventRecords file(stream, windowBytes);
      std::size_t windows = 0;
      do {
        EXPECT_LE(file.count() * 92, windowBytes) << "window " << windows;
        for (std::size_t i = 0; i < file.count(); ++i) {
          EventRecord record{};
          DecodeEventRecord(file.records() + i * 92, &record);
          records.push_back(Encoded(record));
        }
        ++windows;
      } while (file.NextWindow());
      EXPECT_TRUE(file.finished());
      EXPECT_GT(windows, bytes.size() / windowBytes) << windowBytes;
      EXPECT_TRUE(records == expected) << "windows of " << windowBytes << " bytes, from " << position;
      std::fclose(stream);
    }
  }
}

TEST_F(EventFileTest, WrittenRecordsReadBackInOrder) {
  const std::vector<EventRecord> events = {MakeEvent(1, 2, 0, 7, "first", 1), MakeEvent(12, 31, 26, 0, "second", 2),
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

// File operations that refuse every call, and note that one was made: a refused save makes none.
bool fileOperationMade = false;
int Refused() {
  fileOperationMade = true;
  errno = ENOTRECOVERABLE;
  return -1;
}
const FileOperations refusingOperations = {[](const char*, int, mode_t) { return Refused(); },
                                           [](int, const void*, std::size_t) -> ssize_t { return Refused(); },
                                           [](int, uid_t, gid_t) { return Refused(); },
                                           [](int, mode_t) { return Refused(); },
                                           [](int) { return Refused(); },
                                           [](int) { return Refused(); },
                                           [](const char*, const char*) { return Refused(); },
                                           [](int, off_t) { return Refused(); },
                                           [](int, off_t) { return Refused(); }};

// A link is followed only when it is the user's own (or root's) and ends at a regular file. Each
// refused case reads as no events, and a save is refused with its errno before any file operation,
// leaving the link and what it points to as they were.
TEST_F(EventFileTest, ALinkOfAnotherUsersOrToAnythingButARegularFileIsNeitherReadNorSavedThrough) {
  const bool privileged = geteuid() == 0;  // only a privileged process can give a link away
  const std::vector<unsigned char> secret = Encoded(MakeEvent(1, 1, 0, 0, "root:x:0:0"));
  fs::create_directory("store");
  WriteBytes("store/passwd", secret);
  ASSERT_EQ(mkfifo("store/fifo", 0600), 0);
  fs::create_symlink("passwd", "store/foreign");
  if (privileged) {
    ASSERT_EQ(lchown("store/foreign", 65534, 65534), 0);
  }
  fs::create_symlink("loop-b", "store/loop-a");
  fs::create_symlink("loop-a", "store/loop-b");
  const struct {
    const char* destination;
    int error;
    const char* name;
  } cases[] = {
      {"/dev/zero", EPERM, "a device"},     {"store/fifo", EPERM, "a FIFO"},
      {"store", EISDIR, "a directory"},     {"store/loop-a", ELOOP, "a loop of links"},
      {"store/missing", ENOENT, "nothing"}, {"store/foreign", privileged ? EPERM : 0, "a link of another user's"},
  };
  for (const auto& c : cases) {
    if (c.error == 0) continue;
    fs::create_symlink(c.destination, DATA_FILE_NAME);
    EXPECT_TRUE(ReadAll(DUE_LIST_FILE_NAME).empty()) << c.name;
    fileOperationMade = false;
    SetFileOperations(&refusingOperations);
    EXPECT_EQ(WriteEvents(std::vector<EventRecord>{MakeEvent(2, 2, 0, 0, "planted")}), c.error) << c.name;
    SetFileOperations(nullptr);
    EXPECT_FALSE(fileOperationMade) << c.name;
    EXPECT_EQ(fs::read_symlink(DATA_FILE_NAME), c.destination) << c.name;
    fs::remove(DATA_FILE_NAME);
  }
  // With the system's own operations: the file behind the other user's link stays as it was.
  if (privileged) {
    fs::create_symlink("store/foreign", DATA_FILE_NAME);
    EXPECT_EQ(WriteEvents(std::vector<EventRecord>{MakeEvent(2, 2, 0, 0, "planted")}), EPERM);
    EXPECT_EQ(ReadBytes("store/passwd"), secret);
    EXPECT_TRUE(fs::is_symlink(DATA_FILE_NAME));
  }
  EXPECT_FALSE(fs::exists("store/missing"));
  EXPECT_TRUE(fs::is_fifo("store/fifo"));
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
enum class FailingStep {
  None,
  CheckWritable,
  Create,
  SetOwner,
  SetMode,
  Write,
  WriteAfterShortWrite,
  Sync,
  Close,
  Rename,
  Truncate,
  Allocate
};
FailingStep failingStep = FailingStep::None;
int failingErrno = 0;
int newFileFd = -1;
int directoryFd = -1;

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
  if (directory) directoryFd = fd;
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
int FaultyFchown(int fd, uid_t owner, gid_t group) {
  return failingStep == FailingStep::SetOwner ? Fail() : ::fchown(fd, owner, group);
}
int FaultyFchmod(int fd, mode_t mode) { return failingStep == FailingStep::SetMode ? Fail() : ::fchmod(fd, mode); }
int FaultySync(int fd) { return failingStep == FailingStep::Sync && fd != directoryFd ? Fail() : ::fsync(fd); }
int FaultyClose(int fd) {
  const int result = ::close(fd);
  return failingStep == FailingStep::Close && fd == newFileFd ? Fail() : result;
}
int FaultyRename(const char* from, const char* to) {
  return failingStep == FailingStep::Rename ? Fail() : std::rename(from, to);
}
int FaultyFtruncate(int fd, off_t length) {
  return failingStep == FailingStep::Truncate ? Fail() : ::ftruncate(fd, length);
}
int FaultyAllocate(int fd, off_t length) {
  return failingStep == FailingStep::Allocate ? Fail() : SystemFileOperations().allocate(fd, length);
}
const FileOperations faultyOperations = {FaultyOpen,  FaultyWrite,  FaultyFchown,    FaultyFchmod,  FaultySync,
                                         FaultyClose, FaultyRename, FaultyFtruncate, FaultyAllocate};

TEST_F(EventFileTest, AFailureAtAnyStepReportsItsErrnoAndKeepsTheOldFile) {
  const struct {
    FailingStep step;
    int error;
    const char* name;
  } cases[] = {
      {FailingStep::CheckWritable, EACCES, "existing file not writable"},
      {FailingStep::Create, ENOSPC, "no inode left for the new file"},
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

ino_t InodeOf(const char* name) {
  struct stat info {};
  return stat(name, &info) == 0 ? info.st_ino : 0;
}

// Where a new file renamed over the old one would lose something (the old one's owner or group, a
// second link) or cannot be made (a directory the process may not write), the file is rewritten in
// place: the same inode, shorter or longer, its mode kept, no new file left.
TEST_F(EventFileTest, WhereANewFileWouldLoseSomethingTheFileIsRewrittenInPlace) {
  const struct {
    FailingStep step;
    int error;
    bool secondLink;
    std::size_t saved;
    const char* name;
  } cases[] = {
      {FailingStep::SetOwner, EPERM, false, 1, "owner or group that cannot be given"},
      {FailingStep::Create, EACCES, false, 5, "directory not writable"},
      {FailingStep::Create, EPERM, false, 1, "directory refusing new files"},
      {FailingStep::None, 0, true, 1, "a second hard link, shrinking"},
      {FailingStep::None, 0, true, 600, "a second hard link, growing"},
  };
  SetFileOperations(&faultyOperations);
  for (const auto& c : cases) {
    WriteBytes(DATA_FILE_NAME, Encoded(std::vector<EventRecord>(3, MakeEvent(1, 1, 0, 0, "old"))));
    ASSERT_EQ(chmod(DATA_FILE_NAME, 0640), 0);
    if (c.secondLink) {
      ASSERT_EQ(link(DATA_FILE_NAME, "backup.dat"), 0);
    }
    const ino_t inode = InodeOf(DATA_FILE_NAME);
    failingStep = c.step;
    failingErrno = c.error;
    const std::vector<EventRecord> saved(c.saved, MakeEvent(4, 4, 0, 0, "saved"));
    EXPECT_EQ(WriteEvents(saved), 0) << c.name;
    failingStep = FailingStep::None;
    EXPECT_EQ(ReadBytes(DATA_FILE_NAME), Encoded(saved)) << c.name;
    EXPECT_EQ(InodeOf(DATA_FILE_NAME), inode) << c.name;
    struct stat info {};
    ASSERT_EQ(stat(DATA_FILE_NAME, &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u) << c.name;
    if (c.secondLink) {
      EXPECT_EQ(ReadBytes("backup.dat"), Encoded(saved)) << c.name;
      EXPECT_EQ(Entries(), (std::vector<std::string>{"Kestrov2.Dat", "backup.dat"})) << c.name;
      fs::remove("backup.dat");
    }
    EXPECT_EQ(Entries(), std::vector<std::string>{"Kestrov2.Dat"}) << c.name;
  }
  SetFileOperations(nullptr);
}

// A rewrite in place reserves the space it needs first, so a full disk refuses it before a byte of
// the old file is overwritten; a later failure is reported with its errno.
TEST_F(EventFileTest, ARewriteInPlaceReportsEachFailureAndAFullDiskChangesNothing) {
  const struct {
    FailingStep step;
    int error;
    const char* name;
  } cases[] = {
      {FailingStep::Allocate, ENOSPC, "no space for the longer file"},
      {FailingStep::Write, EIO, "write fails"},
      {FailingStep::Truncate, EIO, "cutting to length fails"},
      {FailingStep::Sync, EIO, "sync fails"},
  };
  const std::vector<EventRecord> old = {MakeEvent(1, 1, 0, 0, "keep me")};
  SetFileOperations(&faultyOperations);
  for (const auto& c : cases) {
    WriteBytes(DATA_FILE_NAME, Encoded(old));
    ASSERT_EQ(link(DATA_FILE_NAME, "backup.dat"), 0);
    failingStep = c.step;
    failingErrno = c.error;
    EXPECT_EQ(WriteEvents(std::vector<EventRecord>(500, MakeEvent(3, 3, 0, 0, "replacement"))), c.error) << c.name;
    failingStep = FailingStep::None;
    if (c.step == FailingStep::Allocate) {
      EXPECT_EQ(ReadBytes("backup.dat"), Encoded(old)) << c.name;
    }
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Kestrov2.Dat", "backup.dat"})) << c.name;
    fs::remove("backup.dat");
  }
  SetFileOperations(nullptr);
}

// Runs WriteEvents(records) in a child process as user and group `id`, with no other groups; its
// result, or -1 when the child could not become that user.
int WriteEventsAs(uid_t id, const std::vector<EventRecord>& records) {
  const pid_t child = fork();
  if (child == 0) {
    if (setgroups(0, nullptr) != 0 || setgid(id) != 0 || setuid(id) != 0) _exit(255);
    _exit(WriteEvents(records));
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 255) return -1;
  return WEXITSTATUS(status);
}

constexpr uid_t kNobody = 65534;

// The same in a real directory, saved by an ordinary user: a directory the user may not write, and
// a group the user is no member of, are both kept with the user's save.
TEST_F(EventFileTest, AnOrdinaryUsersSaveKeepsAReadOnlyDirectoryAndAGroupItCannotSet) {
  if (geteuid() != 0) GTEST_SKIP() << "only a privileged process may set up another user's files";
  const struct {
    mode_t directoryMode;
    gid_t fileGroup;
    const char* name;
  } cases[] = {
      {0555, kNobody, "read-only directory"},
      {0755, 0, "the file's group is root's"},
  };
  for (const auto& c : cases) {
    WriteBytes(DATA_FILE_NAME, Encoded(MakeEvent(1, 1, 0, 0, "old")));
    ASSERT_EQ(chown(DATA_FILE_NAME, kNobody, c.fileGroup), 0);
    ASSERT_EQ(chmod(DATA_FILE_NAME, 0664), 0);
    ASSERT_EQ(chown(".", kNobody, kNobody), 0);
    ASSERT_EQ(chmod(".", c.directoryMode), 0);
    const ino_t inode = InodeOf(DATA_FILE_NAME);
    const std::vector<EventRecord> saved = {MakeEvent(2, 2, 0, 0, "a"), MakeEvent(3, 3, 0, 0, "b")};
    EXPECT_EQ(WriteEventsAs(kNobody, saved), 0) << c.name;
    ASSERT_EQ(chmod(".", 0700), 0);
    EXPECT_EQ(ReadBytes(DATA_FILE_NAME), Encoded(saved)) << c.name;
    struct stat info {};
    ASSERT_EQ(stat(DATA_FILE_NAME, &info), 0);
    EXPECT_EQ(info.st_ino, inode) << c.name;
    EXPECT_EQ(info.st_uid, kNobody) << c.name;
    EXPECT_EQ(info.st_gid, c.fileGroup) << c.name;
    EXPECT_EQ(info.st_mode & 07777, 0664u) << c.name;
    EXPECT_EQ(Entries(), std::vector<std::string>{"Kestrov2.Dat"}) << c.name;
  }
}

TEST_F(EventFileTest, OwnerGroupAndSetIdBitsOfTheOldFileAreKept) {
  if (geteuid() != 0) GTEST_SKIP() << "only a privileged process may give a file to another owner";
  WriteBytes(DATA_FILE_NAME, {});
  ASSERT_EQ(chown(DATA_FILE_NAME, 4321, 8765), 0);
  ASSERT_EQ(chmod(DATA_FILE_NAME, 02750), 0);  // a change of owner clears the set-group-id bit
  ASSERT_EQ(WriteEvents(std::vector<EventRecord>{MakeEvent(1, 1, 0, 0)}), 0);
  struct stat info {};
  ASSERT_EQ(stat(DATA_FILE_NAME, &info), 0);
  EXPECT_EQ(info.st_uid, 4321u);
  EXPECT_EQ(info.st_gid, 8765u);
  EXPECT_EQ(info.st_mode & 07777, 02750u);
}

// File operations that log the steps a save takes with the new file and the directory.
std::vector<std::string> steps;
int loggedNewFd = -1;
int loggedDirectoryFd = -1;

std::string Described(int fd) {
  return fd == loggedNewFd ? "new file" : fd == loggedDirectoryFd ? "directory" : "other file";
}
int LoggingOpen(const char* path, int flags, mode_t mode) {
  const int fd = ::open(path, flags, mode);
  if (flags & O_CREAT) loggedNewFd = fd;
  if (flags & O_DIRECTORY) loggedDirectoryFd = fd;
  if (fd == loggedNewFd || fd == loggedDirectoryFd) steps.push_back("open " + Described(fd));
  return fd;
}
ssize_t LoggingWrite(int fd, const void* data, std::size_t size) {
  steps.push_back("write " + Described(fd));
  return ::write(fd, data, size);
}
int LoggingFchown(int fd, uid_t owner, gid_t group) {
  steps.push_back("fchown " + Described(fd) + " " + std::to_string(owner) + ":" + std::to_string(group));
  return ::fchown(fd, owner, group);
}
int LoggingFchmod(int fd, mode_t mode) {
  char octal[8];
  std::snprintf(octal, sizeof octal, "%o", static_cast<unsigned>(mode));
  steps.push_back("fchmod " + Described(fd) + " " + octal);
  return ::fchmod(fd, mode);
}
int LoggingSync(int fd) {
  steps.push_back("fsync " + Described(fd));
  return ::fsync(fd);
}
int LoggingClose(int fd) {
  if (fd == loggedNewFd || fd == loggedDirectoryFd) steps.push_back("close " + Described(fd));
  if (fd == loggedNewFd) loggedNewFd = -1;  // the number may come back for the directory
  if (fd == loggedDirectoryFd) loggedDirectoryFd = -1;
  return ::close(fd);
}
int LoggingRename(const char* from, const char* to) {
  steps.push_back(std::string("rename to ") + to);
  return std::rename(from, to);
}
const FileOperations loggingOperations = {LoggingOpen,   LoggingWrite, LoggingFchown,
                                          LoggingFchmod, LoggingSync,  LoggingClose,
                                          LoggingRename, ::ftruncate,  SystemFileOperations().allocate};

TEST_F(EventFileTest, ASaveSyncsTheNewFileBeforeTheRenameAndTheDirectoryAfterIt) {
  WriteBytes(DATA_FILE_NAME, Encoded(MakeEvent(1, 1, 0, 0, "old")));
  ASSERT_EQ(chmod(DATA_FILE_NAME, 0640), 0);
  struct stat old {};
  ASSERT_EQ(stat(DATA_FILE_NAME, &old), 0);
  steps.clear();
  SetFileOperations(&loggingOperations);
  const int result = WriteEvents(std::vector<EventRecord>{MakeEvent(2, 2, 0, 0, "a"), MakeEvent(3, 3, 0, 0, "b")});
  SetFileOperations(nullptr);
  ASSERT_EQ(result, 0);
  const std::string owner = std::to_string(old.st_uid) + ":" + std::to_string(old.st_gid);
  EXPECT_EQ(steps,
            (std::vector<std::string>{"open new file", "fchown new file " + owner, "fchmod new file 640",
                                      "write new file", "fsync new file", "close new file", "rename to Kestrov2.Dat",
                                      "open directory", "fsync directory", "close directory"}));
}

// The id of a process that has ended and been reaped.
pid_t EndedProcessId() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return child;
}

// A save holds a lock on its new file until the file is renamed or removed. Unlocked new files were
// left by killed saves, whether their process id has ended, is this one or has been given to another
// process since (process 1 runs, but holds no lock): the start of the program and every save remove
// them, and nothing else.
TEST_F(EventFileTest, LeftoversOfKilledSavesAreRemovedAtStartAndBySavesButNotARunningSavesFile) {
  const std::string ended = std::to_string(EndedProcessId());
  const std::string self = std::to_string(getpid());
  const std::string stem = std::string(DATA_FILE_NAME) + ".new-";
  const std::vector<std::string> stale = {stem + ended + "-0", stem + ended + "-99", stem + self + "-3", stem + "1-0"};
  const std::string running = stem + "1-1";  // locked, as a save under way holds it
  const std::vector<std::string> others = {
      running,
      stem + ended + "-100",  // an attempt number this program never uses
      stem + "0" + ended + "-0",
      stem + ended + "-0.bak",
      stem + ended,
      stem + "-" + ended + "-0",
      "kestrov2.dat.new-" + ended + "-0",  // another spelling than the data file's
      "Other.dat.new-" + ended + "-0",
  };
  const std::string directory = stem + ended + "-1";
  const std::pair<const char*, void (*)()> cleaners[] = {
      {"at start", RemoveLeftoversOfKilledSaves},
      {"by a save", [] { EXPECT_EQ(WriteEvents(std::vector<EventRecord>{MakeEvent(1, 1, 0, 0)}), 0); }},
  };
  for (const auto& [when, clean] : cleaners) {
    WriteBytes(DATA_FILE_NAME, {});
    for (const auto& name : stale) WriteBytes(name, {1, 2, 3});
    for (const auto& name : others) WriteBytes(name, {1, 2, 3});
    fs::create_directory(directory);
    const int lock = open(running.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(lock, LOCK_EX), 0);

    clean();
    close(lock);
    std::vector<std::string> expected = others;
    expected.push_back(directory);
    expected.push_back(DATA_FILE_NAME);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(), expected) << when;
    for (const auto& name : Entries()) fs::remove_all(name);
  }
}

TEST_F(EventFileTest, AFifoOrADeviceUnderTheDataFileNameIsNoDataAndNeverWaitedFor) {
  ASSERT_EQ(mkfifo(DATA_FILE_NAME, 0600), 0);
  EXPECT_TRUE(ReadAll(DUE_LIST_FILE_NAME).empty());
  EXPECT_EQ(WriteEvents(std::vector<EventRecord>{MakeEvent(1, 1, 0, 0)}), EPERM);  // never opened
  EXPECT_TRUE(fs::is_fifo(DATA_FILE_NAME));
  fs::remove(DATA_FILE_NAME);
  fs::create_symlink("/dev/zero", DATA_FILE_NAME);
  EXPECT_TRUE(ReadAll(DATA_FILE_NAME, true).empty());  // not an endless run of zero records
}

TEST_F(EventFileTest, WritingClosesAStreamLeftOpen) {
  WriteBytes(DATA_FILE_NAME, {});
  dataFile = std::fopen(DATA_FILE_NAME, "rb");
  ASSERT_NE(dataFile, nullptr);
  EXPECT_EQ(WriteEvents({}), 0);
  EXPECT_EQ(dataFile, nullptr);
}

}  // namespace
