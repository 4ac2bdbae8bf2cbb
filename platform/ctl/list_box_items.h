// The items of a list box: texts, handles and selection marks in list order, kept in a balanced
// tree (a treap ordered by position, with subtree sizes and selection counts) so that inserting,
// deleting, reaching an item by index, finding a sorted position and finding the next selected
// item each cost O(log n), whatever the order the items arrive in.
//
// Sorted positions compare texts with CompareItemTexts: byte by byte after folding ASCII capitals
// to small letters, so "apple", "Banana" and "cherry" sort as a reader expects; texts that differ
// only in case compare equal. A new item goes after every item equal to it, in either direction.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pm::ctl {

// Negative, zero or positive as `a` sorts before, with or after `b`.
int CompareItemTexts(std::string_view a, std::string_view b);

struct ListItem {
  std::string text;
  uintptr_t handle = 0;
  bool selected = false;
};

class ListItems {
 public:
  size_t Size() const { return Count(root_); }
  bool Empty() const { return root_ == kNone; }

  // Inserts at `index` (at most Size()); returns `index`.
  size_t Insert(size_t index, std::string text);
  // Where `text` goes among items sorted ascending (or descending): after all equal ones.
  size_t SortedPosition(std::string_view text, bool descending) const;
  void Erase(size_t index);
  void Clear();

  const ListItem& At(size_t index) const { return items_[Find(index)]; }
  void SetText(size_t index, std::string text);
  void SetHandle(size_t index, uintptr_t handle) { items_[Find(index)].handle = handle; }
  void SetSelected(size_t index, bool selected);
  size_t SelectedCount() const { return root_ == kNone ? 0 : nodes_[root_].selectedBelow; }
  // The first selected item at or after `from`, if any.
  std::optional<size_t> NextSelected(size_t from) const { return NextSelectedIn(root_, 0, from); }

 private:
  using NodeId = uint32_t;
  static constexpr NodeId kNone = UINT32_MAX;
  // The tree's part of an item, apart from the item itself so that walks touch little memory.
  // `key` holds the first 16 bytes of the text, case-folded, in an order that compares like the
  // texts: most comparisons end there without reaching the text.
  struct Node {
    uint64_t key[2] = {0, 0};
    NodeId left = kNone;
    NodeId right = kNone;
    uint32_t priority = 0;
    uint32_t size = 1;
    uint32_t selectedBelow = 0;  // selected items in this subtree, this one included
  };
  struct Key {
    uint64_t high = 0;
    uint64_t low = 0;
  };
  static Key KeyOf(std::string_view text);
  int Compare(NodeId id, const Key& key, std::string_view text) const;

  size_t Count(NodeId id) const { return id == kNone ? 0 : nodes_[id].size; }
  size_t SelectedIn(NodeId id) const { return id == kNone ? 0 : nodes_[id].selectedBelow; }
  void Update(NodeId id);
  // Splits `tree` into its first `count` items and the rest.
  void Split(NodeId tree, size_t count, NodeId& first, NodeId& rest);
  NodeId Merge(NodeId first, NodeId rest);
  // Puts `node` at `index` of `tree` in one walk down; returns the subtree's new root.
  NodeId InsertAt(NodeId tree, size_t index, NodeId node);
  NodeId Find(size_t index) const;
  // Updates the counts on the path from the root to `index` after a mark changed.
  void UpdatePath(size_t index);
  NodeId NewNode(std::string text);
  std::optional<size_t> NextSelectedIn(NodeId id, size_t offset, size_t from) const;

  std::vector<Node> nodes_;
  std::vector<ListItem> items_;  // by node id
  std::vector<NodeId> free_;
  NodeId root_ = kNone;
  uint32_t nextPriority_ = 0x9E3779B9u;
};

}  // namespace pm::ctl
