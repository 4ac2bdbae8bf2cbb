// The count behind HeapInUse. Without the sanitizer this program replaces the C allocator's entry
// points (which the C library allows) with ones that put each block's requested size in a 16-byte
// header before it, add and subtract it, and leave the work to the C library's own allocator.
#include "heap_in_use.h"

#if defined(__SANITIZE_ADDRESS__)

// Declared in <sanitizer/allocator_interface.h>, which not every compiler ships.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

std::size_t kestrova::test::HeapInUse() { return __sanitizer_get_current_allocated_bytes(); }

#else

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);
}

namespace {

std::atomic<std::size_t> bytesInUse{0};

// Sits just before each block handed out; `offset` leads back to what the C library handed us.
struct alignas(16) Header {
  std::size_t size;
  std::size_t offset;
};
constexpr std::size_t kPlain = sizeof(Header);  // the offset of blocks without a wider alignment

Header* HeaderOf(void* block) { return static_cast<Header*>(block) - 1; }

void* Hand(void* raw, std::size_t offset, std::size_t size) {
  if (!raw) return nullptr;
  void* block = static_cast<char*>(raw) + offset;
  *HeaderOf(block) = {size, offset};
  bytesInUse.fetch_add(size, std::memory_order_relaxed);
  return block;
}

void* Raw(void* block) { return static_cast<char*>(block) - HeaderOf(block)->offset; }

bool Overflows(std::size_t size, std::size_t extra) { return size > SIZE_MAX - extra; }

std::size_t PageSize() { return static_cast<std::size_t>(sysconf(_SC_PAGESIZE)); }

void* Aligned(std::size_t alignment, std::size_t size) {
  if (alignment <= alignof(Header)) return malloc(size);
  if (Overflows(size, alignment)) return nullptr;
  // The block starts `alignment` bytes in: aligned, with room for the header before it.
  return Hand(__libc_memalign(alignment, size + alignment), alignment, size);
}

}  // namespace

std::size_t kestrova::test::HeapInUse() { return bytesInUse.load(std::memory_order_relaxed); }

extern "C" {

void* malloc(std::size_t size) noexcept {
  if (Overflows(size, kPlain)) return nullptr;
  return Hand(__libc_malloc(size + kPlain), kPlain, size);
}

void free(void* block) noexcept {
  if (!block) return;
  bytesInUse.fetch_sub(HeaderOf(block)->size, std::memory_order_relaxed);
  __libc_free(Raw(block));
}

void* calloc(std::size_t count, std::size_t size) noexcept {
  if (size && count > (SIZE_MAX - kPlain) / size) return nullptr;
  void* raw = __libc_calloc(1, count * size + kPlain);
  return Hand(raw, kPlain, count * size);
}

void* realloc(void* block, std::size_t size) noexcept {
  if (!block) return malloc(size);
  if (size == 0) {
    free(block);
    return nullptr;
  }
  const Header old = *HeaderOf(block);
  if (old.offset == kPlain) {
    if (Overflows(size, kPlain)) return nullptr;
    void* raw = __libc_realloc(Raw(block), size + kPlain);
    if (!raw) return nullptr;  // the old block stays, and stays counted
    bytesInUse.fetch_sub(old.size, std::memory_order_relaxed);
    return Hand(raw, kPlain, size);
  }
  void* moved = malloc(size);
  if (!moved) return nullptr;
  std::memcpy(moved, block, old.size < size ? old.size : size);
  free(block);
  return moved;
}

void* memalign(std::size_t alignment, std::size_t size) noexcept { return Aligned(alignment, size); }
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept { return Aligned(alignment, size); }
void* valloc(std::size_t size) noexcept { return Aligned(PageSize(), size); }
void* pvalloc(std::size_t size) noexcept {
  const std::size_t page = PageSize();
  return Overflows(size, page) ? nullptr : Aligned(page, (size + page - 1) / page * page);
}

int posix_memalign(void** result, std::size_t alignment, std::size_t size) noexcept {
  if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
  void* block = Aligned(alignment, size);
  if (!block) return ENOMEM;
  *result = block;
  return 0;
}

std::size_t malloc_usable_size(void* block) noexcept { return block ? HeaderOf(block)->size : 0; }

}  // extern "C"

#endif
