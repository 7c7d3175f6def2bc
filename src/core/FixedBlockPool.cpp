/*
 * Hands out equal blocks, first from the free list and then from the unused end of the newest
 * slab, adding a slab when both are used up. A returned block holds the list's link in its own
 * first bytes, so the list needs no memory of its own. One mutex guards the list and the slabs.
 */
#include "core/FixedBlockPool.h"

#include <new>

namespace
{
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

std::size_t Aligned(std::size_t size)
{
    constexpr std::size_t alignment = alignof(std::max_align_t);
    // Rounds up to a multiple: with an alignment of 16, 40 becomes 48 and 48 stays 48.
    return (size + alignment - 1) / alignment * alignment;
}
} // namespace

// A block is never smaller than the link it must hold while free.
FixedBlockPool::FixedBlockPool(std::size_t blockSize, std::size_t blocksPerSlab)
    : _blockSize(Aligned(blockSize < sizeof(FreeBlock) ? sizeof(FreeBlock) : blockSize)),
      _blocksPerSlab(blocksPerSlab > 0 ? blocksPerSlab : 1)
{
}

FixedBlockPool::~FixedBlockPool() = default;

void* FixedBlockPool::Allocate()
{
    if (!kPooled)
        return ::operator new(_blockSize);
    std::lock_guard<std::mutex> lock(_mutex);
    if (FreeBlock* block = _free)
    {
        _free = block->next;
        return block;
    }
    if (_unused == _slabEnd)
    {
        // new[] of bytes is aligned for any object of a fundamental
        // alignment; left unset, its pages are touched only when used.
        _slabs.emplace_back(new std::byte[_blockSize * _blocksPerSlab]);
        _unused = _slabs.back().get();
        _slabEnd = _unused + _blockSize * _blocksPerSlab;
    }
    void* block = _unused;
    _unused += _blockSize;
    return block;
}

void FixedBlockPool::Release(void* block) noexcept
{
    if (!block)
        return;
    if (!kPooled)
    {
        ::operator delete(block);
        return;
    }
    std::lock_guard<std::mutex> lock(_mutex);
    _free = new (block) FreeBlock{_free};
}
