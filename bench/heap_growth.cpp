/*
 * Replaces malloc and its kin with wrappers that forward to the C library's exported __libc_
 * functions and, while a HeapGrowth is open, add each block's usable size to a shared live total
 * and raise a high-water mark; free subtracts it again. The three atomics are shared by every
 * thread, so only one measurement can be open at a time. A block taken before counting began but
 * freed during it still subtracts, which is how live goes negative.
 */
#include "bench/heap_growth.h"

#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>

// The C library's own allocator, under the names it exports for programs
// that wrap it.
extern "C" {
void* __libc_malloc(std::size_t size);
void __libc_free(void* block);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);
}

namespace {

constinit std::atomic<bool> counting{false};
constinit std::atomic<std::int64_t> live{0};
constinit std::atomic<std::int64_t> highest{0};

}  // namespace

// Under the sanitizers the allocator is theirs, and the counts stay 0.
#ifndef VENDRIK_SANITIZED
namespace {

// Counting usable size rather than the requested size means the same figure is added when a block
// is taken and subtracted when it is given back.
std::int64_t sizeOf(void* block) { return static_cast<std::int64_t>(malloc_usable_size(block)); }

void took(void* block) {
  if (!block || !counting.load(std::memory_order_relaxed)) return;
  const std::int64_t size = sizeOf(block);
  // fetch_add returns the old total, so adding size gives the new one without a second load.
  const std::int64_t now = live.fetch_add(size, std::memory_order_relaxed) + size;
  std::int64_t high = highest.load(std::memory_order_relaxed);
  // On failure compare_exchange_weak reloads high, so the loop retries only while no other thread
  // has already raised the peak to now or beyond.
  while (now > high && !highest.compare_exchange_weak(high, now, std::memory_order_relaxed)) {
  }
}

void gives(void* block) {
  if (block && counting.load(std::memory_order_relaxed)) live.fetch_sub(sizeOf(block), std::memory_order_relaxed);
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) noexcept {
  void* block = __libc_malloc(size);
  took(block);
  return block;
}

void free(void* block) noexcept {
  gives(block);
  __libc_free(block);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
  void* block = __libc_calloc(count, size);
  took(block);
  return block;
}

void* realloc(void* block, std::size_t size) noexcept {
  // The old size must be read before __libc_realloc, which may free the block.
  const std::int64_t before = block && counting.load(std::memory_order_relaxed) ? sizeOf(block) : 0;
  void* moved = __libc_realloc(block, size);
  // A failed realloc keeps the old block; realloc(p, 0) frees it and returns null.
  if (moved || size == 0) live.fetch_sub(before, std::memory_order_relaxed);
  // Net effect is new size less old: a block of usable size 32 grown to one of 64 subtracts 32 and
  // adds 64.
  took(moved);
  return moved;
}

void* reallocarray(void* block, std::size_t count, std::size_t size) noexcept {
  std::size_t bytes = 0;
  // An overflowing count times size fails with ENOMEM instead of allocating a wrapped-around byte
  // count.
  if (__builtin_mul_overflow(count, size, &bytes)) {
    errno = ENOMEM;
    return nullptr;
  }
  return realloc(block, bytes);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
  void* block = __libc_memalign(alignment, size);
  took(block);
  return block;
}

// Routed through memalign so the block is counted exactly once.
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept { return memalign(alignment, size); }

int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
  // Only a power of two that is a multiple of sizeof(void*) passes; otherwise *out is left
  // untouched.
  if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
  void* block = memalign(alignment, size);
  if (!block) return ENOMEM;
  *out = block;
  return 0;
}

void* valloc(std::size_t size) noexcept {
  void* block = __libc_valloc(size);
  took(block);
  return block;
}

void* pvalloc(std::size_t size) noexcept {
  void* block = __libc_pvalloc(size);
  took(block);
  return block;
}

}  // extern "C"
#endif  // VENDRIK_SANITIZED

namespace vk::bench {

// Zeroing before counting starts keeps earlier traffic out of the figures.
HeapGrowth::HeapGrowth() {
  live.store(0);
  highest.store(0);
  counting.store(true);
}

HeapGrowth::~HeapGrowth() { counting.store(false); }

std::int64_t HeapGrowth::now() const { return live.load(); }
std::int64_t HeapGrowth::peak() const { return highest.load(); }

}  // namespace vk::bench
