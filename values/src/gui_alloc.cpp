#include "gui_alloc.h"

#include <cstdlib>

namespace {
long allocationsLeft = -1;  // negative: no injected failure
}

void* GuiAlloc(std::size_t size) {
  if (allocationsLeft == 0) return nullptr;
  if (allocationsLeft > 0) --allocationsLeft;
  return std::malloc(size == 0 ? 1 : size);
}

void GuiFree(void* block) { std::free(block); }

void GuiAllocFailAfter(long successes) { allocationsLeft = successes < 0 ? -1 : successes; }
