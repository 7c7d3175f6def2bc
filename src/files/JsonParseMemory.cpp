/*
 * Lends large blocks for parsing and keeps one in a process-wide slot guarded by a mutex. The
 * constructor takes the kept block or makes a new one; the destructor puts it back unless it is
 * over the limit or the slot holds one at least as large. Prefault readies pages of the lent
 * block.
 */
#include "files/JsonParseMemory.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace
{
struct KeptBlock
{
    std::mutex mutex;
    JsonParseMemory::Block block;
    std::size_t size = 0;
};

KeptBlock& Kept()
{
    static KeptBlock kept;
    return kept;
}
} // namespace

JsonParseMemory::JsonParseMemory(std::size_t bytes)
{
    KeptBlock& kept = Kept();
    {
        std::lock_guard<std::mutex> lock(kept.mutex);
        if (kept.block && kept.size >= bytes)
        {
            _block = std::move(kept.block);
            _size = kept.size;
            kept.size = 0;
            return;
        }
    }
    // prv_Make rounds `bytes` up in place, so the size is read after it: 3000000 becomes 4194304,
    // two pages of 2 MB.
    _block = prv_Make(bytes);
    _size = bytes;
    _fresh = true;
}

bool JsonParseMemory::Prefault(std::size_t from, std::size_t to) const
{
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    constexpr std::size_t kPage = 4096;
    // madvise needs a start on a page boundary, so 5000 becomes 4096.
    from = from / kPage * kPage;
    to = std::min(to, _size);
    return from < to && madvise(_block.get() + from, to - from, MADV_POPULATE_WRITE) == 0;
#else
    (void)from;
    (void)to;
    return false;
#endif
}

JsonParseMemory::Block JsonParseMemory::prv_Make(std::size_t& bytes)
{
    constexpr std::size_t kHugePage = std::size_t(2) << 20;
    bytes = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    // Left uninitialised: the parse touches only what it uses.
    Block block(static_cast<char*>(std::aligned_alloc(kHugePage, bytes)));
    if (!block)
        throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Only a hint: without huge pages the block is made of ordinary ones.
    madvise(block.get(), bytes, MADV_HUGEPAGE);
#endif
    return block;
}

void JsonParseMemory::Free::operator()(char* block) const
{
    std::free(block);
}

JsonParseMemory::~JsonParseMemory()
{
    if (!_block || _size > kMaxKeptBytes)
        return;
    KeptBlock& kept = Kept();
    Block dropped;
    std::lock_guard<std::mutex> lock(kept.mutex);
    // On this return _block still owns its memory and frees it as a member, after the lock is
    // released.
    if (kept.block && kept.size >= _size)
        return;
    // The smaller block is freed after the lock is released.
    dropped = std::move(kept.block);
    kept.block = std::move(_block);
    kept.size = _size;
}
