// The data file: a flat sequence of 92-byte event records in the current directory, no header.
#pragma once
#include <cstdio>
#include <functional>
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

// Reads the data file under `name`, handing each whole record to `onRecord` in file order (the record
// is in workRecord at that moment). A file that cannot be opened gives no records; a short tail and
// anything after a read error are ignored. `positionAtStart` rewinds the stream after opening.
void ReadEvents(const char* name, bool positionAtStart,
                const std::function<void(const EventRecord&)>& onRecord);
// The same over an open stream, from its current position; the stream stays open.
void ReadEventsFromStream(std::FILE* stream, const std::function<void(const EventRecord&)>& onRecord);

// Replaces the data file with `records`, in order. The records go to a new file in the same directory
// that is flushed to disk and then renamed over the data file, so the old file stays whole until the
// new one is complete. Returns 0 on success, otherwise the errno of the step that failed; the file on
// disk is then unchanged. A data file that is a symbolic link has the file it points to replaced.
int WriteEvents(std::span<const EventRecord> records);
