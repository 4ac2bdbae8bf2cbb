// A table of objects behind 32-bit handles: tag in the top 4 bits, a generation count in the next 12,
// the slot number + 1 in the low 16. A handle whose slot was freed (or reused) no longer resolves.
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "pm_types.h"

namespace pm::gpi {

template <typename T>
class HandleTable {
 public:
  explicit HandleTable(ULONG tag) : tag_(tag & 0xF) {}

  // A new default object and its handle; 0 and nullptr when the table is full.
  std::pair<ULONG, T*> Add() {
    size_t index = 0;
    while (index < slots_.size() && slots_[index].object) ++index;
    if (index == kMaxSlots) return {0, nullptr};
    if (index == slots_.size()) slots_.emplace_back();
    Slot& slot = slots_[index];
    slot.generation = (slot.generation + 1) & 0xFFF;
    if (slot.generation == 0) slot.generation = 1;
    slot.object = std::make_unique<T>();
    return {HandleOf(index), slot.object.get()};
  }

  T* Find(ULONG handle) const {
    if ((handle >> 28) != tag_) return nullptr;
    const size_t low = handle & 0xFFFF;
    if (low == 0 || low > slots_.size()) return nullptr;
    const Slot& slot = slots_[low - 1];
    if (!slot.object || slot.generation != ((handle >> 16) & 0xFFF)) return nullptr;
    return slot.object.get();
  }

  void Remove(ULONG handle) {
    if (Find(handle)) slots_[(handle & 0xFFFF) - 1].object.reset();
  }

  template <typename F>
  void ForEach(F&& visit) {
    for (Slot& slot : slots_)
      if (slot.object) visit(*slot.object);
  }

 private:
  static constexpr size_t kMaxSlots = 0xFFFF;
  struct Slot {
    ULONG generation = 0;
    std::unique_ptr<T> object;
  };
  ULONG HandleOf(size_t index) const {
    return (tag_ << 28) | (slots_[index].generation << 16) | static_cast<ULONG>(index + 1);
  }

  ULONG tag_;
  std::vector<Slot> slots_;
};

}  // namespace pm::gpi
