// DosOpen, DosRead, DosWrite, DosQueryFileInfo and DosClose on files in a fresh temporary folder.
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <ostream>
#include <string>
#include <vector>

#include "pm_dos.h"

namespace {

constexpr ULONG kOpenExisting = OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW;
constexpr ULONG kReadShared = OPEN_ACCESS_READONLY | OPEN_SHARE_DENYNONE;

class PlatformDosFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/kestrova-files-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    directory_ = pattern;
  }
  void TearDown() override {
    for (const std::string& file : made_) std::remove(file.c_str());
    rmdir(directory_.c_str());
  }

  std::string Path(const std::string& name) {
    made_.push_back(directory_ + "/" + name);
    return made_.back();
  }
  std::string MakeFile(const std::string& name, const std::string& content) {
    const std::string path = Path(name);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(content.data(), 1, content.size(), file);
    std::fclose(file);
    return path;
  }
  static ULONG SizeOf(HFILE file) {
    FILESTATUS3 status{};
    EXPECT_EQ(DosQueryFileInfo(file, FIL_STANDARD, &status, sizeof status), NO_ERROR);
    return status.cbFile;
  }

  std::string directory_;
  std::vector<std::string> made_;
};

TEST_F(PlatformDosFilesTest, ReadsAWholeFileAsAnImageReaderDoes) {
  std::string content(300, '\0');
  for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7);
  const std::string path = MakeFile("picture.bmp", content);

  HFILE file = 0;
  ULONG action = 0;
  ASSERT_EQ(DosOpen(path.c_str(), &file, &action, 0, FILE_NORMAL, kOpenExisting, kReadShared, nullptr), NO_ERROR);
  EXPECT_EQ(action, FILE_EXISTED);
  EXPECT_EQ(SizeOf(file), 300u);
  std::vector<char> buffer(400);
  ULONG got = 0;
  ASSERT_EQ(DosRead(file, buffer.data(), 300, &got), NO_ERROR);
  EXPECT_EQ(got, 300u);
  EXPECT_EQ(std::string(buffer.data(), got), content);
  ASSERT_EQ(DosRead(file, buffer.data(), 10, &got), NO_ERROR);  // end of file: no error, nothing read
  EXPECT_EQ(got, 0u);
  EXPECT_EQ(DosClose(file), NO_ERROR);
  EXPECT_EQ(DosClose(file), ERROR_INVALID_HANDLE);
  EXPECT_EQ(DosRead(file, buffer.data(), 10, &got), ERROR_INVALID_HANDLE);
}

TEST_F(PlatformDosFilesTest, OpeningWhatIsNotAReadableFileFails) {
  HFILE file = 0;
  ULONG action = 0;
  const std::string missing = directory_ + "/missing.bmp";
  EXPECT_EQ(DosOpen(missing.c_str(), &file, &action, 0, 0, kOpenExisting, kReadShared, nullptr), ERROR_OPEN_FAILED);
  EXPECT_EQ(DosOpen(directory_.c_str(), &file, &action, 0, 0, kOpenExisting, kReadShared, nullptr),
            ERROR_ACCESS_DENIED);
  EXPECT_EQ(DosOpen(nullptr, &file, &action, 0, 0, kOpenExisting, kReadShared, nullptr), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosOpen(missing.c_str(), &file, &action, 0, 0, kOpenExisting, 0x0007, nullptr), ERROR_INVALID_ACCESS);
  // Descriptors that DosOpen did not give out are not file handles.
  ULONG got = 0;
  char byte;
  EXPECT_EQ(DosRead(0, &byte, 1, &got), ERROR_INVALID_HANDLE);
  EXPECT_EQ(DosQueryFileInfo(2, FIL_STANDARD, nullptr, 0), ERROR_INVALID_HANDLE);
}

struct CreateCase {
  ULONG flags;
  bool exists;
  APIRET result;
  ULONG action;
  ULONG size;  // after the open
};

void PrintTo(const CreateCase& c, std::ostream* out) {
  *out << "flags 0x" << std::hex << c.flags << (c.exists ? " on an existing file" : " on a new file");
}

class PlatformDosCreateTest : public PlatformDosFilesTest, public ::testing::WithParamInterface<CreateCase> {};

TEST_P(PlatformDosCreateTest, OpenActionDecidesWhatHappens) {
  const CreateCase& c = GetParam();
  const std::string path = c.exists ? MakeFile("file", "twelve bytes") : Path("file");
  HFILE file = 0;
  ULONG action = 0;
  ASSERT_EQ(DosOpen(path.c_str(), &file, &action, 5, FILE_NORMAL, c.flags, OPEN_ACCESS_READWRITE, nullptr), c.result);
  if (c.result != NO_ERROR) return;
  EXPECT_EQ(action, c.action);
  EXPECT_EQ(SizeOf(file), c.size);
  EXPECT_EQ(DosClose(file), NO_ERROR);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, PlatformDosCreateTest,
    ::testing::Values(
        CreateCase{OPEN_ACTION_FAIL_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW, false, NO_ERROR, FILE_CREATED, 5},
        CreateCase{OPEN_ACTION_FAIL_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW, true, ERROR_OPEN_FAILED, 0, 0},
        CreateCase{OPEN_ACTION_REPLACE_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW, true, NO_ERROR, FILE_TRUNCATED, 5},
        CreateCase{OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW, true, NO_ERROR, FILE_EXISTED, 12},
        CreateCase{OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW, false, ERROR_OPEN_FAILED, 0, 0},
        CreateCase{0x0003, true, ERROR_INVALID_PARAMETER, 0, 0}));

TEST_F(PlatformDosFilesTest, WrittenBytesReadBack) {
  const std::string path = Path("notes");
  HFILE file = 0;
  ULONG action = 0;
  ASSERT_EQ(
      DosOpen(path.c_str(), &file, &action, 0, FILE_NORMAL, OPEN_ACTION_CREATE_IF_NEW, OPEN_ACCESS_WRITEONLY, nullptr),
      NO_ERROR);
  ULONG put = 0;
  ASSERT_EQ(DosWrite(file, "hello", 5, &put), NO_ERROR);
  EXPECT_EQ(put, 5u);
  EXPECT_EQ(DosClose(file), NO_ERROR);
  ASSERT_EQ(DosOpen(path.c_str(), &file, &action, 0, 0, kOpenExisting, kReadShared, nullptr), NO_ERROR);
  char buffer[8] = {};
  ULONG got = 0;
  ASSERT_EQ(DosRead(file, buffer, sizeof buffer, &got), NO_ERROR);
  EXPECT_EQ(std::string(buffer, got), "hello");
  EXPECT_EQ(DosWrite(file, "x", 1, &put), ERROR_ACCESS_DENIED);  // opened for reading only
  EXPECT_EQ(DosClose(file), NO_ERROR);
}

TEST_F(PlatformDosFilesTest, FileInfoGivesSizeDatesAndAttributes) {
  const std::string path = MakeFile("dated", "abc");
  std::tm when{};
  when.tm_year = 2001 - 1900;
  when.tm_mon = 1;
  when.tm_mday = 3;
  when.tm_hour = 4;
  when.tm_min = 5;
  when.tm_sec = 7;
  when.tm_isdst = -1;
  const time_t stamp = std::mktime(&when);
  const utimbuf times{stamp, stamp};
  ASSERT_EQ(utime(path.c_str(), &times), 0);
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);

  HFILE file = 0;
  ULONG action = 0;
  ASSERT_EQ(DosOpen(path.c_str(), &file, &action, 0, 0, kOpenExisting, kReadShared, nullptr), NO_ERROR);
  FILESTATUS3 status{};
  ASSERT_EQ(DosQueryFileInfo(file, FIL_STANDARD, &status, sizeof status), NO_ERROR);
  EXPECT_EQ(status.cbFile, 3u);
  EXPECT_EQ(status.attrFile, FILE_READONLY);
  EXPECT_EQ(status.fdateLastWrite.year, 21);
  EXPECT_EQ(status.fdateLastWrite.month, 2);
  EXPECT_EQ(status.fdateLastWrite.day, 3);
  EXPECT_EQ(status.ftimeLastWrite.hours, 4);
  EXPECT_EQ(status.ftimeLastWrite.minutes, 5);
  EXPECT_EQ(status.ftimeLastWrite.twosecs, 3);
  EXPECT_EQ(DosQueryFileInfo(file, FIL_STANDARD, &status, sizeof status - 1), ERROR_BUFFER_OVERFLOW);
  EXPECT_EQ(DosQueryFileInfo(file, FIL_QUERYEASIZE, &status, sizeof status), ERROR_INVALID_LEVEL);
  EXPECT_EQ(DosClose(file), NO_ERROR);
}

}  // namespace
