// The resource table and WinLoadString over tables registered by the test itself. String resources
// are their texts, so the entries here are plain text.
#include <gtest/gtest.h>

#include <cstring>
#include <string_view>

#include "dlg/resource_table.h"
#include "pm.h"

namespace {

using pm::dlg::ResourceEntry;

constexpr std::string_view kHello = "Hello";
constexpr std::string_view kOther = "Other";

const BYTE* Text(std::string_view s) { return reinterpret_cast<const BYTE*>(s.data()); }

const ResourceEntry kTable[] = {
    {RT_STRING, 1, Text(kHello), static_cast<ULONG>(kHello.size())},
    {RT_MESSAGE, 1, Text(kOther), static_cast<ULONG>(kOther.size())},
};
const ResourceEntry kShadow[] = {{RT_STRING, 1, Text(kOther), static_cast<ULONG>(kOther.size())}};

constexpr HMODULE kModule = 0x51;  // no compiled script uses it

class PlatformResourceTable : public ::testing::Test {
 protected:
  void SetUp() override { pm::dlg::RegisterResources(kModule, kTable, std::size(kTable)); }
  void TearDown() override {
    pm::dlg::UnregisterResources(kShadow);
    pm::dlg::UnregisterResources(kTable);
  }
};

TEST_F(PlatformResourceTable, FindsByModuleTypeAndId) {
  EXPECT_EQ(pm::dlg::FindResource(kModule, RT_STRING, 1), &kTable[0]);
  EXPECT_EQ(pm::dlg::FindResource(kModule, RT_MESSAGE, 1), &kTable[1]);
  EXPECT_EQ(pm::dlg::FindResource(kModule, RT_STRING, 2), nullptr);
  EXPECT_EQ(pm::dlg::FindResource(kModule + 1, RT_STRING, 1), nullptr);
  EXPECT_EQ(pm::dlg::FindResourcesOfType(kModule, RT_MESSAGE), (std::vector<const ResourceEntry*>{&kTable[1]}));
}

TEST_F(PlatformResourceTable, FirstRegistrationWinsAndUnregisteringRemoves) {
  pm::dlg::RegisterResources(kModule, kShadow, std::size(kShadow));
  EXPECT_EQ(pm::dlg::FindResource(kModule, RT_STRING, 1), &kTable[0]);
  pm::dlg::UnregisterResources(kTable);
  EXPECT_EQ(pm::dlg::FindResource(kModule, RT_STRING, 1), &kShadow[0]);
  pm::dlg::UnregisterResources(kShadow);
  EXPECT_EQ(pm::dlg::FindResource(kModule, RT_STRING, 1), nullptr);
}

TEST_F(PlatformResourceTable, WinLoadStringCopiesWithinTheBuffer) {
  const struct {
    LONG cchMax;
    LONG copied;
    const char* text;
  } cases[] = {{8, 5, "Hello"}, {6, 5, "Hello"}, {5, 4, "Hell"}, {2, 1, "H"}, {1, 0, ""}};
  for (const auto& c : cases) {
    char buffer[10];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(WinLoadString(0, kModule, 1, c.cchMax, buffer), c.copied) << c.cchMax;
    EXPECT_STREQ(buffer, c.text);
    EXPECT_EQ(buffer[c.cchMax], '#');  // nothing written past the limit
  }
}

TEST_F(PlatformResourceTable, WinLoadStringFailsWithoutTheString) {
  char buffer[8] = "xyz";
  EXPECT_EQ(WinLoadString(0, kModule, 9, sizeof buffer, buffer), 0);
  EXPECT_STREQ(buffer, "");  // the buffer is left empty
  EXPECT_EQ(WinLoadString(0, kModule + 1, 1, sizeof buffer, buffer), 0);
  EXPECT_EQ(WinLoadString(0, kModule, 1, 0, buffer), 0);
  EXPECT_EQ(WinLoadString(0, kModule, 1, -1, buffer), 0);
  EXPECT_EQ(WinLoadString(0, kModule, 1, 8, nullptr), 0);
  EXPECT_EQ(WinLoadMessage(0, kModule, 1, sizeof buffer, buffer), 5);
  EXPECT_STREQ(buffer, "Other");
}

}  // namespace
