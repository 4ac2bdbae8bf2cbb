#include <vector>

#include "durable_replace.h"
#include "event_file.h"
#include "save_temporaries.h"
#include "trusted_links.h"

int WriteEvents(std::span<const EventRecord> records) {
  if (dataFile != nullptr) {
    std::fclose(dataFile);
    dataFile = nullptr;
  }
  std::vector<unsigned char> bytes(records.size() * EVENT_RECORD_SIZE);
  for (std::size_t i = 0; i < records.size(); ++i) {
    EncodeEventRecord(records[i], bytes.data() + i * EVENT_RECORD_SIZE);
  }
  return ReplaceFileDurably(ResolveDataFileName(DATA_FILE_NAME), bytes.data(), bytes.size());
}

void RemoveLeftoversOfKilledSaves() {
  std::string target;
  if (FollowTrustedLinks(ResolveDataFileName(DATA_FILE_NAME), &target) == 0) RemoveStaleNewFiles(target);
}
