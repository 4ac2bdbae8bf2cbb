// The list box operations on a GUILISTBOX reference: insertion at positions and sorted, item
// texts, handles, selection and deletion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui_list.h"
#include "gui_string.h"
#include "pm_controls.h"
#include "runtime_controls_fixture.h"

namespace kestrova::test {
namespace {

// Holds one list box for each test. Items go in and are read back through the runtime's functions,
// while their number comes from the platform's own message.
class ListOperationsTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    list_ = Control(CTL_LISTBOX, "Listbox");
  }
  // Returns the index at which the item landed. The string is destroyed before the item is read
  // back, so the list has to keep a copy of its own.
  int16_t Insert(int16_t index, const char* text) {
    GuiString value{};
    GuiStrFromText(&value, text);
    const int16_t at = GuiListInsert(&list_, index, &value);
    GuiStrDestroy(&value, GUI_DESTROY_TEXT);
    return at;
  }
  // The item's text; "(missing)" for the missing value.
  std::string ItemText(int16_t index) {
    GuiString text{};
    GuiListItemText(&text, &list_, index);
    const std::string result = GuiStrText(&text) ? GuiStrText(&text) : "(missing)";
    GuiStrDestroy(&text, GUI_DESTROY_TEXT);
    return result;
  }
  std::vector<std::string> Items() {
    std::vector<std::string> items;
    const auto count = static_cast<int16_t>(LONGFROMMR(WinSendMsg(list_.hwndFrame, LM_QUERYITEMCOUNT, MPVOID, MPVOID)));
    for (int16_t i = 0; i < count; ++i) items.push_back(ItemText(i));
    return items;
  }

  GuiControl list_{};
};

TEST_F(ListOperationsTest, InsertionPositionsIncludeTheSortedOnes) {
  EXPECT_EQ(Insert(LIT_END, "b"), 0);
  EXPECT_EQ(Insert(LIT_END, "d"), 1);
  EXPECT_EQ(Insert(0, "a"), 0);
  // The sorted position is searched among the items already there: among a, b, d the text "c"
  // belongs before "d", at index 2.
  EXPECT_EQ(Insert(LIT_SORTASCENDING, "c"), 2);
  EXPECT_EQ(Items(), (std::vector<std::string>{"a", "b", "c", "d"}));
  GuiListDeleteAll(&list_);
  for (const char* text : {"m", "z", "a"}) Insert(LIT_SORTDESCENDING, text);
  EXPECT_EQ(Items(), (std::vector<std::string>{"z", "m", "a"}));
}

TEST_F(ListOperationsTest, ItemTextIsMissingForAnEmptyTextAndForEveryNegativeLength) {
  Insert(LIT_END, "first");
  Insert(LIT_END, "");
  EXPECT_EQ(ItemText(0), "first");
  // The text length alone decides: zero and negative both give the missing value, so an empty item
  // cannot be told from an absent one by its text.
  EXPECT_EQ(ItemText(1), "(missing)") << "an empty item";
  EXPECT_EQ(ItemText(5), "(missing)") << "no such item: LIT_ERROR";
  EXPECT_EQ(ItemText(-7), "(missing)");
}

TEST_F(ListOperationsTest, TextsHandlesSelectionAndDeletion) {
  for (const char* text : {"one", "two", "three"}) Insert(LIT_END, text);
  GuiString text{};
  GuiStrFromText(&text, "TWO");
  EXPECT_EQ(GuiListSetText(&list_, 1, &text), TRUE);
  GuiStrDestroy(&text, GUI_DESTROY_TEXT);
  EXPECT_EQ(ItemText(1), "TWO");

  // A handle must come back with its full width, which an address tests better than a small number
  // would.
  const uintptr_t handle = reinterpret_cast<uintptr_t>(&list_);  // an address: pointer-sized here
  EXPECT_EQ(GuiListSetHandle(&list_, 2, handle), TRUE);
  EXPECT_EQ(GuiListGetHandle(&list_, 2), handle);
  // An item that was never given a handle reads as 0.
  EXPECT_EQ(GuiListGetHandle(&list_, 0), 0u);

  EXPECT_EQ(GuiListSelection(&list_, LIT_FIRST), LIT_NONE);
  // The property gives the same index as GuiListSelection, with -1 when nothing is selected.
  EXPECT_EQ(GuiGetProperty(&list_, PROP_SELECTION), -1);
  GuiListSelect(&list_, 2, TRUE);
  EXPECT_EQ(GuiListSelection(&list_, LIT_FIRST), 2);
  EXPECT_EQ(GuiGetProperty(&list_, PROP_SELECTION), 2);
  EXPECT_EQ(GuiGetProperty(&list_, PROP_ITEM_COUNT), 3);

  // The result is the number of remaining items, 3 - 1 = 2, not a success flag. Later items move
  // down, so "TWO" is now at index 0.
  EXPECT_EQ(GuiListDelete(&list_, 0), 2) << "items left";
  EXPECT_EQ(Items(), (std::vector<std::string>{"TWO", "three"}));
  GuiListDeleteAll(&list_);
  EXPECT_EQ(GuiGetProperty(&list_, PROP_ITEM_COUNT), 0);
}

}  // namespace
}  // namespace kestrova::test
