#include <gtest/gtest.h>

#include "core/FixedBlockPool.h"

#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

// Blocks handed out over several slabs do not overlap, are aligned for any
// object, keep what is written into them, and come back for reuse once
// given back.
TEST(FixedBlockPool, BlocksAreDistinctAlignedAndReused)
{
    constexpr std::size_t kSize = 100;
    FixedBlockPool pool(kSize, 4);
    std::vector<unsigned char*> blocks;
    for (int i = 0; i < 10; ++i)
    {
        auto* block = static_cast<unsigned char*>(pool.Allocate());
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u);
        std::memset(block, i, kSize);
        blocks.push_back(block);
    }
    for (int i = 0; i < 10; ++i)
        for (std::size_t b = 0; b < kSize; ++b)
            ASSERT_EQ(blocks[static_cast<std::size_t>(i)][b], i) << "block " << i << " was overwritten";

    pool.Release(blocks[3]);
    pool.Release(blocks[7]);
    pool.Release(nullptr);
    const std::set<void*> reused{pool.Allocate(), pool.Allocate()};
    EXPECT_EQ(reused, (std::set<void*>{blocks[3], blocks[7]}));
}

// Objects made and freed on two threads at once never share a block.
TEST(FixedBlockPool, ThreadsShareThePool)
{
    FixedBlockPool pool(sizeof(std::uint64_t), 8);
    const auto work = [&pool](std::uint64_t mark) {
        for (int round = 0; round < 200; ++round)
        {
            std::vector<std::uint64_t*> mine;
            for (int i = 0; i < 20; ++i)
            {
                mine.push_back(static_cast<std::uint64_t*>(pool.Allocate()));
                *mine.back() = mark;
            }
            for (std::uint64_t* block : mine)
            {
                EXPECT_EQ(*block, mark);
                pool.Release(block);
            }
        }
    };
    std::thread other(work, 2);
    work(1);
    other.join();
}
