#pragma once
// Blocks of one size for a class whose objects come and go by the tens of
// thousands together (a production's records, read when it opens and freed
// when the next one does): handed out from large slabs and kept on a free
// list when given back, for the next object of the class. The C library
// serves a block of that size from its general bins, walking and splitting
// them on every request; here a request is a pop from the list. Slabs stay
// with the pool for the program's life. Safe to use from several threads.
// Under the address sanitizer every block comes from the C library, so that
// the sanitizer still sees each one.

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

class FixedBlockPool
{
public:
    // Blocks of at least `blockSize` bytes, `blocksPerSlab` to a slab.
    explicit FixedBlockPool(std::size_t blockSize, std::size_t blocksPerSlab = 512);
    FixedBlockPool(const FixedBlockPool&) = delete;
    FixedBlockPool& operator=(const FixedBlockPool&) = delete;
    ~FixedBlockPool();

    void* Allocate();
    // A block this pool handed out.
    void Release(void* block) noexcept;

private:
    struct FreeBlock
    {
        FreeBlock* next;
    };

    std::size_t _blockSize;
    std::size_t _blocksPerSlab;
    std::mutex _mutex;
    std::vector<std::unique_ptr<std::byte[]>> _slabs;
    FreeBlock* _free = nullptr;
    // The part of the newest slab not handed out yet.
    std::byte* _unused = nullptr;
    std::byte* _slabEnd = nullptr;
};
