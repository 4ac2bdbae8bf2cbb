// Bytes of heap in use right now, as the program asked for them: a test compares two moments of one
// run. Under AddressSanitizer its allocator keeps the count; otherwise heap_in_use.cpp counts every
// block of the C allocator itself, since the allocator's own statistics (mallinfo2) count whole
// chunks, and whether a block came with a split-off remainder or sits in the thread's cache varies
// with the heap's layout by up to kilobytes between two moments with the same blocks in use.
#pragma once
#include <cstddef>

namespace kestrova::test {

std::size_t HeapInUse();

}  // namespace kestrova::test
