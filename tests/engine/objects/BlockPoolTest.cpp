#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/objects/BlockPool.h"

namespace {

struct Block {
  std::size_t size;
  unsigned char* bytes;
};

// Fills each block with a byte of its own, then checks none was written over by another.
void expectEachKeepsItsBytes(const std::vector<Block>& blocks) {
  for (std::size_t i = 0; i < blocks.size(); ++i) std::memset(blocks[i].bytes, int(i % 251), blocks[i].size);
  for (std::size_t i = 0; i < blocks.size(); ++i)
    for (std::size_t b = 0; b < blocks[i].size; ++b) ASSERT_EQ(blocks[i].bytes[b], i % 251) << "block " << i;
}

TEST(BlockPoolTest, BlocksOfEverySizeStayApartThroughReuse) {
  std::vector<Block> blocks;
  // Sizes around every class boundary, and beyond the largest pooled one.
  for (std::size_t size = 1; size <= engine::BlockPool::kLargest + 40; size += 7)
    for (int copy = 0; copy < 3; ++copy)
      blocks.push_back({size, static_cast<unsigned char*>(engine::BlockPool::allocate(size))});
  for (const Block& block : blocks) EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block.bytes) % 16, 0u) << block.size;
  expectEachKeepsItsBytes(blocks);

  // Half go back and are asked for again: the new ones must not overlap those still held.
  for (std::size_t i = 0; i < blocks.size(); i += 2) engine::BlockPool::release(blocks[i].bytes, blocks[i].size);
  for (std::size_t i = 0; i < blocks.size(); i += 2)
    blocks[i].bytes = static_cast<unsigned char*>(engine::BlockPool::allocate(blocks[i].size));
  expectEachKeepsItsBytes(blocks);
  for (const Block& block : blocks) engine::BlockPool::release(block.bytes, block.size);
}

}  // namespace
