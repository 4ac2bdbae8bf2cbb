// The readers refuse damaged resources instead of reading outside them: every truncation and a few
// corrupted fields of the compiled fixture templates.
#include <gtest/gtest.h>

#include "dlg/resource_accel_table.h"
#include "dlg/resource_dialog_template.h"
#include "dlg/resource_menu_template.h"
#include "dlg/resource_table.h"
#include "fixtures/fixture_ids.h"
#include "pm.h"

namespace {

std::vector<BYTE> Compiled(ULONG type, ULONG id) {
  const pm::dlg::ResourceEntry* entry = pm::dlg::FindResource(0, type, id);
  EXPECT_NE(entry, nullptr);
  return entry ? std::vector<BYTE>(entry->bytes, entry->bytes + entry->size) : std::vector<BYTE>{};
}

void Put16(std::vector<BYTE>& bytes, size_t at, USHORT v) {
  bytes[at] = static_cast<BYTE>(v);
  bytes[at + 1] = static_cast<BYTE>(v >> 8);
}

TEST(PlatformResourceDialogTemplate, EveryTruncationIsRefused) {
  const std::vector<BYTE> bytes = Compiled(RT_DIALOG, ID_WINDOW);
  ASSERT_TRUE(pm::dlg::ParseDialogTemplate(bytes.data(), bytes.size()).has_value());
  for (size_t size = 0; size < bytes.size(); ++size)
    EXPECT_FALSE(pm::dlg::ParseDialogTemplate(bytes.data(), size).has_value()) << size;
  EXPECT_FALSE(pm::dlg::ParseDialogTemplate(nullptr, 100).has_value());
}

TEST(PlatformResourceDialogTemplate, CorruptFieldsAreRefused) {
  const std::vector<BYTE> good = Compiled(RT_DIALOG, ID_WINDOW);
  const size_t firstItem = DLGTEMPLATE_HEADER_SIZE;
  const size_t clientItem = firstItem + 30;
  const struct {
    const char* what;
    size_t at;
    USHORT value;
  } cases[] = {
      {"template type", 2, 1},
      {"first item offset", 6, 0xFFF0},
      {"root child count", firstItem + 2, 200},
      {"client child count beyond its parent", clientItem + 2, 20},
      {"text length", firstItem + 8, 0x7FFF},
      {"class offset", clientItem + 6, 0xFFF0},
      {"presentation parameters", clientItem + 26, 0xFFF0},
      {"control data of the frame", firstItem + 28, static_cast<USHORT>(good.size() - 2)},
  };
  for (const auto& c : cases) {
    std::vector<BYTE> bytes = good;
    Put16(bytes, c.at, c.value);
    EXPECT_FALSE(pm::dlg::ParseDialogTemplate(bytes.data(), bytes.size()).has_value()) << c.what;
  }
  // A presentation parameter whose length overruns its block.
  const auto client = pm::dlg::ParseDialogTemplate(good.data(), good.size())->root.children[0];
  std::vector<BYTE> bytes = good;
  const USHORT offPresParams = static_cast<USHORT>(bytes[clientItem + 26] | (bytes[clientItem + 27] << 8));
  bytes[offPresParams + 4 + 4] = 5;  // the first param's cb: 5 instead of 4
  EXPECT_FALSE(pm::dlg::ParseDialogTemplate(bytes.data(), bytes.size()).has_value());
  EXPECT_EQ(client.presParams.size(), 2u);
}

TEST(PlatformResourceMenuAndAccel, TruncatedOrResizedTablesAreRefused) {
  const std::vector<BYTE> menu = Compiled(RT_MENU, ID_WINDOW);
  for (size_t size = 0; size < menu.size(); ++size)
    EXPECT_FALSE(pm::dlg::ParseMenuTemplate(menu.data(), size).has_value()) << size;
  std::vector<BYTE> longer = menu;
  Put16(longer, 8, 4);  // one item more than written
  EXPECT_FALSE(pm::dlg::ParseMenuTemplate(longer.data(), longer.size()).has_value());

  const std::vector<BYTE> accel = Compiled(RT_ACCELTABLE, ID_WINDOW);
  EXPECT_FALSE(pm::dlg::ParseAccelTable(accel.data(), accel.size() - 1).has_value());
  std::vector<BYTE> padded = accel;
  padded.push_back(0);
  EXPECT_FALSE(pm::dlg::ParseAccelTable(padded.data(), padded.size()).has_value());
}

}  // namespace
