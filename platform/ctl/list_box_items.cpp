#include "ctl/list_box_items.h"

namespace pm::ctl {

namespace {

unsigned char Fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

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

int ListItems::Compare(NodeId id, const Key& key, std::string_view text) const {
  const Node& n = nodes_[id];
  if (n.key[0] != key.high) return n.key[0] < key.high ? -1 : 1;
  if (n.key[1] != key.low) return n.key[1] < key.low ? -1 : 1;
  return CompareItemTexts(items_[id].text, text);
}

void ListItems::Update(NodeId id) {
  Node& n = nodes_[id];
  n.size = static_cast<uint32_t>(1 + Count(n.left) + Count(n.right));
  n.selectedBelow = static_cast<uint32_t>((items_[id].selected ? 1 : 0) + SelectedIn(n.left) + SelectedIn(n.right));
}

void ListItems::Split(NodeId tree, size_t count, NodeId& first, NodeId& rest) {
  if (tree == kNone) {
    first = rest = kNone;
    return;
  }
  const size_t leftSize = Count(nodes_[tree].left);
  if (count <= leftSize) {
    Split(nodes_[tree].left, count, first, nodes_[tree].left);
    rest = tree;
  } else {
    Split(nodes_[tree].right, count - leftSize - 1, nodes_[tree].right, rest);
    first = tree;
  }
  Update(tree);
}

ListItems::NodeId ListItems::Merge(NodeId first, NodeId rest) {
  if (first == kNone) return rest;
  if (rest == kNone) return first;
  if (nodes_[first].priority > nodes_[rest].priority) {
    nodes_[first].right = Merge(nodes_[first].right, rest);
    Update(first);
    return first;
  }
  nodes_[rest].left = Merge(first, nodes_[rest].left);
  Update(rest);
  return rest;
}

ListItems::NodeId ListItems::Find(size_t index) const {
  NodeId id = root_;
  for (;;) {
    const size_t leftSize = Count(nodes_[id].left);
    if (index == leftSize) return id;
    if (index < leftSize) {
      id = nodes_[id].left;
    } else {
      index -= leftSize + 1;
      id = nodes_[id].right;
    }
  }
}

ListItems::NodeId ListItems::NewNode(std::string text) {
  // xorshift: priorities only need to be spread, not unpredictable.
  nextPriority_ ^= nextPriority_ << 13;
  nextPriority_ ^= nextPriority_ >> 17;
  nextPriority_ ^= nextPriority_ << 5;
  Node node;
  const Key key = KeyOf(text);
  node.key[0] = key.high;
  node.key[1] = key.low;
  node.priority = nextPriority_;
  if (!free_.empty()) {
    const NodeId id = free_.back();
    free_.pop_back();
    nodes_[id] = node;
    items_[id] = ListItem{std::move(text), 0, false};
    return id;
  }
  nodes_.push_back(node);
  items_.push_back(ListItem{std::move(text), 0, false});
  return static_cast<NodeId>(nodes_.size() - 1);
}

ListItems::NodeId ListItems::InsertAt(NodeId tree, size_t index, NodeId node) {
  if (tree == kNone) return node;
  if (nodes_[node].priority > nodes_[tree].priority) {
    Split(tree, index, nodes_[node].left, nodes_[node].right);
    Update(node);
    return node;
  }
  // The new item is unselected: on the way down only the sizes grow, and no sibling is read.
  ++nodes_[tree].size;
  const size_t leftSize = Count(nodes_[tree].left);
  if (index <= leftSize) nodes_[tree].left = InsertAt(nodes_[tree].left, index, node);
  else nodes_[tree].right = InsertAt(nodes_[tree].right, index - leftSize - 1, node);
  return tree;
}

void ListItems::SetText(size_t index, std::string text) {
  const NodeId id = Find(index);
  const Key key = KeyOf(text);
  nodes_[id].key[0] = key.high;
  nodes_[id].key[1] = key.low;
  items_[id].text = std::move(text);
}

size_t ListItems::Insert(size_t index, std::string text) {
  const NodeId node = NewNode(std::move(text));
  root_ = InsertAt(root_, index, node);
  return index;
}

size_t ListItems::SortedPosition(std::string_view text, bool descending) const {
  const Key key = KeyOf(text);
  size_t position = 0;
  NodeId id = root_;
  while (id != kNone) {
    const int order = Compare(id, key, text);
    const bool goesAfter = descending ? order >= 0 : order <= 0;
    if (goesAfter) {
      position += Count(nodes_[id].left) + 1;
      id = nodes_[id].right;
    } else {
      id = nodes_[id].left;
    }
  }
  return position;
}

void ListItems::Erase(size_t index) {
  NodeId first = kNone;
  NodeId middle = kNone;
  NodeId rest = kNone;
  Split(root_, index, first, rest);
  Split(rest, 1, middle, rest);
  items_[middle] = ListItem{};
  free_.push_back(middle);
  root_ = Merge(first, rest);
}

void ListItems::Clear() {
  nodes_.clear();
  items_.clear();
  free_.clear();
  root_ = kNone;
}

void ListItems::SetSelected(size_t index, bool selected) {
  items_[Find(index)].selected = selected;
  UpdatePath(index);
}

void ListItems::UpdatePath(size_t index) {
  std::vector<NodeId> path;
  NodeId id = root_;
  for (;;) {
    path.push_back(id);
    const size_t leftSize = Count(nodes_[id].left);
    if (index == leftSize) break;
    if (index < leftSize) {
      id = nodes_[id].left;
    } else {
      index -= leftSize + 1;
      id = nodes_[id].right;
    }
  }
  for (auto it = path.rbegin(); it != path.rend(); ++it) Update(*it);
}

std::optional<size_t> ListItems::NextSelectedIn(NodeId id, size_t offset, size_t from) const {
  // `offset` is the index of the subtree's first item; subtrees before `from` or without a
  // selected item are skipped whole, so the walk follows O(log n) paths.
  if (SelectedIn(id) == 0 || offset + Count(id) <= from) return std::nullopt;
  const Node& n = nodes_[id];
  const size_t here = offset + Count(n.left);
  if (here > from) {
    if (auto inLeft = NextSelectedIn(n.left, offset, from)) return inLeft;
  }
  if (here >= from && items_[id].selected) return here;
  return NextSelectedIn(n.right, here + 1, from);
}

}  // namespace pm::ctl
