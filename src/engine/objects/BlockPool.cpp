/*
 * Serves small blocks from per-thread linked lists, one for each 16-byte step in size. allocate()
 * pops the head of a list, calling refill() when it is empty, and release() pushes the block onto
 * the releasing thread's list. The size passed to release() picks that list, so it must be the
 * allocated one.
 */
#include "engine/objects/BlockPool.h"

#include <new>

namespace engine {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = BlockPool::kLargest / kGrain;
constexpr std::size_t kChunkBytes = 16 * 1024;

// The link lies inside the free block itself and is overwritten once the block is in use.
struct FreeBlock {
  FreeBlock* next;
};

// Plain pointers only, so a thread's lists need no destruction at its end.
thread_local FreeBlock* freeBlocks[kClasses] = {};

// Rounds up: 16 gives class 0, 17 gives 1 and 1024 gives 63, the last. Size 0 would wrap around,
// so callers divert it first.
std::size_t classOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

FreeBlock* refill(std::size_t sizeClass) {
  const std::size_t blockBytes = (sizeClass + 1) * kGrain;
  const std::size_t count = kChunkBytes / blockBytes;
  char* chunk = static_cast<char*>(::operator new(count * blockBytes));
  FreeBlock* first = nullptr;
  // Linking from the last block back leaves the list in rising address order.
  for (std::size_t i = count; i-- > 0;) {
    auto* block = reinterpret_cast<FreeBlock*>(chunk + i * blockBytes);
    block->next = first;
    first = block;
  }
  return first;
}

}  // namespace

void* BlockPool::allocate(std::size_t size) {
  if (!kPooled || size == 0 || size > kLargest) return ::operator new(size);
  const std::size_t sizeClass = classOf(size);
  FreeBlock* block = freeBlocks[sizeClass];
  if (!block) block = refill(sizeClass);
  freeBlocks[sizeClass] = block->next;
  return block;
}

void BlockPool::release(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (!kPooled || size == 0 || size > kLargest) {
    ::operator delete(block);
    return;
  }
  const std::size_t sizeClass = classOf(size);
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = freeBlocks[sizeClass];
  freeBlocks[sizeClass] = freed;
}

}  // namespace engine
