#pragma once
#include <cstddef>

namespace engine {

// Memory for objects and components, kept for reuse by size. A stage makes and frees a board
// of a few hundred objects and components at once, and the general allocator spends about as
// long on those blocks as the game spends building the board. Blocks up to kLargest bytes come
// from per-thread free lists, refilled a chunk at a time; chunks are never given back, so the
// memory is there for the next board. Larger blocks, and every block in a sanitizer build (so
// that it still sees every use after free), go to the general allocator.
class BlockPool {
 public:
  static constexpr std::size_t kLargest = 1024;

  static void* allocate(std::size_t size);
  // `size` is the one given to allocate().
  static void release(void* block, std::size_t size) noexcept;
};

}  // namespace engine
