// Any bytes as a data file: read them, test every record with the due rules and format its lines.
// Inputs may be longer than one read of EVENT_RECORDS_PER_READ records: the seed two_blocks is, and
// fuzz_event_file.options lets the fuzzer make such inputs too.
#include <cstdint>
#include <cstdio>

#include "due_events.h"
#include "event_file.h"
#include "event_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::FILE* stream = fmemopen(const_cast<uint8_t*>(data), size, "rb");
  if (stream == nullptr) return 0;  // fmemopen refuses a zero-length buffer
  ReadEventsFromStream(stream, [](const EventRecord& record) {
    IsEventDue(record.day, record.month, record.year, record.leadDays);
    GuiString line;
    FormatDueLine(&line, record);
    GuiStrDestroy(&line, GUI_DESTROY_TEXT);
    FormatConfigureLine(&line, record);
    GuiStrDestroy(&line, GUI_DESTROY_TEXT);
  });
  std::fclose(stream);
  return 0;
}
