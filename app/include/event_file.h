// The data file: a flat sequence of 92-byte event records in the current directory, no header.
#pragma once
#include <cstdio>
#include <span>
#include <string>

#include "event_record.h"

// The name the data file is created under. The readers name it "Kestrov2.dat" or "Kestrov2.Dat"; any
// spelling reaches the same file (see ResolveDataFileName).
inline constexpr const char* DATA_FILE_NAME = "Kestrov2.Dat";
inline constexpr const char* DUE_LIST_FILE_NAME = "Kestrov2.dat";

extern std::FILE* dataFile;     // the one open stream on the data file; null between operations
extern EventRecord workRecord;  // each record read is placed here before it is handed on

// The existing file in the current directory whose name equals `name` without regard to case; when
// several do, the smallest name in byte order (so "Kestrov2.Dat" before "Kestrov2.dat"); when none
// does, `name` itself.
std::string ResolveDataFileName(const char* name);

// The stream under `name`, kept in dataFile (positioned at its start when asked); null when the file
// cannot be opened or is no regular file. CloseEventFile closes it and resets dataFile.
std::FILE* OpenEventFile(const char* name, bool positionAtStart);
void CloseEventFile();
// Reads the next block of whole records (at most EVENT_RECORDS_PER_READ) into a buffer owned by the
// reader and points `records` at it; returns how many were read. A short tail is not counted.
inline constexpr std::size_t EVENT_RECORDS_PER_READ = 1024;
std::size_t ReadEventBlock(std::FILE* stream, const unsigned char** records);

// The whole records of a file stream from its position to the end, mapped into memory read-only one
// window at a time: decoded where the page cache holds them, with no copy, and each window unmapped
// before the next is mapped, so that a file of any size costs at most one window of memory. Not
// mapped for a stream without a file behind it; when the system refuses a window, the stream is left
// at that window's first record and the rest is read in blocks. (A file cut shorter by another program during the read
// would end this one; saves never do that: they rename a new file over the old one, whose pages stay as mapped.)
inline constexpr std::size_t EVENT_MAP_WINDOW_BYTES = std::size_t{1} << 20;

class MappedEventRecords {
 public:
  // `windowBytes`: the most one window maps (at least a page and a record).
  explicit MappedEventRecords(std::FILE* stream, std::size_t windowBytes = EVENT_MAP_WINDOW_BYTES);
  ~MappedEventRecords();
  MappedEventRecords(const MappedEventRecords&) = delete;
  MappedEventRecords& operator=(const MappedEventRecords&) = delete;
  // The records of the current window and how many there are (none when nothing is mapped).
  const unsigned char* records() const { return records_; }
  std::size_t count() const { return count_; }
  // Unmaps the current window and maps the next; false (nothing mapped) after the last one or when
  // the next cannot be mapped.
  bool NextWindow();
  // True when nothing is left for the stream to read: every record was mapped, or the stream could
  // not be placed after the last one mapped.
  bool finished() const { return !streamReadsOn_; }

 private:
  bool MapWindow();
  void Unmap();

  std::FILE* stream_;
  bool streamReadsOn_ = true;
  int fd_ = -1;
  std::size_t pageSize_ = 0;
  std::size_t recordsPerWindow_ = 0;
  std::size_t nextOffset_ = 0;   // file offset of the first record not yet mapped
  std::size_t recordsLeft_ = 0;  // whole records from there to the end
  void* base_ = nullptr;
  std::size_t length_ = 0;
  const unsigned char* records_ = nullptr;
  std::size_t count_ = 0;
};

// Hands each whole record of `stream`, from its current position, to `onRecord` in file order (the
// record is in workRecord at that moment). The end of the file, a short tail or a read error ends it.
// A file is mapped window by window; another stream (or what the system refuses to map) is read in blocks, which gives
// the same records as reading one at a time with far fewer calls. Either way the memory used stays the same for any
// size of file.
template <typename OnRecord>
void ReadEventsFromStream(std::FILE* stream, OnRecord&& onRecord) {
  {
    MappedEventRecords file(stream);
    do {
      for (std::size_t i = 0; i < file.count(); ++i) {
        DecodeEventRecord(file.records() + i * EVENT_RECORD_SIZE, &workRecord);
        onRecord(static_cast<const EventRecord&>(workRecord));
      }
    } while (file.NextWindow());
    if (file.finished()) return;
  }
  std::size_t count = 0;
  do {
    const unsigned char* records = nullptr;
    count = ReadEventBlock(stream, &records);
    for (std::size_t i = 0; i < count; ++i) {
      DecodeEventRecord(records + i * EVENT_RECORD_SIZE, &workRecord);
      onRecord(static_cast<const EventRecord&>(workRecord));
    }
  } while (count == EVENT_RECORDS_PER_READ);
}

// Reads the data file under `name` (see ResolveDataFileName) and hands each record to `onRecord`. A
// file that cannot be opened, is no regular file (a FIFO, a device, a directory) or is reached
// through a link the program may not follow (FollowTrustedLinks) gives no records. `positionAtStart` rewinds the stream
// after opening.
template <typename OnRecord>
void ReadEvents(const char* name, bool positionAtStart, OnRecord&& onRecord) {
  if (std::FILE* stream = OpenEventFile(name, positionAtStart)) {
    ReadEventsFromStream(stream, onRecord);
    CloseEventFile();
  }
}

// Replaces the data file with `records`, in order (ReplaceFileDurably: atomically where that keeps
// the file's links, owner and group, otherwise in place). Returns 0 on success, otherwise the errno
// of the step that failed. A link the program may not follow, or a data file that is no regular
// file, is refused (EPERM, EISDIR, ELOOP) and left as it is.
int WriteEvents(std::span<const EventRecord> records);

// Removes the new files that saves killed before their end left beside the data file; never one
// that a running save is writing.
void RemoveLeftoversOfKilledSaves();
