// Heap blocks for the value types, with a failure switch so that tests can make any allocation fail.
#pragma once
#include <cstddef>

// malloc-like: nullptr when the block cannot be had (or when the failure switch says so).
void* GuiAlloc(std::size_t size);
void GuiFree(void* block);

// Test seam: the next `successes` allocations succeed and every later one fails.
// A negative count (the default) never fails.
void GuiAllocFailAfter(long successes);
