#include <dirent.h>

#include <cstring>

#include "event_file.h"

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

// Records are read in blocks of whole records: the same records as reading one at a time, with far
// fewer calls into the stream.
constexpr std::size_t kRecordsPerRead = 1024;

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

void ReadEventsFromStream(std::FILE* stream, const std::function<void(const EventRecord&)>& onRecord) {
  static unsigned char block[kRecordsPerRead][EVENT_RECORD_SIZE];
  for (;;) {
    const std::size_t records = std::fread(block, EVENT_RECORD_SIZE, kRecordsPerRead, stream);
    for (std::size_t i = 0; i < records; ++i) {
      DecodeEventRecord(block[i], &workRecord);
      onRecord(workRecord);
    }
    if (records < kRecordsPerRead) return;  // end of file, a short tail or a read error
  }
}

void ReadEvents(const char* name, bool positionAtStart,
                const std::function<void(const EventRecord&)>& onRecord) {
  dataFile = std::fopen(ResolveDataFileName(name).c_str(), "rb");
  if (dataFile == nullptr) return;
  if (!positionAtStart || std::fseek(dataFile, 0, SEEK_SET) == 0) {
    ReadEventsFromStream(dataFile, onRecord);
  }
  std::fclose(dataFile);
  dataFile = nullptr;
}
