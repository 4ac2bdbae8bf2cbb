// Handles to windows: index in the low 20 bits, generation count in the high 12, validated on every
// lookup. Slots never move (a deque), so a Window reference stays valid while procedures run even
// when other windows are created; a freed slot is reused with the next generation.
#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "win/window.h"

namespace pm::win {

class WindowTable {
 public:
  static constexpr ULONG kIndexBits = 20;
  static constexpr ULONG kIndexMask = (1u << kIndexBits) - 1;
  static constexpr ULONG kGenerationLimit = 1u << (32 - kIndexBits);

  Window* Find(HWND handle) {
    const ULONG index = handle & kIndexMask;
    if (index >= slots_.size()) return nullptr;
    Slot& slot = slots_[index];
    if (!slot.live || slot.generation != (handle >> kIndexBits)) return nullptr;
    return &slot.window;
  }

  Window& Allocate() {
    ULONG index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      index = static_cast<ULONG>(slots_.size());
      slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.generation = slot.generation + 1 < kGenerationLimit ? slot.generation + 1 : 1;
    slot.live = true;
    slot.window = Window{};
    slot.window.handle = (slot.generation << kIndexBits) | index;
    return slot.window;
  }

  void Free(HWND handle) {
    const ULONG index = handle & kIndexMask;
    Slot& slot = slots_[index];
    slot.live = false;
    // Destroyed and built again, not assigned: an assigned string keeps its old buffer, and a freed
    // slot would hold on to the text of the window it last held.
    std::destroy_at(&slot.window);
    std::construct_at(&slot.window);
    free_.push_back(index);
  }

  // Every live window, in slot order.
  template <typename F>
  void ForEach(F&& f) {
    for (Slot& slot : slots_)
      if (slot.live) f(slot.window);
  }

 private:
  struct Slot {
    ULONG generation = 0;  // the first allocation makes it 1: handle values never fall below 1 << 20
    bool live = false;
    Window window;
  };
  std::deque<Slot> slots_;
  std::vector<ULONG> free_;
};

}  // namespace pm::win
