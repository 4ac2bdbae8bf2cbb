// The menu item properties of GuiMenuProc, read back from the platform menu: enabled, checked and
// text of items on the action bar and in submenus, the item's id and changing it, and the menu's
// description of itself.
#include <gtest/gtest.h>

#include <string>

#include "dialog_keys_test_ids.h"
#include "gui_alloc.h"
#include "gui_control.h"
#include "gui_dispatch.h"
#include "gui_menu_properties.h"
#include "gui_string.h"
#include "pm_frame.h"
#include "pm_menu.h"
#include "runtime_window_fixture.h"

namespace kestrova::test {
namespace {

// Loads a window with a menu and looks at its items from two sides. Get, Set and GetText use the
// runtime's properties, while Attributes, PlatformText and Query ask the platform menu directly,
// so a test can set on one side and check on the other.
class MenuItemPropertiesTest : public RuntimeWindowTest {
 protected:
  void SetUp() override {
    RuntimeWindowTest::SetUp();
    GuiDefineWindow(&mainDef_, WIN_KEYS, "Frame", mainDef_.windowProc, DIALOG_KEYS_TEST_MODULE);
    // A failed assertion in SetUp keeps the test body from running, so the tests can rely on a
    // loaded window and a valid menu handle.
    ASSERT_EQ(GuiLoadWindow(&mainDef_, GuiDesktopDef()), 1);
    menu_ = WinWindowFromID(mainDef_.hwndFrame, FID_MENU);
    ASSERT_NE(menu_, 0u);
  }

  // A "Menu Bar" reference to the item, as application code takes one.
  GuiControl Item(USHORT id) const {
    // A reference names its item by id, so it is built anew for each access; after an id has been
    // changed, the new one has to be asked for.
    GuiControl item{};
    GuiGetControl(&mainDef_, &item, id, "Menu Bar");
    return item;
  }
  SHORT Get(ULONG property, USHORT id) const {
    const GuiControl item = Item(id);
    return GuiGetProperty(&item, property);
  }
  intptr_t Set(ULONG property, USHORT id, int16_t value) const {
    const GuiControl item = Item(id);
    return GuiSetProperty(&item, property, value);
  }
  std::string GetText(USHORT id) const {
    const GuiControl item = Item(id);
    GuiString text{};
    GuiGetTextProperty(&text, &item, PROP_TEXT);
    std::string copy = GuiStrText(&text) ? GuiStrText(&text) : "<missing>";
    GuiStrDestroy(&text, GUI_DESTROY_TEXT);
    return copy;
  }

  // What the platform menu itself holds.
  USHORT Attributes(USHORT id) const {
    // TRUE extends the search to the submenus, so the handle of the action bar is enough to reach
    // an item at any depth. The mask 0xFFFF asks for all attribute bits at once.
    return SHORT1FROMMR(WinSendMsg(menu_, MM_QUERYITEMATTR, MPFROM2SHORT(id, TRUE), MPFROMSHORT(0xFFFF)));
  }
  std::string PlatformText(USHORT id) const {
    // Starts out empty, so an item that is not found reads as an empty text. The buffer has room
    // for 63 characters and the terminator.
    char text[64] = "";
    WinSendMsg(menu_, MM_QUERYITEMTEXT, MPFROM2SHORT(id, sizeof text), MPFROMP(text));
    return text;
  }
  bool Query(USHORT id, MENUITEM& item) const {
    return WinSendMsg(menu_, MM_QUERYITEM, MPFROM2SHORT(id, TRUE), MPFROMP(&item)) != nullptr;
  }
  // Gives 0 both for an item that does not exist and for one without a submenu.
  HWND SubmenuOf(USHORT id) const {
    MENUITEM item{};
    return Query(id, item) ? item.hwndSubMenu : 0;
  }

  HWND menu_ = 0;
};

TEST_F(MenuItemPropertiesTest, EnabledAndCheckedReadAndSetTheItemsAttributes) {
  // On the action bar, in its pull-down and in a submenu of the pull-down.
  for (const USHORT id : {CMD_TOOLS, CMD_SAVE, CMD_RECENT}) {
    SCOPED_TRACE(id);
    // Expected values build on the attributes found at the start, because the items do not begin
    // alike: CMD_RECENT is already checked.
    const USHORT before = Attributes(id);
    Set(PROP_CHECKED, id, 1);
    EXPECT_EQ(Attributes(id), before | MIA_CHECKED);
    EXPECT_EQ(Get(PROP_CHECKED, id), 1);
    // Enabled is kept the other way round in the menu: 0 sets MIA_DISABLED, a nonzero value clears
    // it. The check mark set before must survive, as the two properties share one attribute word.
    Set(PROP_ENABLED, id, 0);
    EXPECT_EQ(Attributes(id), before | MIA_CHECKED | MIA_DISABLED);
    EXPECT_EQ(Get(PROP_ENABLED, id), 0);
    EXPECT_EQ(Set(PROP_CHECKED, id, 0), 0);
    // 2 counts as enabled just like 1, and the property then reads back as 1.
    EXPECT_EQ(Set(PROP_ENABLED, id, 2), 0);
    EXPECT_EQ(Attributes(id), before & ~(MIA_CHECKED | MIA_DISABLED));
    EXPECT_EQ(Get(PROP_CHECKED, id), 0);
    EXPECT_EQ(Get(PROP_ENABLED, id), 1);
  }
}

TEST_F(MenuItemPropertiesTest, ItemsReadAsTheMenuResourceLeftThem) {
  const struct {
    USHORT id;
    SHORT checked, enabled;
    const char* text;
  } cases[] = {
      {CMD_SAVE, 0, 1, "~Save"},
      {CMD_RECENT, 1, 1, "~Recent"},  // checked in the resource
      {CMD_HELP, 0, 0, "~Help"},      // disabled in the resource
      {CMD_FILE, 0, 1, "~File"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Get(PROP_ID, c.id), static_cast<SHORT>(c.id)) << c.text;
    EXPECT_EQ(Get(PROP_CHECKED, c.id), c.checked) << c.text;
    EXPECT_EQ(Get(PROP_ENABLED, c.id), c.enabled) << c.text;
    EXPECT_EQ(GetText(c.id), c.text);
  }
  EXPECT_EQ(Get(PROP_ID, 999), 0) << "no such item";
  // Other numbers read 0 and set nothing.
  for (const ULONG property : {PROP_X, PROP_VISIBLE, PROP_POINTER, ULONG{15}, ULONG{99}}) {
    EXPECT_EQ(Get(property, CMD_SAVE), 0) << property;
    EXPECT_EQ(Set(property, CMD_SAVE, 1), 0) << property;
  }
  // Still no attribute bits, so none of the five sets in the loop has touched the item.
  EXPECT_EQ(Attributes(CMD_SAVE), 0);
}

TEST_F(MenuItemPropertiesTest, TextIsSetInTheMenuAndReadAsANewCopy) {
  const GuiControl item = Item(CMD_RECENT);
  GuiString text{};
  GuiStrFromText(&text, "~Keep");
  EXPECT_EQ(GuiSetTextProperty(&item, PROP_TEXT, &text), 0);
  GuiStrDestroy(&text, GUI_DESTROY_TEXT);
  EXPECT_EQ(PlatformText(CMD_RECENT), "~Keep");
  EXPECT_EQ(GetText(CMD_RECENT), "~Keep");
  // From here the runtime gets no memory, so reading fails although the menu still holds "~Keep".
  // The failure shows as the missing value, not as an empty text.
  GuiAllocFailAfter(0);
  EXPECT_EQ(GetText(CMD_RECENT), "<missing>") << "no memory for the copy";
  GuiAllocFailAfter(-1);
  const GuiString missing{nullptr};
  // Setting the missing value empties the item's text; it does not leave the old one in place.
  GuiSetTextProperty(&item, PROP_TEXT, &missing);
  EXPECT_EQ(PlatformText(CMD_RECENT), "");
}

TEST_F(MenuItemPropertiesTest, SettingTheIdRenamesTheItemInItsPlace) {
  const HWND pullDown = SubmenuOf(CMD_FILE);
  const HWND exportMenu = SubmenuOf(CMD_EXPORT);
  ASSERT_NE(exportMenu, 0u);
  // The position is taken before the change and compared afterwards, so an item removed and added
  // again at another place would be noticed.
  const SHORT position = SHORT1FROMMR(WinSendMsg(pullDown, MM_ITEMPOSITIONFROMID, MPFROMSHORT(CMD_EXPORT), MPVOID));

  EXPECT_EQ(Set(PROP_ID, CMD_EXPORT, 700), 0);
  EXPECT_EQ(Get(PROP_ID, CMD_EXPORT), 0) << "the old id is gone";
  EXPECT_EQ(Get(PROP_ID, 700), 700);
  MENUITEM item{};
  ASSERT_TRUE(Query(700, item));
  EXPECT_EQ(item.hwndSubMenu, exportMenu) << "the item keeps its submenu";
  EXPECT_EQ(item.afStyle & MIS_SUBMENU, MIS_SUBMENU);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(pullDown, MM_ITEMPOSITIONFROMID, MPFROMSHORT(700), MPVOID)), position);
  EXPECT_EQ(GetText(700), "~Export");
  EXPECT_EQ(Get(PROP_CHECKED, CMD_RECENT), 1) << "the submenu's items are still reached";
}

// Items are looked up by id through the whole menu, so an id must belong to one item only. An id
// already in use elsewhere is therefore refused, even though CMD_TOOLS sits on the action bar and
// CMD_EXPORT in a pull-down.
TEST_F(MenuItemPropertiesTest, SettingAnIdThatAnotherItemHasChangesNeither) {
  Set(PROP_ID, CMD_EXPORT, CMD_TOOLS);
  MENUITEM exported{}, tools{};
  ASSERT_TRUE(Query(CMD_EXPORT, exported));
  ASSERT_TRUE(Query(CMD_TOOLS, tools));
  EXPECT_NE(exported.hwndSubMenu, 0u);
  // Had the change gone through by id, the data of CMD_EXPORT could have landed on CMD_TOOLS; its
  // missing submenu, plain text style and old text show that it did not.
  EXPECT_EQ(tools.hwndSubMenu, 0u) << "the other item took the submenu";
  EXPECT_EQ(tools.afStyle, MIS_TEXT);
  EXPECT_EQ(GetText(CMD_TOOLS), "~Tools");
  // Setting an item's own id, or the id of an item that does not exist, changes nothing either.
  Set(PROP_ID, CMD_SAVE, CMD_SAVE);
  // No item has the id 999, and the attempt must not create one under 700 either.
  Set(PROP_ID, 999, 700);
  EXPECT_EQ(Get(PROP_ID, CMD_SAVE), CMD_SAVE);
  EXPECT_EQ(Get(PROP_ID, 700), 0);
}

TEST_F(MenuItemPropertiesTest, MenusDescribeThemselvesAndHaveNoRuntimeWords) {
  GuiWindowDef description{};
  GuiDescribeWindow(&description, menu_);
  EXPECT_STREQ(description.typeName, "Menu Bar");
  EXPECT_EQ(description.resourceId, FID_MENU);
  // A menu is a single window, so frame and client are the same handle, and the parent is the
  // frame of the window that carries it.
  EXPECT_EQ(description.hwndFrame, menu_);
  EXPECT_EQ(description.hwndClient, menu_);
  EXPECT_EQ(description.hwndParent, mainDef_.hwndFrame);
  EXPECT_EQ(description.windowProc, GuiMenuProc);
  // -1 stands for no data index, since a menu has no runtime words that could hold one.
  EXPECT_EQ(GuiDataIndex(menu_), -1);

  // A pull-down under GuiMenuProc is a "Sub Menu"; a "Menu Item" reference on its description
  // reaches the items below it.
  const HWND pullDown = SubmenuOf(CMD_FILE);
  GuiSubclassMenu(pullDown);
  // The pull-down already existed when GuiMenuProc was put in front of it, so the procedure has
  // not seen its creation; WM_CREATE is sent by hand to make up for that.
  WinSendMsg(pullDown, WM_CREATE, MPVOID, MPVOID);
  GuiDescribeWindow(&description, pullDown);
  EXPECT_STREQ(description.typeName, "Sub Menu");
  EXPECT_EQ(description.resourceId, WinQueryWindowUShort(pullDown, QWS_ID));
  GuiControl recent{};
  // CMD_RECENT lies one level further down, in a submenu of this pull-down, and is still found
  // from here.
  GuiGetControl(&description, &recent, CMD_RECENT, "Menu Item");
  EXPECT_EQ(GuiGetProperty(&recent, PROP_CHECKED), 1);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(pullDown, MM_QUERYITEMCOUNT, MPVOID, MPVOID)), 2) << "still the platform's menu";
}

}  // namespace
}  // namespace kestrova::test
