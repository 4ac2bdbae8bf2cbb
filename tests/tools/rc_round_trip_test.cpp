// The fixture script every_item.rc is compiled into this executable at build time; these tests read
// its resources back through the platform's table and readers.
#include <gtest/gtest.h>

#include <cstring>

#include "dlg/resource_accel_table.h"
#include "dlg/resource_dialog_template.h"
#include "dlg/resource_menu_template.h"
#include "dlg/resource_table.h"
#include "fixtures/fixture_ids.h"
#include "pm.h"

namespace {

// Packed file-header fields are copied before comparing: a test macro would bind a reference to them.
template <typename T>
T Value(T v) {
  return v;
}

using pm::dlg::DialogItem;

const pm::dlg::DialogTemplate& FixtureTemplate() {
  static const pm::dlg::DialogTemplate dialog = [] {
    const pm::dlg::ResourceEntry* entry = pm::dlg::FindResource(0, RT_DIALOG, ID_WINDOW);
    EXPECT_NE(entry, nullptr);
    auto parsed = entry ? pm::dlg::ParseDialogTemplate(entry->bytes, entry->size) : std::nullopt;
    EXPECT_TRUE(parsed.has_value());
    return parsed.value_or(pm::dlg::DialogTemplate{});
  }();
  return dialog;
}

const DialogItem& ClientItem() {
  const DialogItem& frame = FixtureTemplate().root;
  EXPECT_EQ(frame.children.size(), 1u);
  static const DialogItem none;
  return frame.children.empty() ? none : frame.children[0];
}

const DialogItem* ControlById(USHORT id) {
  for (const DialogItem& item : ClientItem().children)
    if (item.id == id) return &item;
  ADD_FAILURE() << "no control " << id;
  return nullptr;
}

std::vector<BYTE> Bytes(std::initializer_list<int> values) {
  std::vector<BYTE> bytes;
  for (int v : values) bytes.push_back(static_cast<BYTE>(v));
  return bytes;
}

std::vector<BYTE> Colour(ULONG rgb) {
  return Bytes({int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF), int(rgb >> 24)});
}

TEST(RcRoundTrip, FrameHoldsTheClientWithItsControls) {
  const pm::dlg::DialogTemplate& dialog = FixtureTemplate();
  EXPECT_EQ(dialog.codepage, 437);
  const DialogItem& frame = dialog.root;
  EXPECT_EQ(frame.className, "#1");
  EXPECT_EQ(frame.text, "Every item");
  EXPECT_EQ(frame.id, ID_WINDOW);
  EXPECT_EQ(frame.style, 0x14000290u);
  EXPECT_EQ((std::vector<SHORT>{frame.x, frame.y, frame.cx, frame.cy}), (std::vector<SHORT>{6, 44, 415, 141}));
  ASSERT_TRUE(frame.ctlData.has_value());
  EXPECT_EQ(*frame.ctlData, Colour(0x00001017));  // the FCF_* word, little-endian

  const DialogItem& client = ClientItem();
  EXPECT_EQ(client.className, "Frame1");
  EXPECT_EQ(client.id, FID_CLIENT);
  EXPECT_EQ(client.text, "");
  ASSERT_EQ(client.presParams.size(), 2u);
  EXPECT_EQ(client.presParams[0].id, PP_FOREGROUNDCOLOR);
  EXPECT_EQ(client.presParams[0].value, Colour(0x000000));
  EXPECT_EQ(client.presParams[1].id, PP_BACKGROUNDCOLOR);
  EXPECT_EQ(client.presParams[1].value, Colour(0xCCCCCC));
  EXPECT_EQ(client.presParamBlock.size(), 4u + 2 * (8 + 4));
  EXPECT_EQ(client.children.size(), 20u);
}

TEST(RcRoundTrip, EveryItemKindKeepsClassTextStyleAndPlace) {
  struct Case {
    USHORT id;
    const char* className;
    const char* text;
    ULONG style;
  };
  const ULONG text = SS_TEXT | DT_TOP | WS_GROUP | WS_VISIBLE;
  const ULONG button = WS_TABSTOP | WS_VISIBLE;
  const Case cases[] = {
      {ID_CLIENT_LIST, "GUILISTBOX", "Text", WS_VISIBLE | WS_TABSTOP},
      {3004, "GUIPICBUTTON", "", 0x80020905},
      {10, "#5", "Left", text | DT_LEFT},
      {11, "#5", "Centre", (text | DT_CENTER | DT_VCENTER) & ~WS_GROUP},
      {12, "#5", "Right", text | DT_RIGHT},
      {13, "#5", "Group", SS_GROUPBOX | DT_LEFT | DT_TOP | WS_GROUP | WS_VISIBLE},
      {14, "#5", "\xFF\xE8\x03", SS_ICON | WS_VISIBLE},  // the marker, then 1000 low byte first
      {15, "#3", "Push", BS_PUSHBUTTON | button},
      {DID_OK, "#3", "Default", BS_PUSHBUTTON | BS_DEFAULT | button},
      {17, "#3", "Check", BS_CHECKBOX | button},
      {18, "#3", "Auto check", BS_AUTOCHECKBOX | button},
      {19, "#3", "Radio", BS_RADIOBUTTON | button},
      {20, "#3", "Auto radio", BS_AUTORADIOBUTTON | button},
      {21, "#6", "", ES_LEFT | ES_MARGIN | ES_AUTOSCROLL | button},
      {22, "#7", "", LS_NOADJUSTPOS | button},
      {23, "#2", "Combo", CBS_SIMPLE | button},
      {24, "#10", "Multi", MLS_BORDER | button},
      {25, "#3", "Named class", BS_AUTOCHECKBOX},
      {26, "#6", "Number class", 0},
  };
  for (const Case& c : cases) {
    const DialogItem* item = ControlById(c.id);
    if (item == nullptr) continue;
    SCOPED_TRACE(c.id);
    EXPECT_EQ(item->className, c.className);
    EXPECT_EQ(item->text, c.text);
    EXPECT_EQ(item->style, c.style);
  }
  const DialogItem* group = ControlById(13);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ((std::vector<SHORT>{group->x, group->y, group->cx, group->cy}), (std::vector<SHORT>{-5, -6, 300, 70}));
}

TEST(RcRoundTrip, PresentationParametersAndControlDataKeepTheirBytes) {
  const DialogItem* list = ControlById(ID_CLIENT_LIST);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->presParams.size(), 1u);
  EXPECT_EQ(list->presParams[0].id, PP_FONTNAMESIZE);
  const std::string font = "8.System VIO";
  EXPECT_EQ(list->presParams[0].value, std::vector<BYTE>(font.c_str(), font.c_str() + font.size() + 1));
  EXPECT_FALSE(list->ctlData.has_value());

  const DialogItem* picture = ControlById(3004);
  ASSERT_NE(picture, nullptr);
  ASSERT_TRUE(picture->ctlData.has_value());
  EXPECT_EQ(*picture->ctlData, Bytes({30, 0,   30, 0, 1, 0, 1, 0, 1, 0,    0,    0,    0,    0, 0,
                                      0,  100, 0,  1, 0, 0, 0, 0, 0, 0xE8, 0x03, 0x21, 0x05, 1, 0}));

  const DialogItem* entry = ControlById(21);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(*entry->ctlData, Bytes({8, 0, 2, 0, 0, 0, 0, 0}));  // ENTRYFDATA: text limit 2

  const DialogItem* mixed = ControlById(26);
  ASSERT_NE(mixed, nullptr);
  ASSERT_EQ(mixed->presParams.size(), 1u);
  EXPECT_EQ(mixed->presParams[0].id, PP_USER);
  EXPECT_EQ(mixed->presParams[0].value, Bytes({'a', 0, 1, 0, 0, 0, 0x10, 0x00, 0xFF, 0x00}));
  EXPECT_EQ(*mixed->ctlData, Bytes({11, 0, 1, 255, 0xFF, 0xFF, 0xFF, 0xFF, 'a', 'b', 0}));
}

TEST(RcRoundTrip, NestedItemsKeepTheirDepth) {
  const DialogItem* nested = ControlById(27);
  ASSERT_NE(nested, nullptr);
  ASSERT_EQ(nested->children.size(), 1u);
  EXPECT_EQ(nested->children[0].id, 28);
  EXPECT_EQ(nested->children[0].text, "Inner");
  EXPECT_TRUE(nested->children[0].children.empty());
}

TEST(RcRoundTrip, MenuKeepsItemsSeparatorAndSubmenu) {
  const pm::dlg::ResourceEntry* entry = pm::dlg::FindResource(0, RT_MENU, ID_WINDOW);
  ASSERT_NE(entry, nullptr);
  const auto menu = pm::dlg::ParseMenuTemplate(entry->bytes, entry->size);
  ASSERT_TRUE(menu.has_value());
  EXPECT_EQ(menu->codepage, 437);
  ASSERT_EQ(menu->items.size(), 3u);
  EXPECT_EQ(menu->items[0].text, "~Configure");
  EXPECT_EQ(menu->items[0].id, 2000);
  EXPECT_EQ(menu->items[0].style, MIS_TEXT);
  EXPECT_EQ(menu->items[1].style, MIS_SEPARATOR);
  EXPECT_EQ(menu->items[1].text, "");
  EXPECT_EQ(menu->items[2].style, MIS_TEXT | MIS_SUBMENU);
  EXPECT_EQ(menu->items[2].id, 2002);
  ASSERT_EQ(menu->items[2].submenu.size(), 1u);
  const pm::dlg::MenuItemTemplate& about = menu->items[2].submenu[0];
  EXPECT_EQ(about.text, "~About");
  EXPECT_EQ(about.id, 2001);
  EXPECT_EQ(about.attribute, MIA_DISABLED | MIA_CHECKED);
}

TEST(RcRoundTrip, AcceleratorsKeepKeysFlagsAndCommands) {
  const pm::dlg::ResourceEntry* entry = pm::dlg::FindResource(0, RT_ACCELTABLE, ID_WINDOW);
  ASSERT_NE(entry, nullptr);
  const auto table = pm::dlg::ParseAccelTable(entry->bytes, entry->size);
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(table->codepage, 437);
  ASSERT_EQ(table->entries.size(), 3u);
  auto same = [](const ACCEL& a, USHORT fs, USHORT key, USHORT cmd) {
    return a.fs == fs && a.key == key && a.cmd == cmd;
  };
  EXPECT_TRUE(same(table->entries[0], AF_CHAR | AF_ALT, 'C', 2000));
  EXPECT_TRUE(same(table->entries[1], AF_CHAR | AF_ALT, 'c', 2000));  // a character by default
  EXPECT_TRUE(same(table->entries[2], AF_VIRTUALKEY | AF_SHIFT, VK_F1, 2001));
}

TEST(RcRoundTrip, PointerArtBecomesAColourPointerResource) {
  const pm::dlg::ResourceEntry* entry = pm::dlg::FindResource(0, RT_POINTER, ID_POINTER);
  ASSERT_NE(entry, nullptr);
  ASSERT_GE(entry->size, sizeof(BITMAPARRAYFILEHEADER2));
  BITMAPARRAYFILEHEADER2 header;
  std::memcpy(&header, entry->bytes, sizeof header);
  EXPECT_EQ(Value(header.usType), BFT_BITMAPARRAY);
  EXPECT_EQ(Value(header.bfh2.usType), BFT_COLORPOINTER);
  EXPECT_EQ(Value(header.bfh2.bmp2.cx), 4u);
  EXPECT_EQ(Value(header.bfh2.bmp2.cy), 6u);  // the mask: twice the height
  EXPECT_EQ(Value(header.bfh2.xHotspot), 1);
  EXPECT_EQ(Value(header.bfh2.yHotspot), 1);
}

TEST(RcRoundTrip, ModulesKeepTheirResourcesApart) {
  EXPECT_NE(pm::dlg::FindResource(7, RT_STRING, 1), nullptr);
  EXPECT_NE(pm::dlg::FindResource(0, RT_STRING, 1), pm::dlg::FindResource(7, RT_STRING, 1));
  EXPECT_EQ(pm::dlg::FindResource(7, RT_DIALOG, ID_WINDOW), nullptr);
  EXPECT_EQ(pm::dlg::FindResource(3, RT_STRING, 1), nullptr);
}

}  // namespace
