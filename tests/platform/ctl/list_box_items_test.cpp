// The list box's item store on its own: positions, sorted places and selection marks through
// many insertions and deletions, checked against a plain vector doing the same.
#include <gtest/gtest.h>

#include <algorithm>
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

// Grows the list to several tree levels, then shrinks it to a few items, so that nodes split, merge
// and the root changes height both ways; the store must agree with the vector after each phase.
TEST(PlatformCtlListItems, RandomEditsMatchAVector) {
  struct ModelItem {
    std::string text;
    uintptr_t handle = 0;
    bool selected = false;
  };
  ListItems items;
  std::vector<ModelItem> model;
  std::mt19937 random(7);
  const struct {
    int steps;
    unsigned insertsInEight;
  } phases[] = {{4000, 4}, {8000, 6}, {13800, 0}};
  int step = 0;
  for (const auto& phase : phases) {
    for (int end = step + phase.steps; step < end; ++step) {
      const unsigned action = random() % 8;
      if (action < phase.insertsInEight || model.empty()) {
        const size_t at = random() % (model.size() + 1);
        const std::string text = std::to_string(step);
        items.Insert(at, text);
        model.insert(model.begin() + static_cast<long>(at), ModelItem{text});
        continue;
      }
      const size_t at = random() % model.size();
      if (action % 4 < 2) {
        items.Erase(at);
        model.erase(model.begin() + static_cast<long>(at));
      } else if (action % 4 == 2) {
        model[at].selected = !model[at].selected;
        items.SetSelected(at, model[at].selected);
      } else {
        model[at].text = "set " + std::to_string(step);
        model[at].handle = static_cast<uintptr_t>(step);
        items.SetText(at, model[at].text);
        items.SetHandle(at, model[at].handle);
      }
    }
    ASSERT_EQ(items.Size(), model.size()) << "after step " << step;
    size_t selected = 0;
    for (size_t i = 0; i < model.size(); ++i) {
      ASSERT_EQ(items.At(i).text, model[i].text) << i;
      ASSERT_EQ(items.At(i).handle, model[i].handle) << i;
      ASSERT_EQ(items.IsSelected(i), model[i].selected) << i;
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
}

// Sorted insertion through several tree levels, with texts that tie in their first 16 bytes and
// texts that differ only in case: each goes after every equal one, as std::upper_bound places it.
TEST(PlatformCtlListItems, SortedPositionsMatchUpperBoundInEitherDirection) {
  for (const bool descending : {false, true}) {
    const auto before = [descending](const std::string& a, const std::string& b) {
      const int order = CompareItemTexts(a, b);
      return descending ? order > 0 : order < 0;
    };
    ListItems items;
    std::vector<std::string> model;
    std::mt19937 random(11);
    const char* const stems[] = {"reminder 0000000-", "Reminder 0000000-", "b", "B", ""};
    for (int step = 0; step < 6000; ++step) {
      std::string text = stems[random() % 5] + std::to_string(random() % 500);
      if (step % 5 == 4) {
        const size_t at = random() % model.size();
        items.Erase(at);
        model.erase(model.begin() + static_cast<long>(at));
        continue;
      }
      const size_t expected =
          static_cast<size_t>(std::upper_bound(model.begin(), model.end(), text, before) - model.begin());
      ASSERT_EQ(items.InsertSorted(text, descending), expected) << text << (descending ? " descending" : "");
      model.insert(model.begin() + static_cast<long>(expected), text);
    }
    ASSERT_EQ(items.Size(), model.size());
    for (size_t i = 0; i < model.size(); ++i) ASSERT_EQ(items.At(i).text, model[i]) << i;
  }
}

}  // namespace
}  // namespace pm::ctl
