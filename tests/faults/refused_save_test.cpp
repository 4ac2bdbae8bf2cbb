// Saves the disk refuses: no space left, no inode left, a read-only file system. Each shows the
// file error box with the refusal's number, keeps the Configure dialog with its edits and leaves the
// old data file whole and alone in its folder. Once by the file operations failing on purpose, once
// on a real small tmpfs (skipped where this process may not mount one).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "configure_dialog_fixture.h"
#include "event_file.h"
#include "file_operations.h"
#include "pm.h"

namespace kestrova::test {
namespace {

constexpr const char* kFileError = "Kestrova/2 - File Error";

const EventRecord kDentist = MakeEvent(3, 14, 0, 7, "Dentist", 1);
const EventRecord kTaxes = MakeEvent(4, 30, 27, 10, "Taxes");
// The list shows Taxes first (27/04/30 before 26/03/14); the scenarios rename it.
const std::vector<EventRecord> kEdited = {MakeEvent(4, 30, 27, 10, "Root canal"), kDentist};

std::vector<std::string> EntriesHere() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// ---- Refusals by the file operations ----

enum class Refused { Write, Fsync, Close, Create, OpenForWriting };
Refused refused;
int refusal;

int RefusingOpen(const char* path, int flags, mode_t mode) {
  const bool refuse = refused == Refused::OpenForWriting ? (flags & O_ACCMODE) != O_RDONLY
                                                         : refused == Refused::Create && (flags & O_CREAT) != 0;
  if (!refuse) return SystemFileOperations().open(path, flags, mode);
  errno = refusal;
  return -1;
}
ssize_t RefusingWrite(int, const void*, std::size_t) {
  errno = refusal;
  return -1;
}
int RefusingFsync(int) {
  errno = refusal;
  return -1;
}
// A close that reports an error has still closed the file.
int RefusingClose(int fd) {
  SystemFileOperations().close(fd);
  errno = refusal;
  return -1;
}

// From now on the file operations refuse `call` with `error`.
void Refuse(Refused call, int error) {
  static FileOperations operations;
  refused = call;
  refusal = error;
  operations = SystemFileOperations();
  operations.open = RefusingOpen;
  if (call == Refused::Write) operations.write = RefusingWrite;
  if (call == Refused::Fsync) operations.fsync = RefusingFsync;
  if (call == Refused::Close) operations.close = RefusingClose;
  SetFileOperations(&operations);
}

class RefusedSaveTest : public ConfigureDialogTest {
 protected:
  pm::harness::ScriptDriver& RenameTheFirstEvent() {
    WaitForDialog();
    SelectRow(0);
    return TypeInto(CONFIGURE_TEXT, "Root canal").Press(VK_TAB);
  }
};

TEST_F(RefusedSaveTest, EveryRefusalShowsTheErrorBoxAndKeepsTheDialogTheEditAndTheOldFile) {
  const auto oldBytes = Encoded({kDentist, kTaxes});
  WriteBytes(DATA_FILE_NAME, oldBytes);
  const struct {
    const char* name;
    Refused call;
    int error;
  } cases[] = {
      {"no space for the records", Refused::Write, ENOSPC},
      {"no space when flushed", Refused::Fsync, ENOSPC},
      {"no space when closed", Refused::Close, ENOSPC},
      {"no inode left for a new file", Refused::Create, ENOSPC},
      {"a read-only file system", Refused::OpenForWriting, EROFS},
  };
  RenameTheFirstEvent();
  for (const auto& c : cases) {
    driver().Do(c.name, [&] { Refuse(c.call, c.error); });
    ClickButton("Save & Exit").WaitForWindow(kFileError).Do("the file error box", [&] {
      EXPECT_EQ(Box(kFileError).text, "Unable to create data file ... Kestrov2.Dat.  ERC is:" + std::to_string(c.error))
          << c.name;
    });
    ClickButton("OK").WaitForQueueIdle().Do("the dialog, the edit and the old file", [&] {
      SetFileOperations(nullptr);
      EXPECT_TRUE(ConfigureWindowDef.hwndFrame && WinIsWindowVisible(ConfigureWindowDef.hwndFrame)) << c.name;
      EXPECT_EQ(ListLines()[0], ConfigureLine("27/04/30", "Root canal")) << c.name;
      EXPECT_EQ(ReadBytes(DATA_FILE_NAME), oldBytes) << c.name;
      EXPECT_EQ(EntriesHere(), std::vector<std::string>{DATA_FILE_NAME}) << c.name;
    });
  }
  ClickButton("Save & Exit");
  EXPECT_EQ(RunDialog(), 0);
  SetFileOperations(nullptr);
  EXPECT_EQ(ReadBytes(DATA_FILE_NAME), Encoded(kEdited));
}

// ---- A real small disk ----

// A tmpfs of a few pages on the folder "disk" of the scratch directory, and the current directory
// while it lives. It is mounted in a mount namespace of this test process's own, so that nothing
// outside the process sees it and it goes with the process whatever happens.
class SmallDisk {
 public:
  static constexpr const char* kFolder = "disk";

  SmallDisk() {
    std::filesystem::create_directory(kFolder);
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", kFolder, "tmpfs", MS_NOSUID | MS_NODEV, "size=16k") != 0) {
      why_ = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
      return;
    }
    std::filesystem::current_path(kFolder);
  }
  ~SmallDisk() {
    if (!why_.empty()) return;
    std::filesystem::current_path("..");
    umount2(kFolder, MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  // Empty when the disk is mounted; otherwise why not.
  const std::string& why() const { return why_; }
  static bool SetReadOnly(bool readOnly) {
    return mount(nullptr, ".", nullptr, MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0), "size=16k") ==
           0;
  }
  // Writes a file of blanks until the disk is full.
  static void Fill(const char* name) {
    const int fd = open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const std::vector<char> blanks(1024, ' ');
    while (fd >= 0 && write(fd, blanks.data(), blanks.size()) > 0) {
    }
    close(fd);
  }

 private:
  std::string why_;
};

TEST_F(RefusedSaveTest, AFullTmpfsAndThenAReadOnlyOneRefuseTheSaveAndKeepTheOldFile) {
  SmallDisk disk;
  if (!disk.why().empty()) GTEST_SKIP() << disk.why();
  const auto oldBytes = Encoded({kDentist, kTaxes});
  WriteBytes(DATA_FILE_NAME, oldBytes);
  SmallDisk::Fill("filler");
  const auto refusedWith = [&](int error, std::vector<std::string> entries) {
    ClickButton("Save & Exit").WaitForWindow(kFileError).Do("the file error box", [=] {
      EXPECT_EQ(Box(kFileError).text, "Unable to create data file ... Kestrov2.Dat.  ERC is:" + std::to_string(error));
    });
    ClickButton("OK").WaitForQueueIdle().Do("the dialog, the edit and the old file", [=] {
      EXPECT_TRUE(ConfigureWindowDef.hwndFrame && WinIsWindowVisible(ConfigureWindowDef.hwndFrame));
      EXPECT_EQ(ListLines()[0], ConfigureLine("27/04/30", "Root canal"));
      EXPECT_EQ(ReadBytes(DATA_FILE_NAME), oldBytes);
      EXPECT_EQ(EntriesHere(), entries);
    });
  };

  RenameTheFirstEvent();
  refusedWith(ENOSPC, {DATA_FILE_NAME, "filler"});
  driver().Do("room again, but read-only", [] {
    std::filesystem::remove("filler");
    EXPECT_TRUE(SmallDisk::SetReadOnly(true)) << std::strerror(errno);
  });
  refusedWith(EROFS, {DATA_FILE_NAME});
  driver().Do("writable again", [] { EXPECT_TRUE(SmallDisk::SetReadOnly(false)) << std::strerror(errno); });
  ClickButton("Save & Exit");
  EXPECT_EQ(RunDialog(), 0);
  EXPECT_EQ(ReadBytes(DATA_FILE_NAME), Encoded(kEdited));
  EXPECT_EQ(EntriesHere(), std::vector<std::string>{DATA_FILE_NAME});
}

}  // namespace
}  // namespace kestrova::test
