// The list box's item store on its own: positions, sorted places and selection marks through
// many insertions and deletions, checked against a plain vector doing the same.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "ctl/list_box_items.h"

namespace pm::ctl {
namespace {

TEST(PlatformCtlListItems, CompareFoldsCaseAndOrdersPrefixesFirst) {
  EXPECT_EQ(CompareItemTexts("apple", "APPLE"), 0);
  EXPECT_LT(CompareItemTexts("apple", "Banana"), 0);
  EXPECT_GT(CompareItemTexts("b", "A"), 0);
  EXPECT_LT(CompareItemTexts("app", "apple"), 0);
  EXPECT_LT(CompareItemTexts("", "a"), 0);
}

TEST(PlatformCtlListItems, RandomEditsMatchAVector) {
  ListItems items;
  std::vector<ListItem> model;
  std::mt19937 random(7);
  for (int step = 0; step < 4000; ++step) {
    const unsigned action = random() % 4;
    if (action < 2 || model.empty()) {
      const size_t at = random() % (model.size() + 1);
      const std::string text = std::to_string(step);
      items.Insert(at, text);
      model.insert(model.begin() + static_cast<long>(at), ListItem{text, 0, false});
    } else if (action == 2) {
      const size_t at = random() % model.size();
      items.Erase(at);
      model.erase(model.begin() + static_cast<long>(at));
    } else {
      const size_t at = random() % model.size();
      model[at].selected = !model[at].selected;
      items.SetSelected(at, model[at].selected);
    }
  }
  ASSERT_EQ(items.Size(), model.size());
  size_t selected = 0;
  for (size_t i = 0; i < model.size(); ++i) {
    ASSERT_EQ(items.At(i).text, model[i].text) << i;
    ASSERT_EQ(items.At(i).selected, model[i].selected) << i;
    selected += model[i].selected;
  }
  EXPECT_EQ(items.SelectedCount(), selected);
  for (size_t from = 0; from <= model.size(); from += 7) {
    std::optional<size_t> expected;
    for (size_t i = from; i < model.size() && !expected; ++i)
      if (model[i].selected) expected = i;
    ASSERT_EQ(items.NextSelected(from), expected) << from;
  }
}

}  // namespace
}  // namespace pm::ctl
