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
  dataFile = std::fopen(ResolveDataFileName(name).c_str(), "rb");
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
