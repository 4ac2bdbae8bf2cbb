#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "event_file.h"
#include "trusted_links.h"

std::FILE* dataFile = nullptr;
EventRecord workRecord{};

namespace {

bool EqualIgnoringCase(const char* a, const char* b) {
  auto fold = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    if (fold(static_cast<unsigned char>(*a)) != fold(static_cast<unsigned char>(*b))) return false;
  }
  return *a == *b;
}

// The data file for binary reading, when it is a regular file. Opening without blocking keeps a
// FIFO or a device under the data file's name from stopping the program; such a file, like one
// that cannot be opened, has no events. (The flag has no effect on reading a regular file.) The name
// is one that FollowTrustedLinks reached, so it may not be a link.
std::FILE* OpenRegularFile(const std::string& name) {
  const int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat info {};
  std::FILE* stream = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) ? fdopen(fd, "rb") : nullptr;
  if (stream == nullptr) close(fd);
  return stream;
}

}  // namespace

std::string ResolveDataFileName(const char* name) {
  std::string found;
  if (DIR* directory = opendir(".")) {
    while (const dirent* entry = readdir(directory)) {
      if (EqualIgnoringCase(entry->d_name, name) && (found.empty() || found > entry->d_name)) {
        found = entry->d_name;
      }
    }
    closedir(directory);
  }
  return found.empty() ? std::string(name) : found;
}

std::FILE* OpenEventFile(const char* name, bool positionAtStart) {
  std::string target;
  dataFile = FollowTrustedLinks(ResolveDataFileName(name), &target) == 0 ? OpenRegularFile(target) : nullptr;
  if (dataFile != nullptr && positionAtStart && std::fseek(dataFile, 0, SEEK_SET) != 0) CloseEventFile();
  return dataFile;
}

void CloseEventFile() {
  if (dataFile != nullptr) std::fclose(dataFile);
  dataFile = nullptr;
}

std::size_t ReadEventBlock(std::FILE* stream, const unsigned char** records) {
  static unsigned char block[EVENT_RECORDS_PER_READ * EVENT_RECORD_SIZE];
  *records = block;
  return std::fread(block, EVENT_RECORD_SIZE, EVENT_RECORDS_PER_READ, stream);
}

MappedEventRecords::MappedEventRecords(std::FILE* stream, std::size_t windowBytes) : stream_(stream) {
  const int fd = fileno(stream);
  struct stat info {};
  const off_t position = fd < 0 ? -1 : ftello(stream);
  if (position < 0 || fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= position) return;
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pageSize <= 0) return;
  streamReadsOn_ = false;
  fd_ = fd;
  pageSize_ = static_cast<std::size_t>(pageSize);
  // A window starts up to a page before its first record (mappings begin on a page).
  recordsPerWindow_ = windowBytes > pageSize_ + EVENT_RECORD_SIZE ? (windowBytes - pageSize_) / EVENT_RECORD_SIZE : 1;
  nextOffset_ = static_cast<std::size_t>(position);
  recordsLeft_ = (static_cast<std::size_t>(info.st_size) - nextOffset_) / EVENT_RECORD_SIZE;
  MapWindow();
}

MappedEventRecords::~MappedEventRecords() { Unmap(); }

bool MappedEventRecords::NextWindow() {
  Unmap();
  return MapWindow();
}

bool MappedEventRecords::MapWindow() {
  if (fd_ < 0 || recordsLeft_ == 0) return false;
  const std::size_t count = std::min(recordsLeft_, recordsPerWindow_);
  const std::size_t start = nextOffset_ - nextOffset_ % pageSize_;
  const std::size_t skip = nextOffset_ - start;
  // Populated at once: one call maps every page of the window instead of a fault for each run of them.
  void* base = mmap(nullptr, skip + count * EVENT_RECORD_SIZE, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd_,
                    static_cast<off_t>(start));
  if (base == MAP_FAILED) {
    // The stream reads on from here; once it has been positioned it may not be mapped again.
    streamReadsOn_ = fseeko(stream_, static_cast<off_t>(nextOffset_), SEEK_SET) == 0;
    fd_ = -1;
    return false;
  }
  base_ = base;
  length_ = skip + count * EVENT_RECORD_SIZE;
  records_ = static_cast<const unsigned char*>(base) + skip;
  count_ = count;
  nextOffset_ += count * EVENT_RECORD_SIZE;
  recordsLeft_ -= count;
  return true;
}

void MappedEventRecords::Unmap() {
  if (base_ != nullptr) munmap(base_, length_);
  base_ = nullptr;
  records_ = nullptr;
  count_ = 0;
}
