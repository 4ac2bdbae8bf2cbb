#include "ctl/list_box_items.h"

#include <algorithm>

namespace pm::ctl {

namespace {

unsigned char Fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

// Moves elements [slot, count) of every array one place right, making room at `slot`.
template <typename... Element>
void OpenSlot(uint32_t slot, uint32_t count, Element*... arrays) {
  (std::copy_backward(arrays + slot, arrays + count, arrays + count + 1), ...);
}

// Moves elements (slot, count) of every array one place left, over `slot`.
template <typename... Element>
void CloseSlot(uint32_t slot, uint32_t count, Element*... arrays) {
  (std::copy(arrays + slot + 1, arrays + count, arrays + slot), ...);
}

// Asks for all of a node's keys at once before a walk goes down into it: its binary search then
// waits for memory about once, not once a probe.
template <typename Node>
void PrefetchKeys(const Node& node) {
  const auto* bytes = reinterpret_cast<const char*>(&node.keys);
  for (size_t offset = 0; offset < sizeof node.keys; offset += 64) __builtin_prefetch(bytes + offset);
}

}  // namespace

int CompareItemTexts(std::string_view a, std::string_view b) {
  const size_t common = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < common; ++i) {
    const unsigned char x = Fold(static_cast<unsigned char>(a[i]));
    const unsigned char y = Fold(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

ListItems::Key ListItems::KeyOf(std::string_view text) {
  // Texts hold no zero bytes, so a shorter text's zero padding sorts it before its extensions.
  Key key;
  for (size_t i = 0; i < 16; ++i) {
    const uint64_t byte = i < text.size() ? Fold(static_cast<unsigned char>(text[i])) : 0;
    (i < 8 ? key.high : key.low) |= byte << (8 * (7 - i % 8));
  }
  return key;
}

int ListItems::CompareEntry(Id id, int height, uint32_t slot, const Key& key, std::string_view text) const {
  const Node& node = nodes_[id];
  if (node.keys[slot] != key) return node.keys[slot] < key ? -1 : 1;
  Id ref = node.links[slot].ref;
  for (int below = height; below > 0; --below) ref = nodes_[ref].links[0].ref;
  return CompareItemTexts(items_[ref].text, text);
}

uint32_t ListItems::ChildOf(const Node& branch, size_t& index) {
  uint32_t slot = 0;
  while (slot + 1 < branch.count && index >= branch.links[slot].size) index -= branch.links[slot++].size;
  return slot;
}

std::pair<ListItems::Id, uint32_t> ListItems::Locate(size_t index) const {
  Id id = root_;
  for (int height = height_; height > 0; --height) id = nodes_[id].links[ChildOf(nodes_[id], index)].ref;
  return {id, static_cast<uint32_t>(index)};
}

ListItems::Entry ListItems::EntryFor(Id child) const {
  const Node& node = nodes_[child];
  Entry entry{node.keys[0], Link{child, 0, 0}};
  for (uint32_t slot = 0; slot < node.count; ++slot) {
    entry.link.size += node.links[slot].size;
    entry.link.selected += node.links[slot].selected;
  }
  return entry;
}

void ListItems::ReserveForInsert() {
  // A split on every level and a new root take height_ + 2 nodes. Making room before the tree changes
  // keeps it whole when memory runs out, and lets deletion record free nodes without allocating.
  const size_t wanted = static_cast<size_t>(height_) + 2;
  if (freeNodes_.size() + (nodes_.capacity() - nodes_.size()) < wanted)
    nodes_.reserve(std::max(2 * nodes_.capacity(), nodes_.size() + wanted));
  if (freeNodes_.capacity() < nodes_.capacity()) freeNodes_.reserve(nodes_.capacity());
  if (freeItems_.empty() && items_.size() == items_.capacity()) {
    items_.reserve(std::max<size_t>(2 * items_.capacity(), 16));
    freeItems_.reserve(items_.capacity());
  }
}

ListItems::Id ListItems::NewNode() {
  if (freeNodes_.empty()) {
    nodes_.emplace_back();
    return static_cast<Id>(nodes_.size() - 1);
  }
  const Id id = freeNodes_.back();
  freeNodes_.pop_back();
  nodes_[id].count = 0;
  return id;
}

ListItems::Id ListItems::NewItem(std::string text) {
  if (freeItems_.empty()) {
    items_.push_back(ListItem{std::move(text), 0});
    return static_cast<Id>(items_.size() - 1);
  }
  const Id id = freeItems_.back();
  freeItems_.pop_back();
  items_[id] = ListItem{std::move(text), 0};
  return id;
}

void ListItems::FreeItem(Id id) {
  items_[id] = ListItem{};
  freeItems_.push_back(id);
}

void ListItems::InsertEntry(Id id, uint32_t slot, const Entry& entry) {
  Node& node = nodes_[id];
  OpenSlot(slot, node.count, node.keys, node.links);
  node.keys[slot] = entry.key;
  node.links[slot] = entry.link;
  ++node.count;
}

void ListItems::RemoveEntry(Id id, uint32_t slot) {
  Node& node = nodes_[id];
  CloseSlot(slot, node.count, node.keys, node.links);
  --node.count;
}

void ListItems::MoveEntries(Id from, uint32_t fromSlot, Id to) {
  Node& source = nodes_[from];
  Node& target = nodes_[to];
  const uint32_t count = source.count - fromSlot;
  std::copy_n(source.keys + fromSlot, count, target.keys + target.count);
  std::copy_n(source.links + fromSlot, count, target.links + target.count);
  target.count += count;
  source.count = fromSlot;
}

template <typename Place>
ListItems::Id ListItems::InsertInto(Id id, int height, const Entry& item, Place& place) {
  Entry entry = item;
  uint32_t slot = place(id, height, item);
  if (height > 0) {
    const Id child = nodes_[id].links[slot].ref;
    PrefetchKeys(nodes_[child]);
    const Id half = InsertInto(child, height - 1, item, place);
    Node& node = nodes_[id];
    node.keys[slot] = nodes_[child].keys[0];
    if (half == kNone) {
      ++node.links[slot].size;
      return kNone;
    }
    node.links[slot] = EntryFor(child).link;
    entry = EntryFor(half);
    ++slot;
  }
  if (nodes_[id].count < kFanout) {
    InsertEntry(id, slot, entry);
    return kNone;
  }
  // Full: the upper half moves to a new node, and the entry goes to its side.
  const Id half = NewNode();
  MoveEntries(id, kFanout / 2, half);
  if (slot <= kFanout / 2)
    InsertEntry(id, slot, entry);
  else
    InsertEntry(half, slot - kFanout / 2, entry);
  return half;
}

bool ListItems::EraseFrom(Id id, int height, size_t index) {
  // Nothing here allocates, so references into nodes_ stay valid throughout.
  Node& node = nodes_[id];
  if (height == 0) {
    const auto slot = static_cast<uint32_t>(index);
    const bool wasSelected = node.links[slot].selected != 0;
    FreeItem(node.links[slot].ref);
    RemoveEntry(id, slot);
    return wasSelected;
  }
  const uint32_t slot = ChildOf(node, index);
  const bool wasSelected = EraseFrom(node.links[slot].ref, height - 1, index);
  --node.links[slot].size;
  node.links[slot].selected -= wasSelected ? 1 : 0;
  Rebalance(id, slot);
  return wasSelected;
}

void ListItems::Rebalance(Id id, uint32_t slot) {
  Node& node = nodes_[id];
  const Id child = node.links[slot].ref;
  if (nodes_[child].count == 0) {
    freeNodes_.push_back(child);
    RemoveEntry(id, slot);
    return;
  }
  node.keys[slot] = nodes_[child].keys[0];
  if (nodes_[child].count >= kMergeBelow || node.count < 2) return;
  // Merge with the left neighbour (the first child with the right one) when the two fit in one node.
  const uint32_t left = slot > 0 ? slot - 1 : 0;
  const Id into = node.links[left].ref;
  const Id from = node.links[left + 1].ref;
  if (nodes_[into].count + nodes_[from].count > kFanout) return;
  MoveEntries(from, 0, into);
  node.links[left].size += node.links[left + 1].size;
  node.links[left].selected += node.links[left + 1].selected;
  freeNodes_.push_back(from);
  RemoveEntry(id, left + 1);
}

template <typename Change>
int ListItems::ChangeEntry(Id id, int height, size_t index, Change& change) {
  Node& node = nodes_[id];
  if (height == 0) return change(node, static_cast<uint32_t>(index));
  const uint32_t slot = ChildOf(node, index);
  const Id child = node.links[slot].ref;
  const int delta = ChangeEntry(child, height - 1, index, change);
  node.links[slot].selected += delta;
  node.keys[slot] = nodes_[child].keys[0];
  return delta;
}

template <typename Place>
void ListItems::Add(std::string text, Place& place) {
  ReserveForInsert();
  const Entry entry{KeyOf(text), Link{NewItem(std::move(text)), 1, 0}};
  if (root_ == kNone) {
    root_ = NewNode();
    height_ = 0;
  }
  if (const Id half = InsertInto(root_, height_, entry, place); half != kNone) {
    const Id root = NewNode();
    InsertEntry(root, 0, EntryFor(root_));
    InsertEntry(root, 1, EntryFor(half));
    root_ = root;
    ++height_;
  }
  ++size_;
}

size_t ListItems::Insert(size_t index, std::string text) {
  size_t offset = index;
  auto place = [&](Id id, int height, const Entry&) {
    return height == 0 ? static_cast<uint32_t>(offset) : ChildOf(nodes_[id], offset);
  };
  Add(std::move(text), place);
  return index;
}

size_t ListItems::InsertSorted(std::string text, bool descending) {
  size_t position = 0;
  auto place = [&](Id id, int height, const Entry& item) {
    // In a sorted list the entries the text goes after come first: search for the first one it does
    // not go after. A leaf takes the item there; a branch passes it to the child before that one.
    const Node& node = nodes_[id];
    const std::string_view text = items_[item.link.ref].text;
    uint32_t low = 0;
    uint32_t high = node.count;
    while (low < high) {
      const uint32_t middle = (low + high) / 2;
      const int order = CompareEntry(id, height, middle, item.key, text);
      if (descending ? order >= 0 : order <= 0)
        low = middle + 1;
      else
        high = middle;
    }
    if (height == 0) {
      position += low;
      return low;
    }
    const uint32_t slot = low == 0 ? 0 : low - 1;
    for (uint32_t before = 0; before < slot; ++before) position += node.links[before].size;
    return slot;
  };
  Add(std::move(text), place);
  return position;
}

void ListItems::Erase(size_t index) {
  if (EraseFrom(root_, height_, index)) --selected_;
  if (--size_ == 0) {
    Clear();
    return;
  }
  // A root with one child hands the tree down to it.
  while (height_ > 0 && nodes_[root_].count == 1) {
    freeNodes_.push_back(root_);
    root_ = nodes_[root_].links[0].ref;
    --height_;
  }
}

void ListItems::Clear() { *this = ListItems(); }

const ListItem& ListItems::At(size_t index) const {
  const auto [leaf, slot] = Locate(index);
  return items_[nodes_[leaf].links[slot].ref];
}

bool ListItems::IsSelected(size_t index) const {
  const auto [leaf, slot] = Locate(index);
  return nodes_[leaf].links[slot].selected != 0;
}

void ListItems::SetText(size_t index, std::string text) {
  const Key key = KeyOf(text);
  auto change = [&](Node& leaf, uint32_t slot) {
    leaf.keys[slot] = key;
    items_[leaf.links[slot].ref].text = std::move(text);
    return 0;
  };
  ChangeEntry(root_, height_, index, change);
}

void ListItems::SetHandle(size_t index, uintptr_t handle) {
  const auto [leaf, slot] = Locate(index);
  items_[nodes_[leaf].links[slot].ref].handle = handle;
}

void ListItems::SetSelected(size_t index, bool selected) {
  auto change = [&](Node& leaf, uint32_t slot) {
    const int delta = (selected ? 1 : 0) - (leaf.links[slot].selected != 0 ? 1 : 0);
    leaf.links[slot].selected = selected ? 1 : 0;
    return delta;
  };
  selected_ += ChangeEntry(root_, height_, index, change);
}

std::optional<size_t> ListItems::NextSelected(size_t from) const {
  if (selected_ == 0) return std::nullopt;
  return NextSelectedIn(root_, height_, 0, from);
}

std::optional<size_t> ListItems::NextSelectedIn(Id id, int height, size_t offset, size_t from) const {
  // `offset` is the index of the subtree's first item; entries before `from` or without a selected
  // item are skipped whole, so the walk reads O(log n) nodes.
  const Node& node = nodes_[id];
  for (uint32_t slot = 0; slot < node.count; offset += node.links[slot++].size) {
    if (node.links[slot].selected == 0 || offset + node.links[slot].size <= from) continue;
    if (height == 0) return offset;
    if (auto found = NextSelectedIn(node.links[slot].ref, height - 1, offset, from)) return found;
  }
  return std::nullopt;
}

}  // namespace pm::ctl
