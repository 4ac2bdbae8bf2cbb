// Shared fixtures of the application tests: a fixed "today" and a scratch current directory.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "event_record.h"
#include "today_date.h"

// Sets today's date for the duration of a scope.
class FixedToday {
 public:
  FixedToday(int year, int month, int day) {
    SetLocalDateSource([=] { return LocalDate{year, month, day}; });
  }
  ~FixedToday() { SetLocalDateSource(nullptr); }
  FixedToday(const FixedToday&) = delete;
  FixedToday& operator=(const FixedToday&) = delete;
};

// A fresh, empty current directory for as long as it lives; the previous one is restored and the
// directory removed afterwards.
class ScratchDirectory {
 public:
  ScratchDirectory() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrova-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      ADD_FAILURE() << "no scratch directory: " << pattern;
      return;
    }
    directory_ = pattern;
    std::filesystem::current_path(directory_);
  }
  ~ScratchDirectory() {
    std::filesystem::current_path(previous_);
    if (!directory_.empty()) std::filesystem::remove_all(directory_);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  // Names in the directory, sorted: shows stray files left behind.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path directory_;
};

inline void WriteBytes(const std::string& name, const std::vector<unsigned char>& bytes) {
  std::ofstream out(name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<unsigned char> ReadBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs each test in a fresh, empty current directory, removed afterwards.
class ScratchDirectoryTest : public testing::Test {
 protected:
  void SetUp() override { scratch_.emplace(); }
  void TearDown() override { scratch_.reset(); }

  std::vector<std::string> Entries() const { return scratch_->Entries(); }

 private:
  std::optional<ScratchDirectory> scratch_;
};

inline EventRecord MakeEvent(int16_t month, int16_t day, int16_t year, int16_t leadDays, const char* text = "Event",
                             int16_t sound = 0) {
  EventRecord record{};
  record.leadDays = leadDays;
  record.sound = sound;
  record.day = day;
  record.month = month;
  record.year = year;
  GuiString value;
  GuiStrFromText(&value, text);
  SetEventRecordText(&record, &value);
  GuiStrDestroy(&value, GUI_DESTROY_TEXT);
  return record;
}

// The record's encoded bytes.
inline std::vector<unsigned char> Encoded(const EventRecord& record) {
  std::vector<unsigned char> bytes(EVENT_RECORD_SIZE);
  EncodeEventRecord(record, bytes.data());
  return bytes;
}

// The records' encoded bytes, one after the other, as the data file holds them.
inline std::vector<unsigned char> Encoded(const std::vector<EventRecord>& records) {
  std::vector<unsigned char> bytes;
  for (const EventRecord& record : records) {
    const auto one = Encoded(record);
    bytes.insert(bytes.end(), one.begin(), one.end());
  }
  return bytes;
}

inline std::string Text(const GuiString& value) {
  return GuiStrText(&value) != nullptr ? GuiStrText(&value) : "<missing>";
}
