// The items of a list box: texts, handles and selection marks in list order, kept in a counted B+
// tree so that inserting, deleting, reaching an item by index, finding a sorted position and finding
// the next selected item each cost O(log n), whatever the order the items arrive in. Every node holds
// up to 64 entries side by side (item counts, selection counts, sort keys, references), so a walk
// from the root touches a few contiguous blocks instead of one scattered node per level.
//
// Sorted positions compare texts with CompareItemTexts: byte by byte after folding ASCII capitals
// to small letters, so "apple", "Banana" and "cherry" sort as a reader expects; texts that differ
// only in case compare equal. A new item goes after every item equal to it, in either direction.
#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pm::ctl {

// Negative, zero or positive as `a` sorts before, with or after `b`.
int CompareItemTexts(std::string_view a, std::string_view b);

struct ListItem {
  std::string text;
  uintptr_t handle = 0;
};

class ListItems {
 public:
  size_t Size() const { return size_; }
  bool Empty() const { return size_ == 0; }

  // Inserts at `index` (at most Size()); returns `index`.
  size_t Insert(size_t index, std::string text);
  // Inserts at the place of `text` among items sorted ascending (or descending), after all equal
  // ones; returns that index.
  size_t InsertSorted(std::string text, bool descending);
  void Erase(size_t index);
  void Clear();

  const ListItem& At(size_t index) const;
  bool IsSelected(size_t index) const;
  void SetText(size_t index, std::string text);
  void SetHandle(size_t index, uintptr_t handle);
  void SetSelected(size_t index, bool selected);
  size_t SelectedCount() const { return selected_; }
  // The first selected item at or after `from`, if any.
  std::optional<size_t> NextSelected(size_t from) const;

 private:
  using Id = uint32_t;
  static constexpr Id kNone = UINT32_MAX;
  static constexpr uint32_t kFanout = 64;
  // A node below its quarter is merged with a neighbour when the two fit in one.
  static constexpr uint32_t kMergeBelow = kFanout / 4;

  // The first 16 bytes of a text, case-folded, in an order that compares like the texts: most
  // comparisons end there without reaching the text.
  struct Key {
    uint64_t high = 0;
    uint64_t low = 0;
    auto operator<=>(const Key&) const = default;
  };
  // What entry i of a node refers to. In a leaf: one item (its id in items_, size 1, selected 0 or
  // 1); in a branch: one child (its id in nodes_, its item and selection counts).
  struct Link {
    Id ref;
    uint32_t size;
    uint32_t selected;
  };
  // The keys lie apart from the links so that a binary search reads only keys; an entry's key is
  // its first item's.
  struct Node {
    uint32_t count = 0;
    Key keys[kFanout];
    Link links[kFanout];
  };
  struct Entry {
    Key key;
    Link link;
  };

  static Key KeyOf(std::string_view text);
  // Compares the first item behind entry `slot` of node `id` with `text`.
  int CompareEntry(Id id, int height, uint32_t slot, const Key& key, std::string_view text) const;
  // The entry of a branch holding item `index` of its subtree (or the place for a new one there);
  // `index` becomes the offset inside that child.
  static uint32_t ChildOf(const Node& branch, size_t& index);
  // The leaf and slot of item `index`.
  std::pair<Id, uint32_t> Locate(size_t index) const;
  Entry EntryFor(Id child) const;

  void ReserveForInsert();
  Id NewNode();
  Id NewItem(std::string text);
  void FreeItem(Id id);
  void InsertEntry(Id id, uint32_t slot, const Entry& entry);
  void RemoveEntry(Id id, uint32_t slot);
  // Appends the entries of `from` from `fromSlot` on to `to`.
  void MoveEntries(Id from, uint32_t fromSlot, Id to);
  // Makes an item of `text` and inserts it where `place` leads: called with each node on the way
  // down (id, height, the item's entry), it answers the slot to insert at or the child to go into.
  template <typename Place>
  void Add(std::string text, Place& place);
  // Inserts into the subtree of `id`; returns the new right half when the node had to split.
  template <typename Place>
  Id InsertInto(Id id, int height, const Entry& item, Place& place);
  // Removes item `index` of the subtree of `id`; returns whether it was selected.
  bool EraseFrom(Id id, int height, size_t index);
  // After child `slot` of branch `id` shrank: drops it when empty, merges it when small.
  void Rebalance(Id id, uint32_t slot);
  // Applies `change` to the leaf entry of item `index` and brings the keys and selection counts on
  // the path up to date; `change` returns the change in selected items.
  template <typename Change>
  int ChangeEntry(Id id, int height, size_t index, Change& change);
  std::optional<size_t> NextSelectedIn(Id id, int height, size_t offset, size_t from) const;

  std::vector<Node> nodes_;
  std::vector<Id> freeNodes_;
  std::vector<ListItem> items_;
  std::vector<Id> freeItems_;
  Id root_ = kNone;
  int height_ = 0;  // branch levels above the leaves
  size_t size_ = 0;
  size_t selected_ = 0;
};

}  // namespace pm::ctl
